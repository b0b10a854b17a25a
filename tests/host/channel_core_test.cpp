// The channel's construction, identity and state, its own record of the
// signed-in user, Reset bit by bit, and destruction.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/host/channel_support.h"

namespace {

// Shared base for the channel tests. Each test makes its channels through the data centre `dc`,
// drives them through the ITgroupChannel interface, and reads what was logged from `trace`. Log
// lines accumulate until `trace.clear()`, so a test that checks for silence or for one exact line
// depends on the order of its calls.
class ChannelCore : public dctest::HostTest {
 protected:
  // Uses EXPECT because gtest's ASSERT macros return without a value and so don't compile in a
  // function that returns a pointer. A null channel is recorded as a failure and still handed to
  // the caller.
  ITgroupChannel* NewChannel(uint32_t tgroupId) {
    ITgroupChannel* channel = dc->AddTgroupChannel(tgroupId);
    EXPECT_NE(channel, nullptr);
    return channel;
  }
};

// Walks the field tables by member pointer, so a field added to a table is checked here without
// further code.
TEST_F(ChannelCore, NewChannelStartsFromItsDefaults) {
  ITgroupChannel* channel = NewChannel(7);
  for (const dctest::ByteField& f : dctest::ByteFields()) EXPECT_EQ((channel->*f.get)(), f.initial) << f.name;
  for (const dctest::WordField& f : dctest::WordFields()) {
    // This ID comes from the AddTgroupChannel argument, not from a default, so it is compared with
    // 7 further down.
    if (std::string(f.name) == "TgroupID") continue;
    EXPECT_EQ((channel->*f.get)(), f.initial) << f.name;
  }
  for (const dctest::LongField& f : dctest::LongFields()) EXPECT_EQ((channel->*f.get)(), f.initial) << f.name;
  for (const dctest::TextField& f : dctest::TextFields()) {
    // A text nobody has set must still be a readable string, never null.
    ASSERT_NE((channel->*f.get)(), nullptr) << f.name;
    EXPECT_STREQ((channel->*f.get)(), f.initial) << f.name;
  }
  EXPECT_EQ(channel->GetTgroupID(), 7u);
  EXPECT_FALSE(channel->IsChannelModeOne());
  EXPECT_NE(channel->GetMyself(), nullptr);
  EXPECT_EQ(channel->GetMyself(), channel->GetMyself());
  EXPECT_EQ(channel->GetRosterNumber(), 0u);
  EXPECT_EQ(channel->GetChannelUserCount(), 0u);
  EXPECT_TRUE(channel->IsPendingUserIDsEmpty());
  EXPECT_EQ(channel->GetIdSetBCount(), 0u);
  EXPECT_TRUE(channel->IsRoomMessageEmpty());
  EXPECT_EQ(channel->GetCounterSum(), 0u);
  // Creating a channel writes nothing.
  EXPECT_TRUE(trace.lines().empty());

  // Reading an own ID of zero logs an error, so this call has to come after the check that the
  // trace is empty.
  EXPECT_EQ(channel->GetMyselfID(), 0u);
  ASSERT_EQ(trace.lines().size(), 1u);
  EXPECT_EQ(trace.lines()[0].text, "qz::CTgroupChannel::GetMyselfID myself userid is zero.");
  EXPECT_EQ(trace.lines()[0].level, qz::kTraceError);
}

// Every value set is read back by its own getter and no other.
TEST_F(ChannelCore, EveryValueReadsBackWhatWasSet) {
  ITgroupChannel* channel = NewChannel(1);
  dctest::FillChannel(channel);
  // One counter runs through all four tables, in the order FillChannel numbers them, so these
  // loops can't be swapped. The first byte field holds 0x40 and the second 0x41, and the words
  // carry on from wherever the bytes stopped. Distinct values expose a getter that reads its
  // neighbour's field. The byte table has room for 192 entries before 0x40 + n passes 0xFF.
  uint32_t n = 0;
  for (const dctest::ByteField& f : dctest::ByteFields()) EXPECT_EQ((channel->*f.get)(), 0x40 + n++) << f.name;
  for (const dctest::WordField& f : dctest::WordFields()) EXPECT_EQ((channel->*f.get)(), 0x10000 + n++) << f.name;
  for (const dctest::LongField& f : dctest::LongFields()) {
    // The base lies above 32 bits, so a value cut to 32 bits on the way would come back as n alone
    // and fail.
    EXPECT_EQ((channel->*f.get)(), 0x100000000ull + n++) << f.name;
  }
  for (const dctest::TextField& f : dctest::TextFields()) {
    EXPECT_EQ(std::string((channel->*f.get)()), "text " + std::to_string(n++)) << f.name;
  }
  EXPECT_EQ(channel->GetMyselfID(), 77u);
}

TEST_F(ChannelCore, FlagsKeepAnyByteAndModeOneIsExact) {
  ITgroupChannel* channel = NewChannel(1);
  // The byte must come back whole; a setter that reduced it to 0 or 1 would return 1 here.
  channel->SetActivity(0xAB);
  EXPECT_EQ(channel->IsActivity(), 0xAB);
  channel->SetChannelFlagD(9);
  channel->ClearChannelFlagD();
  EXPECT_EQ(channel->IsChannelFlagD(), 0);
  // Being non-zero is not enough for mode one: 2 and 255 are refused just as 0 is.
  for (uint8_t mode : {0, 2, 255}) {
    channel->SetChannelMode(mode);
    EXPECT_FALSE(channel->IsChannelModeOne()) << int(mode);
  }
  channel->SetChannelMode(1);
  EXPECT_TRUE(channel->IsChannelModeOne());
}

TEST_F(ChannelCore, NullNameIsKeptAndLogged) {
  ITgroupChannel* channel = NewChannel(1);
  channel->SetTgroupName("Physics");
  channel->SetTgroupName(nullptr);
  EXPECT_STREQ(channel->GetTgroupName(), "Physics");
  EXPECT_TRUE(trace.Has("qz::CTgroupChannel::SetTgroupName channel name string is NULL."));
  // Unlike null, an empty string is a real value and replaces the old name.
  channel->SetTgroupName("");
  EXPECT_STREQ(channel->GetTgroupName(), "");
}

TEST_F(ChannelCore, MyselfMemberFollowsTheOwnRole) {
  ITgroupChannel* channel = NewChannel(1);
  // Roles 0, 1, 4 and 7 count as members; the other listed roles don't. The channel and its
  // own-user record answer separately and must agree for every row.
  struct Case {
    uint8_t role;
    bool member;
  } const cases[] = {{0, true}, {1, true}, {4, true}, {5, false}, {6, false},
                     {7, true}, {8, false}, {9, false}, {255, false}};
  for (const Case& c : cases) {
    channel->GetMyself()->SetUserRole(c.role);
    EXPECT_EQ(channel->IsMyselfMember(), c.member) << int(c.role);
    EXPECT_EQ(channel->GetMyself()->IsMember(), c.member) << int(c.role);
  }
}

TEST_F(ChannelCore, MyselfLecturerNeedsAnOwnIdAndALecturer) {
  ITgroupChannel* channel = NewChannel(1);
  // A new channel has an own ID of zero, which gives false plus a log line.
  EXPECT_FALSE(channel->IsMyselfLecturer());
  EXPECT_TRUE(trace.Has("qz::CTgroupChannel::IsMyselfLecturer myself userid is zero."));
  // Drops the zero-ID line so that the silence checked below belongs to the second call.
  trace.clear();
  // With no lecturer the signed-in user lectures nothing, and says nothing.
  channel->GetMyself()->SetUserID(5);
  EXPECT_FALSE(channel->IsMyselfLecturer());
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(ChannelCore, OwnRecordHasNoNotifyFlagAndLogsNullNames) {
  ITgroupMyself* myself = NewChannel(1)->GetMyself();
  EXPECT_EQ(myself->GetNotifyFlag(), 0);
  // The setter is accepted but has no effect: the flag still reads 0 afterwards.
  myself->SetNotifyFlag(1);
  EXPECT_EQ(myself->GetNotifyFlag(), 0);
  myself->SetUserNickname("Ann");
  myself->SetUserNickname(nullptr);
  myself->SetUserAccount(nullptr);
  EXPECT_STREQ(myself->GetUserNickname(), "Ann");
  EXPECT_TRUE(trace.Has("qz::CTgroupMyself::SetUserNickname nickname value is NULL."));
  EXPECT_TRUE(trace.Has("qz::CTgroupMyself::SetUserAccount account string is NULL."));
}

// What each bit of Reset returns to its default; every name not listed for
// a bit must keep the value it had.
const std::map<uint32_t, std::vector<std::string>>& ClearedByBit() {
  // Names must match the keys of SnapshotChannel. A bit without an entry is expected to leave the
  // whole snapshot alone, which says nothing about values outside it: 0x00800000 is not listed,
  // yet the holder tests show it clearing the VFile state.
  static const std::map<uint32_t, std::vector<std::string>> cleared = {
      {0x1, {"TgroupID", "ChannelID"}},
      {0x2,
       {"Myself.UserID", "Myself.UserValue", "Myself.UserRole", "Myself.UserFlagA", "Myself.UserFlagB",
        "Myself.UserFlagC", "Myself.UserMark", "Myself.UserAccount", "Myself.UserNickname", "Myself.UserText"}},
      {0x4, {"ChannelFlagD"}},
      {0x8, {"ChannelFlagC", "ChannelFlagE"}},
      {0x10,
       {"TgroupName",    "Activity",      "ChannelFlagB",  "ChannelMode",   "Live",          "ChannelByteA",
        "ChannelFlagF",  "ChannelMask",   "ChannelValueB", "ChannelValueA", "ChannelValueE", "ChannelFlagI",
        "ChannelTextA",  "ChannelValueM", "ChannelTextB",  "ChannelValueN", "ChannelValueO", "ChannelValueS",
        "ChannelValueP", "ChannelValueF", "ChannelValueG", "ChannelValueQ", "ChannelTextC",  "ChannelTextD",
        "ChannelFlagH",  "ChannelTextE",  "ChannelValueC", "ChannelValueD", "ChannelFlagJ",  "ChannelTextF",
        "ChannelFlagK"}},
      {0x20, {"Permissions.Basic", "Permissions.Global"}},
      {0x40, {"LiveValue64"}},
      {0x80, {"Roster.Number", "Roster.Users", "Roster.Pending", "Roster.SetA"}},
      {0x1000, {"RoomMessages"}},
      {0x10000, {"MediaValueA", "MediaIP", "MediaValueB"}},
      {0x100000, {"MediaFlag"}},
  };
  return cleared;
}

// Fills a channel, resets it with `mask` and compares every value with the
// default (where a bit of the mask clears it) or with what was filled in.
void ExpectResetClears(ITgroupChannel* fresh, ITgroupChannel* channel, uint32_t mask) {
  // `fresh` supplies the defaults, so it must never be filled or reset itself.
  std::map<std::string, std::string> defaults = dctest::SnapshotChannel(fresh);
  // The fresh channel still carries the ID it was created with, while Reset writes 0, so this one
  // default can't be taken from the snapshot.
  defaults["TgroupID"] = "0";
  dctest::FillChannel(channel);
  const std::map<std::string, std::string> filled = dctest::SnapshotChannel(channel);
  channel->Reset(mask);
  const std::map<std::string, std::string> after = dctest::SnapshotChannel(channel);

  // Starting from the filled values makes every unlisted name a check that Reset left it alone.
  std::map<std::string, std::string> expected = filled;
  for (const auto& bit : ClearedByBit()) {
    // For mask 0x1090 the entries 0x10, 0x80 and 0x1000 apply and the rest are skipped.
    if ((mask & bit.first) == 0) continue;
    for (const std::string& name : bit.second) {
      // Without this check a misspelt name would be added to the map by the assignment below
      // instead of being reported as a wrong table entry.
      ASSERT_EQ(expected.count(name), 1u) << name;
      expected[name] = defaults[name];
    }
  }
  for (const auto& entry : expected) {
    EXPECT_EQ(after.at(entry.first), entry.second) << "mask 0x" << std::hex << mask << ": " << entry.first;
  }
}

TEST_F(ChannelCore, EachResetBitClearsExactlyItsPart) {
  ITgroupChannel* fresh = NewChannel(1);
  for (uint32_t bit = 0; bit < 32; ++bit) {
    // Each bit gets a new channel, IDs 100 to 131, so nothing cleared by one bit can hide what the
    // next one does.
    ExpectResetClears(fresh, NewChannel(100 + bit), 1u << bit);
  }
  ExpectResetClears(fresh, NewChannel(200), 0xFFFFFFFFu);
  ExpectResetClears(fresh, NewChannel(201), 0x10u | 0x1000u | 0x80u);
}

TEST_F(ChannelCore, ResetWritesItsNoteEvenWhenNothingIsCleared) {
  ITgroupChannel* channel = NewChannel(1);
  // 0x100 has no entry in ClearedByBit, so the note can't depend on a value having been cleared.
  channel->Reset(0x100);
  ASSERT_EQ(trace.lines().size(), 1u);
  EXPECT_EQ(trace.lines()[0].text, "qz::CTgroupChannel::Reset reset current channel data.");
  EXPECT_EQ(trace.lines()[0].level, qz::kTraceNote);
  EXPECT_EQ(trace.lines()[0].module, qz::kTraceDataCenter);
  EXPECT_EQ(trace.lines()[0].code, 0);
}

TEST_F(ChannelCore, ResetOfTheOwnRecordKeepsItsOwnValues) {
  ITgroupChannel* channel = NewChannel(1);
  ITgroupMyself* myself = channel->GetMyself();
  myself->SetUserID(9);
  myself->SetMyselfValueC(4);
  // Clears the user ID but not MyselfValueC, although both live in the same record.
  channel->Reset(0x2);
  EXPECT_EQ(myself->GetMyselfValueC(), 4u);
  trace.clear();
  EXPECT_EQ(channel->GetMyselfID(), 0u);
  EXPECT_TRUE(trace.Has("qz::CTgroupChannel::GetMyselfID myself userid is zero."));
}

TEST_F(ChannelCore, ResetOfTheIdsLeavesTheChannelUnderItsOldKey) {
  ITgroupChannel* channel = NewChannel(42);
  channel->Reset(0x1);
  EXPECT_EQ(channel->GetTgroupID(), 0u);
  // The data centre finds channels by the key given at creation, not by the ID the channel
  // reports, so 42 still works after that ID has become 0.
  EXPECT_EQ(dc->GetTgroupChannel(42), channel);
}

// Destruction runs the full reset first, note included, and frees what the
// channel owns (the sanitizer leg checks the freeing).
TEST_F(ChannelCore, DestructionResetsFirst) {
  ITgroupChannel* channel = NewChannel(3);
  dctest::FillChannel(channel);
  // Leaves the removal below as the only possible source of the Reset note.
  trace.clear();
  dc->RemoveTgroupChannel(3);
  EXPECT_TRUE(trace.Has("qz::CTgroupChannel::Reset reset current channel data."));
  // `channel` dangles from here on, so the check asks the data centre instead of the pointer.
  EXPECT_EQ(dc->GetTgroupChannel(3), nullptr);
}

}  // namespace
