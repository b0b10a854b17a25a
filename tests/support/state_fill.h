// The state the saved-state tests fill, save and restore: something in
// every store and every kind of field. The committed snapshot
// (tests/data/state-v1.bin) was made from it.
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

}  // namespace dctest

#endif  // DATACENTER_TESTS_SUPPORT_STATE_FILL_H_
