// The states the saved-state tests fill, save and restore: something in
// every store and every kind of field. The committed snapshot
// (tests/data/state-v1.bin) was made from them.
#ifndef DATACENTER_TESTS_SUPPORT_STATE_FILL_H_
#define DATACENTER_TESTS_SUPPORT_STATE_FILL_H_

#include <cstdint>

#include "DataCenter.h"

namespace dctest {

// Something in every store and every kind of field: a state whose snapshot
// shows each section at work.
inline void FillState(IDataCenter* dc) {
  IMyselfUser* me = dc->GetMyselfUser();
  me->SetUserID(7);
  me->SetUserNickname("me");
  me->SetTokenTextA("tok");
  me->SetMyselfFlag1(false);
  dc->GetNetworkRoutingParam()->SetRoutingParam5(99);
  dc->GetVoiceSession()->SetVoiceNumber2(3);
  dc->SetAccessTokenUrl("https://example.invalid/token?x=%s");
  dc->AddTextListA("a");
  dc->AddTextListA("a");
  dc->AddTextListB("b\xff");  // not UTF-8: the dump escapes it
  dc->SetIdFlag(5, 9);
  dc->SetMarkedIdFlag(6, 1);
  dc->AddMedalConfigInfo(3)->SetMedalName("gold");
  dc->AddQZDepartment(4, "dept");
  dc->AddCompany(20, true)->SetCompanyText1("second");
  dc->AddCompany(10, false)->SetCompanyText1("first");
  dc->SetCurrentCompany(10);
  dc->AddFriendGroup(1)->SetGroupName("family");
  IFriendUser* friend1 = dc->AddFriend(1, 100);
  friend1->SetUserStatus(1);
  friend1->SetUserNickname("f");
  dc->AddFriend(2, 101)->SetUserMarked(true);  // group 2 made on the way
  dc->RemoveFriendGroup(2);                    // its member moves to group 0, no group 0 record
  dc->AddStrangerFriend(102, "acc", "nick", 4);
  dc->AddQZUser(200)->SetQZUserText2("colleague");
  dc->AddWatchingUser(300)->SetUserAccount("w");
  IEducationTask* task = dc->AddEducationTask(400);
  task->SetTaskState(2);
  task->SetTaskFirstValue("k", 5);
  task->SetTaskSecondValue("z", 6);

  dc->AddRecentUser(100, 11)->SetRecentMark(true);
  dc->AddRecentNotify(12);
  dc->AddSystemNotice("sys-b")->SetSysNoticeLong2(1ull << 40);
  dc->AddSystemNotice("sys-a")->SetSysNoticeText8("t8");
  dc->AddCommonNotice(50)->SetNoticeText5("c5");
  // Two requests under one key with one request id: the first added is
  // the one found, before and after a restore.
  dc->AddTgroupVerifyMsg(60, 5, 1000)->SetVerifyText1("first");
  ITgroupVerifyMsg* second = dc->AddTgroupVerifyMsg(60, 5, 1002);
  second->SetVerifyText1("second");
  second->SetRequestID(1000);
  dc->AddTgroupVerifyMsg(60, uint64_t(-3), 1001);
  dc->AddWatchedByNotifyMsg(70, 8)->SetNotifyFlag(3);
  dc->SetStagePropertyText("props");
  dc->SetStagePropertyTag("tag");
  dc->AddStagePropertyId(82)->SetStagePropertyReal(0.5);
  dc->AddStagePropertyId(81);
  dc->GetStagePropertyInfo(83);  // a record made on sight, not listed

  ITgroupSimpleInfo* profile = dc->AddTgroupSimpleInfo(90);
  profile->SetTgroupValue14(14);
  const uint32_t basic[2] = {0x5, 0x80000000u};
  profile->SetBasicPermissionBits(basic, 2);
  const uint32_t rule[1] = {0x2};
  profile->SetRolePermissionBits(1, 3, rule, 1);
  dc->AddRecentTgroup(91, 1);  // makes a profile too
}

// Values the forging tests look for in the bytes.
constexpr uint32_t kCounterMarks[4] = {0xC0C0C001u, 0xC0C0C002u, 0xC0C0C003u, 0xC0C0C004u};
constexpr uint32_t kSetBMark = 0x5A5A5A5Au;
constexpr double kExDoubleMark = 1234.5;


// Three channels: 20 made before the signed-in user is known, 30 with
// something in every part, 31 in an activity lectured by the signed-in
// user.
// Chat histories: server and local messages, a binding, checked
// sequences, rare fields, extension data and a group message's relations.
inline void FillChats(IDataCenter* dc) {
  for (uint32_t seq = 1; seq <= 3; ++seq) {
    ISingleMsg* msg = dc->AddSingleMsg(100, dc->MakeSingleMsgKey(100, seq));
    msg->SetMsgText(seq == 2 ? "a line longer than fifteen characters" : "hi");
    msg->SetMessageTime(1767225600u + seq);
    msg->SetContentKind(static_cast<uint16_t>(seq));
  }
  ISingleMsg* local = dc->CreateSingleMsg(100);
  // A local message is made at the current time: this one keeps the time
  // the committed snapshot was made at, so that the snapshot of a later
  // format made from these states holds the same state.
  local->SetMessageTime(1798846561u);
  local->SetMsgText2("rare");
  local->SetExUInt(5, 55);
  dc->BindSingleMsgSeq(100, static_cast<uint32_t>(local->GetMsgKey()), 9);
  dc->CheckSingleMsgSeq(100, 3);
  dc->CheckSingleMsgSeq(100, 7);
  ITgroupMsg* group = dc->AddTgroupMsg(90, dc->MakeTgroupMsgKey(90, 4));
  group->SetMsgText("group");
  group->SetTgFlagA(true);
  group->SetExDouble(2, 0.25);
  group->AddRelatedUser(11)->SetUserNickname("related");
  group->AddRelatedItem(12, "item");
}

inline void FillChannels(IDataCenter* dc) {
  dc->AddTgroupChannel(20)->SetLive(1);
  dc->GetMyselfUser()->SetUserID(7);

  ITgroupChannel* c = dc->AddTgroupChannel(30);
  c->SetActivity(1);
  c->SetWatching(0);
  c->SetChannelMode(1);
  c->SetTgroupName("room");
  c->SetChannelTextG("g");
  c->SetChannelValueZ(26);
  c->SetChannelValue64(1ull << 50);
  c->SetRosterNumber(3);
  c->SetDesignatedUserA(7);
  for (uint32_t i = 0; i < 4; ++i) c->SetCounterAt(i, kCounterMarks[i]);
  c->SetQuad(1, 2, 3, 4);
  // Kept while the VFile function has no holder, and read once it has.
  c->SetVFileStateB(9);
  c->SetCurrentMode(1);
  c->AddMode(1);
  c->AddMode(4);
  c->AddMode(1);

  ITgroupMyself* me = c->GetMyself();
  me->SetUserRole(2);
  me->SetMyselfValueE(5);
  me->AddUserEntry(1, "me-entry");

  ITgroupUser* u1 = c->AddChannelUser(0x11111111u);
  u1->SetUserMark(1);
  u1->SetUserNickname("one");
  c->AddPendingUserID(0x11111111u);
  ITgroupUser* u2 = c->AddChannelUser(0x22222222u);
  u2->SetUserMark(1);
  u2->SetUserID(0x33333333u);  // filed under its first id still
  u2->AddUserEntry(4, "");
  // Still pending once its notify flag is down, as it was when saved.
  c->AddChannelUser(5);
  c->AddPendingUserID(5);
  c->GetChannelUser(5)->SetNotifyFlag(0);
  c->AddIdToSetA(3);
  c->AddIdToSetB(kSetBMark);

  ITgroupMsg* m = c->PushBackRoomMessage(100);
  m->SetMsgText("hello");
  m->SetExString(3, "x");
  m->SetExUInt(-2, 9);
  m->SetExDouble(4, kExDoubleMark);
  m->SetTgFlagA(true);
  m->SetTgFlagB(false);
  m->AddRelatedUser(8)->SetUserID(9);
  m->AddRelatedUser(8)->SetUserID(9);  // two related users with id 9
  m->AddRelatedItem(1, "item");
  c->PushFrontRoomMessage(101)->SetTgText5("first");

  const uint32_t global[2] = {0xFFFFFFFFu, 0x1u};
  c->SetGlobalPermissionBits(global, 2);
  const uint32_t basic[1] = {0xFF};
  c->SetBasicPermissionBits(basic, 1);
  const uint32_t rule[1] = {0x6};
  c->SetRolePermissionBits(2, 3, rule, 1);

  c->AddTextItem("t1");
  c->AddTextItem("t2");
  c->AddNumberItem(5);
  c->SetKeyedValue(2, 0);
  c->SetKeyedValue(1, 11);
  c->AddPairEntry("ab", "cd", "v1");
  c->AddPairEntry("a_b", "x", "v2");
  c->AddPairEntry("z", "y", "v1");
  c->SetIdListA({4, 4, 1});
  c->AddIdPair(1, 2);
  c->AddIdPair(3, 4);

  ITGroupHandupList* hands = c->GetHandupList();
  hands->SetHandupValue(31);
  ITgroupHandupListUser* hand = hands->AddHandupUser(40);
  hand->SetUserID(41);
  hand->SetHandFlag(0);
  hands->AddHandupUser(43);
  const uint32_t order[3] = {40, 42, 40};
  hands->SetHandupOrder(order, 3);

  ITGroupMicList* mic = c->GetMicList();
  mic->SetMicValue(12);
  mic->AddMicUser(50)->SetUserRole(3);
  mic->AddMicUser(51)->SetUserRole(3);
  mic->AddMicUser(54)->SetUserRole(4);  // not in the order
  mic->AddMicOrder(50)->SetOrderState(1);
  mic->AddMicOrder(51)->SetOrderValueB(2);
  mic->AddMicOrder(52)->SetOrderUserID(50);  // a second entry of 50
  mic->AddMicOrder(53);

  ITgroupDoubleVideoUserList* videos = c->GetDoubleVideoUserList();
  videos->AddDoubleVideoUser(60)->SetVideoValue(1);
  videos->AddDoubleVideoUser(61)->SetUserID(60);  // a second 60
  videos->AddDoubleVideoUser(62)->SetVideoValue(3);
  c->GetInvitedVideoUserList()->AddInvitedVideoUser(70);
  c->GetInvitedVideoUserList()->AddInvitedVideoUser(71)->SetUserAccount("acc");
  c->GetInvitedMicUserList()->AddInvitedMicUser(80)->SetUserRole(1);

  ITgroupLiveInfo* live = c->GetLiveInfo();
  live->SetLiveTextA("lesson");
  live->SetLiveFlagA();
  live->SetLiveValueW(23);
  live->GetLecturer()->SetUserID(62);
  live->GetLecturer()->SetUserNickname("teacher");

  c->SetVSState(1);
  c->GetVSUser()->SetUserID(61);
  c->GetVSUser()->SetVSValue(6);
  c->GetPptUser()->SetUserID(7);
  c->GetPptUser()->SetPptText("p");
  c->GetLSUser()->SetLSValueA(1ull << 40);
  c->SetACValue(4);

  ITgroupContentBoard* board = c->GetContentBoard();
  board->AddBoardItemBack(1, 2, "one");
  ITgroupBoardItemInfo* item = board->AddBoardItemBack(3, 4, "three");
  item->SetItemKey(1);
  item->SetItemKind(2);  // a second (1, 2)
  board->AddBoardItemFront(5, 6, "five");

  ITgroupRecentProgramItemList* recent = c->GetProgramManager()->GetRecentProgramItemList();
  recent->AddProgramItem(uint64_t{1} << 40);
  recent->AddProgramItem(2);

  ITgroupChannel* lectured = dc->AddTgroupChannel(31);
  lectured->SetActivity(1);
  lectured->GetLecturer()->SetUserID(7);
}

}  // namespace dctest

#endif  // DATACENTER_TESTS_SUPPORT_STATE_FILL_H_
