// Channels in a saved state: a restored data center's channels answer every
// question as the saved ones did (values, records, counts, orders with their
// repeated ids, first matches, the registry's "is there any"), and forged
// channel bytes are refused whole.
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/state_fill.h"
#include "tests/support/state_host_test.h"

namespace {

using dctest::kCounterMarks;
using dctest::kExDoubleMark;
using dctest::kSetBMark;

using dctest::Dumped;
using dctest::Resealed;
using dctest::Saved;
using dctest::SharedLibrary;
using dctest::StateHostTest;
using dctest::StateOf;

class StateChannelTest : public StateHostTest {
 protected:
  void Fill() { dctest::FillChannels(dc); }
};

// Answers of a data center's channels that depend on order, position,
// counts and the registry's indexes, as one text; the operations that take
// something out run alike on every data center asked.
std::string Answers(IDataCenter* dc) {
  std::ostringstream s;
  s << dc->GetTgroupChannelCount() << dc->IsExistActivityTgroupChannel() << dc->IsExistLiveTgroupChannel()
    << dc->IsExistMyselfLectureTgroupChannel() << dc->IsExistWatchingActivityTgroupChannel() << ' ';
  ITgroupChannel* first = dc->GetFirstActivityTgroupChannel();
  s << (first != nullptr ? first->GetTgroupID() : 0) << ';';

  ITgroupChannel* c = dc->GetTgroupChannel(30);
  if (c == nullptr) return s.str();
  s << c->GetChannelUserCount() << ',' << c->GetMarkedChannelUserCount() << ','
    << c->IsChannelUserMarked(0x11111111u) << c->IsChannelUserMember(5, 6) << ',';
  ITgroupUser* renamed = c->GetChannelUser(0x22222222u);
  s << (renamed != nullptr ? renamed->GetUserID() : 0) << ',' << (renamed ? renamed->GetUserEntryCount() : -1) << ';';
  uint32_t ids[8] = {};
  const uint32_t pending = c->TakePendingUserIDs(ids, 8);
  s << pending << ':' << ids[0] << ',' << c->IsPendingUserIDsEmpty() << c->IsInIdSetA(3) << c->GetIdSetBCount() << ';';

  s << c->GetRoomMessageCount() << ':';
  while (!c->IsRoomMessageEmpty()) {
    ITgroupMsg* m = c->PeekRoomMessage();
    uint32_t ex = 0;
    double exDouble = 0;
    s << m->GetMsgUserID() << m->GetTgText5() << m->GetTgFlagA() << m->GetTgFlagB() << m->GetExUInt(-2, &ex) << ex
      << m->GetExDouble(4, &exDouble) << exDouble << (m->GetExString(3) ? m->GetExString(3) : "-")
      << m->GetRelatedUserCount() << (m->FindRelatedUser(9) == m->GetRelatedUserAt(0)) << m->GetRelatedItemCount()
      << ',';
    c->PopOneRoomMessage();
  }
  s << ';';

  // The role rule of the own role 2 over role 3, the basic words, and the
  // global words from permission 1024 on.
  for (uint32_t permission = 0; permission < 10; ++permission) s << c->CheckPermission(permission, 9, 3);
  for (uint32_t permission = 1024; permission < 1090; ++permission) s << c->CheckPermission(permission, 9, 3);
  s << ';' << c->GetTextItem(1) << c->GetTextItemCount() << c->GetNumberItem(0) << c->GetNumberItem(1) << ','
    << c->GetKeyedValue(1) << c->GetKeyedValue(2) << c->HasPairEntry("a", "b_x") << c->HasPairEntry("ab", "cd");
  c->RemovePairEntryByValue("v1");  // the first in key order: ab_cd
  s << c->HasPairEntry("ab", "cd") << c->HasPairEntry("z", "y") << ';';

  s << c->GetCurrentMode() << ':';
  const uint32_t modes = c->GetModeList(ids, 8);
  for (uint32_t i = 0; i < modes; ++i) s << ids[i];
  c->RemoveMode(1);
  s << ':' << c->GetCurrentMode() << c->GetModeListCount() << ';';
  const uint32_t listA = c->GetIdListA(ids, 8);
  for (uint32_t i = 0; i < listA; ++i) s << ids[i];
  uint32_t seconds[8] = {};
  const uint32_t pairs = c->GetIdPairs(ids, seconds, 8);
  s << ':' << pairs << ids[1] << seconds[1] << ';';

  ITGroupHandupList* hands = c->GetHandupList();
  s << hands->GetHandupValue() << hands->GetHandupOrderCount() << hands->GetHandupOrderIndex(42)
    << (hands->GetHandupUser(40) ? hands->GetHandupUser(40)->GetUserID() : 0) << (hands->GetHandupUser(43) != nullptr);
  ITgroupHandupListUser* handUsers[4] = {};
  s << hands->GetHandupUsersInOrder(handUsers, 4) << (handUsers[0] == handUsers[2]) << (handUsers[1] == nullptr);
  hands->RemoveFromHandupOrder(40);
  s << hands->GetHandupOrderIndex(40) << ';';

  ITGroupMicList* mic = c->GetMicList();
  s << mic->GetMicValue() << mic->GetMicOrderCount() << mic->GetFirstMicOrderUserID() << mic->GetMicOrderIndex(53)
    << mic->GetMicOrderRoleCount(3) << mic->GetMicOrderRoleCount(0) << mic->GetMicOrderRoleCount(4)
    << int(mic->GetMicOrderEntry(50)->GetOrderState()) << (mic->GetMicUserAt(2) == mic->GetMicUser(50))
    << (mic->GetMicUser(54) != nullptr);
  mic->RemoveMicOrder(50);
  s << mic->GetMicOrderIndex(50) << mic->GetMicOrderRoleCount(3);
  mic->GetMicUser(51)->SetUserRole(0);
  s << mic->GetMicOrderRoleCount(3) << mic->GetMicOrderRoleCount(0) << ';';

  ITgroupDoubleVideoUserList* videos = c->GetDoubleVideoUserList();
  s << videos->GetDoubleVideoUserCount() << videos->GetDoubleVideoUserIndex(62) << videos->GetDoubleVideoUser(60)->GetVideoValue()
    << c->GetVideoUserIndex(60) << c->GetVideoUserIndex(62) << c->GetVideoUserIndex(61) << c->GetVideoUserCount() << ':';
  const uint32_t windows = c->GetVideoUserIDs(ids, 8);
  for (uint32_t i = 0; i < windows; ++i) s << ids[i] << ' ';
  videos->RemoveDoubleVideoUser(60);
  s << videos->GetDoubleVideoUserIndex(60) << videos->GetDoubleVideoUserAt(0)->GetVideoValue() << ',';
  s << c->GetInvitedVideoUserList()->GetInvitedVideoUserAt(1)->GetUserAccount()
    << c->GetInvitedVideoUserList()->GetInvitedVideoUserCount()
    << int(c->GetInvitedMicUserList()->GetInvitedMicUser(80)->GetUserRole()) << ';';

  s << c->GetLiveTextA() << int(c->GetLiveInfo()->IsLiveFlagA()) << c->GetLecturerID() << c->HasLecturer()
    << c->GetLecturer()->GetUserNickname() << c->IsMyselfLecturer() << c->IsMyselfPptUser() << c->IsMyselfVSUser()
    << c->IsMyselfDesignatedUserA() << c->GetACValue() << ',';
  s << int(c->GetVFileStateB());
  c->GetVFileUser()->SetUserID(1);
  s << int(c->GetVFileStateB()) << ';';

  ITgroupContentBoard* board = c->GetContentBoard();
  ITgroupBoardItemInfo* items[4] = {};
  const uint32_t onBoard = board->GetAllBoardItems(items, 4);
  for (uint32_t i = 0; i < onBoard; ++i) s << items[i]->GetItemKey() << items[i]->GetItemKind() << items[i]->GetItemText();
  s << (board->FindBoardItem(1, 2) == items[1]);
  board->RemoveBoardItem(1, 2);
  s << board->FindBoardItem(1, 2)->GetItemText() << ';';

  // The registry follows the restored channels' later changes.
  c->SetActivity(0);
  first = dc->GetFirstActivityTgroupChannel();
  s << (first != nullptr ? first->GetTgroupID() : 0) << dc->IsExistWatchingActivityTgroupChannel();
  dc->GetTgroupChannel(31)->GetLecturer()->SetUserID(8);
  s << dc->IsExistMyselfLectureTgroupChannel();
  return s.str();
}

TEST_F(StateChannelTest, RestoredChannelsAnswerAsTheSavedOnes) {
  Fill();
  const std::string bytes = Saved(state);
  ASSERT_FALSE(bytes.empty());

  IDataCenter* copy = SharedLibrary().CreateDataCenter();
  IDataCenterState* copyState = StateOf(copy);
  ASSERT_NE(copyState, nullptr);
  copy->AddTgroupChannel(99)->SetActivity(1);  // replaced whole by the restore
  ASSERT_EQ(copyState->RestoreState(bytes.data(), bytes.size()), S_OK);
  EXPECT_EQ(Dumped(copyState), Dumped(state));
  EXPECT_EQ(Saved(copyState), bytes);
  EXPECT_EQ(copy->GetTgroupChannel(99), nullptr);

  // A few answers spelled out, so that equal answers cannot both be empty.
  ITgroupChannel* c = copy->GetTgroupChannel(30);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetMarkedChannelUserCount(), 2u);
  EXPECT_EQ(c->GetChannelUser(0x22222222u)->GetUserID(), 0x33333333u);
  EXPECT_EQ(c->GetCurrentMode(), 2u);
  EXPECT_EQ(c->GetMicList()->GetMicOrderRoleCount(3), 3u);
  EXPECT_EQ(c->GetHandupList()->GetHandupOrderCount(), 3u);
  EXPECT_EQ(c->GetDoubleVideoUserList()->GetDoubleVideoUserIndex(62), 2);
  EXPECT_EQ(c->GetVFileStateB(), 0);
  EXPECT_EQ(c->GetRoomMessageCount(), 2u);
  uint32_t pending[4] = {};
  EXPECT_EQ(c->TakePendingUserIDs(pending, 4), 2u);
  EXPECT_EQ(pending[0], 5u);
  dc->GetTgroupChannel(30)->TakePendingUserIDs(pending, 4);
  EXPECT_STREQ(c->PeekRoomMessage()->GetTgText5(), "first");
  EXPECT_EQ(c->GetProgramManager()->GetRecentProgramItemList()->GetProgramItemCount(), 2u);
  EXPECT_EQ(copy->GetFirstActivityTgroupChannel(), c);
  EXPECT_TRUE(copy->IsExistMyselfLectureTgroupChannel());
  EXPECT_TRUE(copy->IsExistWatchingActivityTgroupChannel());  // 31; 30 is not watched

  const std::string expected = Answers(dc);
  EXPECT_EQ(Answers(copy), expected);
  EXPECT_NE(expected.find("31"), std::string::npos);

  copyState->Release();
  EXPECT_EQ(copy->Release(), 0u);
}

// A room message left with its defaults takes a byte: a full queue of them
// is still a sound snapshot.
TEST_F(StateChannelTest, AFullQueueOfBareRoomMessagesRestores) {
  ITgroupChannel* c = dc->AddTgroupChannel(30);
  for (int i = 0; i < 10000; ++i) c->PushBackRoomMessage(0);
  const std::string bytes = Saved(state);
  ASSERT_EQ(state->RestoreState(bytes.data(), bytes.size()), S_OK);
  EXPECT_EQ(dc->GetTgroupChannel(30)->GetRoomMessageCount(), 10000u);
}

// The offset of `pattern` in `bytes`, which must hold it exactly once.
std::size_t OnlyAt(const std::string& bytes, const std::string& pattern) {
  const std::size_t at = bytes.find(pattern);
  EXPECT_NE(at, std::string::npos);
  EXPECT_EQ(bytes.find(pattern, at + 1), std::string::npos);
  return at;
}

std::string LittleEndian(uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  return bytes;
}

// Forged channel values, each resealed so that only the channel walk can
// refuse it: the restore fails with the malformed result and the data
// center keeps what it had.
TEST_F(StateChannelTest, ForgedChannelBytesAreRefusedWhole) {
  Fill();
  const std::string good = Saved(state);
  const std::string before = Dumped(state);

  std::string counters = LittleEndian(4);
  for (const uint32_t mark : kCounterMarks) counters += LittleEndian(mark);
  // The stored current mode, the raw VFile state B, then the counters.
  const std::size_t currentMode = OnlyAt(good, counters) - 5;
  const std::size_t roomCount = OnlyAt(good, LittleEndian(1) + LittleEndian(kSetBMark)) + 8;
  double mark = kExDoubleMark;
  std::string markBytes(sizeof mark, '\0');
  std::memcpy(&markBytes[0], &mark, sizeof mark);
  const std::size_t exDouble = OnlyAt(good, markBytes);
  const std::size_t pairKey = OnlyAt(good, "ab_cd");
  // The first key is also the user's id and a pending id, further on.
  const std::size_t rosterKeys = good.find(LittleEndian(0x11111111u));
  const std::size_t secondRosterKey = OnlyAt(good, LittleEndian(0x22222222u));
  const std::size_t channelKeys = OnlyAt(good, "CHNL") + 8;  // past the tag and the count

  auto patched = [&](std::size_t at, const std::string& with) {
    std::string bytes = good;
    bytes.replace(at, with.size(), with);
    return Resealed(bytes);
  };
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a mode no host mode is stored as", patched(currentMode, LittleEndian(5))},
      {"more room messages than the queue keeps", patched(roomCount, LittleEndian(10001))},
      {"a room message count past the end", patched(roomCount, LittleEndian(0xFFFFFFFFu))},
      {"an extension double of 0.0", patched(exDouble, std::string(8, '\0'))},
      {"a pair entry key that no pair joins to", patched(pairKey, "abxcd")},
      {"roster keys out of order", patched(secondRosterKey, LittleEndian(0x11111111u))},
      {"roster key repeated", patched(rosterKeys, LittleEndian(0x22222222u))},
      {"channel keys out of order", patched(channelKeys, LittleEndian(40))},
  };
  dc->AddTgroupChannel(55);  // differs from the snapshot
  const std::string changed = Dumped(state);
  for (const Case& c : cases) {
    EXPECT_EQ(state->RestoreState(c.bytes.data(), c.bytes.size()), DC_E_STATE_MALFORMED) << c.what;
    EXPECT_EQ(Dumped(state), changed) << c.what;
  }
  ASSERT_EQ(state->RestoreState(good.data(), good.size()), S_OK);
  EXPECT_EQ(Dumped(state), before);
}

// Every cut of the channel section, resealed, is refused, and every byte of
// it changed, resealed, is either refused whole or restored to a state that
// saves again: no damage reaches past the walk's checks.
TEST_F(StateChannelTest, DamagedChannelSectionsNeverRestoreHalfway) {
  Fill();
  const std::string good = Saved(state);
  const std::size_t section = OnlyAt(good, "CHNL");
  const std::size_t trailer = good.size() - 8;
  const std::string tail = good.substr(trailer);
  IDataCenter* target = SharedLibrary().CreateDataCenter();
  IDataCenterState* targetState = StateOf(target);
  ASSERT_NE(targetState, nullptr);
  const std::string empty = Dumped(targetState);
  for (std::size_t cut = section; cut < trailer; ++cut) {
    const std::string bytes = Resealed(good.substr(0, cut) + tail);
    ASSERT_NE(targetState->RestoreState(bytes.data(), bytes.size()), S_OK) << cut;
  }
  EXPECT_EQ(Dumped(targetState), empty);
  ASSERT_EQ(targetState->RestoreState(good.data(), good.size()), S_OK);
  const std::string restored = Dumped(targetState);
  for (std::size_t at = section; at < trailer; ++at) {
    std::string bytes = good;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x81);
    bytes = Resealed(bytes);
    const HRESULT result = targetState->RestoreState(bytes.data(), bytes.size());
    if (result == S_OK) {
      ASSERT_FALSE(Saved(targetState).empty()) << at;
      ASSERT_EQ(targetState->RestoreState(good.data(), good.size()), S_OK);
    } else {
      ASSERT_EQ(result, DC_E_STATE_MALFORMED) << at;
      ASSERT_EQ(Dumped(targetState), restored) << at;
    }
  }
  targetState->Release();
  EXPECT_EQ(target->Release(), 0u);
}

}  // namespace
