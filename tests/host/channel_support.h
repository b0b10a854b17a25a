// What the channel tests share: a fixture with one channel, the channel's
// single values as tables of (name, getter, setter, value on a new
// channel), and a snapshot of everything a Reset may touch.
#ifndef DATACENTER_TESTS_HOST_CHANNEL_SUPPORT_H_
#define DATACENTER_TESTS_HOST_CHANNEL_SUPPORT_H_

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "DataCenter.h"
#include "tests/support/host_fixture.h"

namespace dctest {

// A data center with the channel of tgroup 1.
class ChannelTest : public HostTest {
 protected:
  // The base SetUp has to run first, because dc is used on the next line. If the ASSERT fails,
  // only this function is left, so a derived SetUp must test HasFatalFailure before it uses the
  // channel.
  void SetUp() override {
    HostTest::SetUp();
    channel = dc->AddTgroupChannel(1);
    ASSERT_NE(channel, nullptr);
  }
  // The data center owns the channel and the fixture never deletes it. The pointer is no longer
  // valid once a test removes tgroup 1.
  ITgroupChannel* channel = nullptr;
};

// One row of a value table. It holds pointers to a getter and a setter, so a loop can run over
// many values without naming each method. Arg exists for setters whose parameter type differs from
// what the getter returns.
template <typename T, typename Arg = T>
struct ChannelField {
  // SnapshotChannel uses the name as a map key, so it must be unique across all four tables; a
  // repeated name would overwrite the earlier value.
  const char* name;
  // The calling convention is part of the member pointer's type and must match the interface's
  // declaration, or the addresses in the tables would not convert.
  T (STDMETHODCALLTYPE ITgroupChannel::*get)();
  void (STDMETHODCALLTYPE ITgroupChannel::*set)(Arg);
  // For text rows this is a pointer to a literal, so it has to be compared by content and not by
  // address.
  T initial;
};

using ByteField = ChannelField<uint8_t>;
using WordField = ChannelField<uint32_t>;
using LongField = ChannelField<uint64_t>;
using TextField = ChannelField<const char*>;

// The watching byte and byte A start at 1 and 3, flag O at 1.
inline const std::vector<ByteField>& ByteFields() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. The
  // order of rows matters to FillChannel, which derives each value from its position: a new row
  // shifts the values of all rows after it.
  static const std::vector<ByteField> fields = {
    {"ChannelFlagA", &ITgroupChannel::IsChannelFlagA, &ITgroupChannel::SetChannelFlagA, 0},
    {"Activity", &ITgroupChannel::IsActivity, &ITgroupChannel::SetActivity, 0},
    {"ChannelFlagB", &ITgroupChannel::IsChannelFlagB, &ITgroupChannel::SetChannelFlagB, 0},
    {"Watching", &ITgroupChannel::IsWatching, &ITgroupChannel::SetWatching, 1},
    {"ChannelFlagC", &ITgroupChannel::IsChannelFlagC, &ITgroupChannel::SetChannelFlagC, 0},
    {"ChannelFlagD", &ITgroupChannel::IsChannelFlagD, &ITgroupChannel::SetChannelFlagD, 0},
    {"ChannelFlagE", &ITgroupChannel::IsChannelFlagE, &ITgroupChannel::SetChannelFlagE, 0},
    {"ChannelMode", &ITgroupChannel::GetChannelMode, &ITgroupChannel::SetChannelMode, 0},
    {"Live", &ITgroupChannel::IsLive, &ITgroupChannel::SetLive, 0},
    {"ChannelByteA", &ITgroupChannel::GetChannelByteA, &ITgroupChannel::SetChannelByteA, 3},
    {"ChannelFlagF", &ITgroupChannel::IsChannelFlagF, &ITgroupChannel::SetChannelFlagF, 0},
    {"ChannelFlagG", &ITgroupChannel::IsChannelFlagG, &ITgroupChannel::SetChannelFlagG, 0},
    {"MediaFlag", &ITgroupChannel::GetMediaFlag, &ITgroupChannel::SetMediaFlag, 0},
    {"ChannelFlagH", &ITgroupChannel::IsChannelFlagH, &ITgroupChannel::SetChannelFlagH, 0},
    {"ChannelFlagI", &ITgroupChannel::IsChannelFlagI, &ITgroupChannel::SetChannelFlagI, 0},
    {"ChannelFlagJ", &ITgroupChannel::IsChannelFlagJ, &ITgroupChannel::SetChannelFlagJ, 0},
    {"ChannelFlagK", &ITgroupChannel::IsChannelFlagK, &ITgroupChannel::SetChannelFlagK, 0},
    {"ChannelFlagL", &ITgroupChannel::IsChannelFlagL, &ITgroupChannel::SetChannelFlagL, 0},
    {"ChannelFlagM", &ITgroupChannel::IsChannelFlagM, &ITgroupChannel::SetChannelFlagM, 0},
    {"ChannelFlagN", &ITgroupChannel::IsChannelFlagN, &ITgroupChannel::SetChannelFlagN, 0},
    {"ChannelFlagO", &ITgroupChannel::IsChannelFlagO, &ITgroupChannel::SetChannelFlagO, 1},
    {"ChannelFlagP", &ITgroupChannel::IsChannelFlagP, &ITgroupChannel::SetChannelFlagP, 0},
  };
  return fields;
}

// Values C, D and L start at 0x80000001, 1 and 0xFFFFFFFF.
inline const std::vector<WordField>& WordFields() {
  // TgroupID is listed as 0 although the fixture adds its channel under id 1. FillChannel numbers
  // these rows on from the byte table, so TgroupID, the first one, gets 0x10000 + 22 = 0x10016.
  static const std::vector<WordField> fields = {
    {"TgroupID", &ITgroupChannel::GetTgroupID, &ITgroupChannel::SetTgroupID, 0},
    {"ChannelMask", &ITgroupChannel::GetChannelMask, &ITgroupChannel::SetChannelMask, 0},
    {"ChannelValueA", &ITgroupChannel::GetChannelValueA, &ITgroupChannel::SetChannelValueA, 0},
    {"ChannelValueB", &ITgroupChannel::GetChannelValueB, &ITgroupChannel::SetChannelValueB, 0},
    {"ChannelValueC", &ITgroupChannel::GetChannelValueC, &ITgroupChannel::SetChannelValueC, 0x80000001u},
    {"ChannelValueD", &ITgroupChannel::GetChannelValueD, &ITgroupChannel::SetChannelValueD, 1},
    {"ChannelValueE", &ITgroupChannel::GetChannelValueE, &ITgroupChannel::SetChannelValueE, 0},
    {"ChannelValueF", &ITgroupChannel::GetChannelValueF, &ITgroupChannel::SetChannelValueF, 0},
    {"ChannelValueG", &ITgroupChannel::GetChannelValueG, &ITgroupChannel::SetChannelValueG, 0},
    {"ChannelValueH", &ITgroupChannel::GetChannelValueH, &ITgroupChannel::SetChannelValueH, 0},
    {"ChannelValueI", &ITgroupChannel::GetChannelValueI, &ITgroupChannel::SetChannelValueI, 0},
    {"ChannelValueJ", &ITgroupChannel::GetChannelValueJ, &ITgroupChannel::SetChannelValueJ, 0},
    {"ChannelValueK", &ITgroupChannel::GetChannelValueK, &ITgroupChannel::SetChannelValueK, 0},
    {"ChannelValueL", &ITgroupChannel::GetChannelValueL, &ITgroupChannel::SetChannelValueL, 0xFFFFFFFFu},
    {"MediaValueA", &ITgroupChannel::GetMediaValueA, &ITgroupChannel::SetMediaValueA, 0},
    {"MediaValueB", &ITgroupChannel::GetMediaValueB, &ITgroupChannel::SetMediaValueB, 0},
    {"ChannelID", &ITgroupChannel::GetChannelID, &ITgroupChannel::SetChannelID, 0},
    {"ChannelValueM", &ITgroupChannel::GetChannelValueM, &ITgroupChannel::SetChannelValueM, 0},
    {"ChannelValueN", &ITgroupChannel::GetChannelValueN, &ITgroupChannel::SetChannelValueN, 0},
    {"ChannelValueO", &ITgroupChannel::GetChannelValueO, &ITgroupChannel::SetChannelValueO, 0},
    {"ChannelValueP", &ITgroupChannel::GetChannelValueP, &ITgroupChannel::SetChannelValueP, 0},
    {"ChannelValueQ", &ITgroupChannel::GetChannelValueQ, &ITgroupChannel::SetChannelValueQ, 0},
    {"ChannelValueR", &ITgroupChannel::GetChannelValueR, &ITgroupChannel::SetChannelValueR, 0},
    {"ChannelValueS", &ITgroupChannel::GetChannelValueS, &ITgroupChannel::SetChannelValueS, 0},
    {"ChannelValueT", &ITgroupChannel::GetChannelValueT, &ITgroupChannel::SetChannelValueT, 0},
    {"ChannelValueU", &ITgroupChannel::GetChannelValueU, &ITgroupChannel::SetChannelValueU, 0},
    {"ChannelValueV", &ITgroupChannel::GetChannelValueV, &ITgroupChannel::SetChannelValueV, 0},
    {"ChannelValueW", &ITgroupChannel::GetChannelValueW, &ITgroupChannel::SetChannelValueW, 0},
    {"ChannelValueX", &ITgroupChannel::GetChannelValueX, &ITgroupChannel::SetChannelValueX, 0},
    {"ChannelValueY", &ITgroupChannel::GetChannelValueY, &ITgroupChannel::SetChannelValueY, 0},
    {"ChannelValueZ", &ITgroupChannel::GetChannelValueZ, &ITgroupChannel::SetChannelValueZ, 0},
  };
  return fields;
}

inline const std::vector<LongField>& LongFields() {
  // The 64-bit values have a table of their own so that they can be filled with numbers that do
  // not fit in 32 bits.
  static const std::vector<LongField> fields = {
    {"LiveValue64", &ITgroupChannel::GetLiveValue64, &ITgroupChannel::SetLiveValue64, 0},
    {"ChannelValue64", &ITgroupChannel::GetChannelValue64, &ITgroupChannel::SetChannelValue64, 0},
  };
  return fields;
}

inline const std::vector<TextField>& TextFields() {
  // Every text is empty on a new channel, so any non-empty text is enough to show that a reset did
  // or did not reach it.
  static const std::vector<TextField> fields = {
    {"MediaIP", &ITgroupChannel::GetMediaIP, &ITgroupChannel::SetMediaIP, ""},
    {"TgroupName", &ITgroupChannel::GetTgroupName, &ITgroupChannel::SetTgroupName, ""},
    {"ChannelTextA", &ITgroupChannel::GetChannelTextA, &ITgroupChannel::SetChannelTextA, ""},
    {"ChannelTextB", &ITgroupChannel::GetChannelTextB, &ITgroupChannel::SetChannelTextB, ""},
    {"ChannelTextC", &ITgroupChannel::GetChannelTextC, &ITgroupChannel::SetChannelTextC, ""},
    {"ChannelTextD", &ITgroupChannel::GetChannelTextD, &ITgroupChannel::SetChannelTextD, ""},
    {"ChannelTextE", &ITgroupChannel::GetChannelTextE, &ITgroupChannel::SetChannelTextE, ""},
    {"ChannelTextF", &ITgroupChannel::GetChannelTextF, &ITgroupChannel::SetChannelTextF, ""},
    {"ChannelTextG", &ITgroupChannel::GetChannelTextG, &ITgroupChannel::SetChannelTextG, ""},
  };
  return fields;
}

// Gives every single value, the own record, the roster, the permission
// tables and the room queue something other than their defaults; every
// value differs from every other, so a getter wired to the wrong member
// shows.
inline void FillChannel(ITgroupChannel* channel) {
  // The counter runs on through all four loops without going back to 0. That gives every row a
  // different number: the bytes use 0 to 21, the words 22 to 52, the 64-bit values 53 and 54, and
  // the texts 55 to 63.
  uint32_t n = 0;
  // The bytes run from 0x40 to 0x55. A value must fit in eight bits, so the byte table can grow to
  // 192 rows before the cast wraps and the values stop being different from the defaults and from
  // each other.
  for (const ByteField& f : ByteFields()) (channel->*f.set)(static_cast<uint8_t>(0x40 + n++));
  for (const WordField& f : WordFields()) (channel->*f.set)(0x10000 + n++);
  // Starting above 32 bits means that a getter or setter that cuts the value to 32 bits would lose
  // the leading 1 and show up.
  for (const LongField& f : LongFields()) (channel->*f.set)(0x100000000ull + n++);
  // The string is a temporary that ends with this statement, so the channel needs its own copy of
  // the text by the time the setter returns.
  for (const TextField& f : TextFields()) (channel->*f.set)(("text " + std::to_string(n++)).c_str());
  // The counters take 0x20000 to 0x20003 and the quad 0x30001 to 0x30004, ranges that none of the
  // values set above reach.
  for (uint32_t i = 0; i < 4; ++i) channel->SetCounterAt(i, 0x20000 + i);
  channel->SetQuad(0x30001, 0x30002, 0x30003, 0x30004);

  // The numbers in the own record differ from each other as well, so two getters that are swapped
  // within the record would be noticed.
  ITgroupMyself* myself = channel->GetMyself();
  myself->SetUserID(77);
  myself->SetUserValue(78);
  myself->SetUserRole(3);
  myself->SetUserFlagA(4);
  myself->SetUserFlagB(5);
  myself->SetUserFlagC(6);
  myself->SetUserMark(1);
  myself->SetUserAccount("me");
  myself->SetUserNickname("Me");
  myself->SetUserText("my text");
  myself->AddUserEntry(9, "entry");
  myself->SetMyselfValueA(101);
  myself->SetMyselfValueB(102);
  myself->SetMyselfValueC(103);
  myself->SetMyselfValueD(104);
  myself->SetMyselfValueE(105);
  myself->SetMyselfFlagA(106);
  myself->SetMyselfFlagB(107);

  // The number is 12 while only two users are added, which keeps "Roster.Number" and
  // "Roster.Users" distinguishable in the snapshot.
  channel->SetRosterNumber(12);
  channel->AddChannelUser(31);
  channel->AddChannelUser(32);
  // This must come after user 31 has been added: a pending id is accepted only for a user in the
  // roster with the notify flag on, and new users start with it on.
  channel->AddPendingUserID(31);
  channel->AddIdToSetA(41);
  channel->AddIdToSetB(51);

  const uint32_t basic = 0x20;  // permission 5
  const uint32_t global = 0x1;  // permission 1025
  channel->SetBasicPermissionBits(&basic, 1);
  channel->SetGlobalPermissionBits(&global, 1);

  channel->PushBackRoomMessage(31);
  channel->PushBackRoomMessage(32);
}

// Each value is followed by a space, so {1, 2} gives "1 2 ". The 64-bit element type lets bytes,
// words and 64-bit values be listed together without narrowing, and bytes print as numbers.
inline std::string Join(std::initializer_list<uint64_t> values) {
  std::string joined;
  for (uint64_t value : values) joined += std::to_string(value) + " ";
  return joined;
}

// Everything FillChannel touches, by name, as text.
inline std::map<std::string, std::string> SnapshotChannel(ITgroupChannel* channel) {
  // The single values use their table names as keys. The "Myself.", "Roster." and "Permissions."
  // prefixes keep the other parts from colliding with them.
  std::map<std::string, std::string> s;
  // The byte is promoted to int by to_string, so 0x40 appears as "64" and not as a character.
  for (const ByteField& f : ByteFields()) s[f.name] = std::to_string((channel->*f.get)());
  for (const WordField& f : WordFields()) s[f.name] = std::to_string((channel->*f.get)());
  for (const LongField& f : LongFields()) s[f.name] = std::to_string((channel->*f.get)());
  // Assigning copies the characters, so the snapshot keeps the old text when the channel changes
  // later. The getter has to return a real string, since a std::string can't be assigned from
  // null.
  for (const TextField& f : TextFields()) s[f.name] = (channel->*f.get)();
  s["Counters"] = Join({channel->GetCounterAt(0), channel->GetCounterAt(1), channel->GetCounterAt(2),
                        channel->GetCounterAt(3)});
  uint32_t q[4] = {};
  // The four values come back through separate pointers, so the array is zeroed first and each
  // element receives one of them, in the order SetQuad was given them.
  channel->GetQuad(&q[0], &q[1], &q[2], &q[3]);
  s["Quad"] = Join({q[0], q[1], q[2], q[3]});

  ITgroupMyself* myself = channel->GetMyself();
  s["Myself.UserID"] = std::to_string(myself->GetUserID());
  s["Myself.UserValue"] = std::to_string(myself->GetUserValue());
  s["Myself.UserRole"] = std::to_string(myself->GetUserRole());
  s["Myself.UserFlagA"] = std::to_string(myself->GetUserFlagA());
  s["Myself.UserFlagB"] = std::to_string(myself->GetUserFlagB());
  s["Myself.UserFlagC"] = std::to_string(myself->GetUserFlagC());
  s["Myself.UserMark"] = std::to_string(myself->GetUserMark());
  s["Myself.UserAccount"] = myself->GetUserAccount();
  s["Myself.UserNickname"] = myself->GetUserNickname();
  s["Myself.UserText"] = myself->GetUserText();
  // Only the number of entries is recorded: one after FillChannel. A changed entry text would not
  // show here.
  s["Myself.Entries"] = std::to_string(myself->GetUserEntryCount());
  s["Myself.Values"] = Join({myself->GetMyselfValueA(), myself->GetMyselfValueB(), myself->GetMyselfValueC(),
                             myself->GetMyselfValueD(), myself->GetMyselfValueE()});
  s["Myself.Flags"] = Join({myself->GetMyselfFlagA(), myself->GetMyselfFlagB()});

  s["Roster.Number"] = std::to_string(channel->GetRosterNumber());
  s["Roster.Users"] = std::to_string(channel->GetChannelUserCount());
  // The ids themselves are not read, because TakePendingUserIDs would remove them and the snapshot
  // must leave the channel as it found it.
  s["Roster.Pending"] = channel->IsPendingUserIDsEmpty() ? "none" : "some";
  // Set A is probed for the id 41 that FillChannel adds, while set B is recorded by its count.
  s["Roster.SetA"] = channel->IsInIdSetA(41) ? "41" : "";
  s["Roster.SetB"] = std::to_string(channel->GetIdSetBCount());

  // Each call passes a single id with a count of 1, so the part names the permission while it is
  // granted and is empty once the table has been cleared.
  s["Permissions.Basic"] = channel->CheckPermissions(true, 1, 5u) ? "5" : "";
  s["Permissions.Global"] = channel->CheckPermissions(true, 1, 1025u) ? "1025" : "";

  s["RoomMessages"] = std::to_string(channel->GetRoomMessageCount());
  return s;
}

}  // namespace dctest

#endif  // DATACENTER_TESTS_HOST_CHANNEL_SUPPORT_H_
