// The channel roster: channel users by id and the three id sets.
#include <gtest/gtest.h>

#include <vector>

#include "tests/host/channel_support.h"

namespace {

class ChannelRoster : public dctest::ChannelTest {};

TEST_F(ChannelRoster, AddFindsOrCreatesOneUserPerId) {
  ITgroupUser* user = channel->AddChannelUser(5);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->GetUserID(), 5u);
  // A new user starts with the notify flag on, which the pending set depends on: AddPendingUserID
  // ignores users whose flag is off.
  EXPECT_EQ(user->GetNotifyFlag(), 1);
  user->SetUserNickname("Bo");
  // Adding an id that is already there returns the existing record unchanged, so the nickname set
  // before is kept.
  EXPECT_EQ(channel->AddChannelUser(5), user);
  EXPECT_STREQ(channel->AddChannelUser(5)->GetUserNickname(), "Bo");
  EXPECT_EQ(channel->GetChannelUser(5), user);
  EXPECT_EQ(channel->GetChannelUserCount(), 1u);
  // A lookup of an unknown id gives null and does not create a user, which the unchanged count
  // confirms.
  EXPECT_EQ(channel->GetChannelUser(6), nullptr);
  EXPECT_EQ(channel->GetChannelUserCount(), 1u);
  // Id 0 is an ordinary key.
  ASSERT_NE(channel->AddChannelUser(0), nullptr);
  EXPECT_EQ(channel->GetChannelUser(0)->GetUserID(), 0u);
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(ChannelRoster, GetAllWritesUsersInAscendingIdUpToTheCapacity) {
  // The ids are added out of order on purpose: 9, 3, 7 must come back as 3, 7, 9.
  for (uint32_t id : {9u, 3u, 7u}) channel->AddChannelUser(id);
  ITgroupUser* users[3] = {};
  // With room for two, the two smallest ids are written and the third slot is left untouched.
  ASSERT_EQ(channel->GetAllChannelUsers(users, 2), 2u);
  EXPECT_EQ(users[0]->GetUserID(), 3u);
  EXPECT_EQ(users[1]->GetUserID(), 7u);
  EXPECT_EQ(users[2], nullptr);
  EXPECT_EQ(channel->GetAllChannelUsers(users, 10), 3u);
  EXPECT_EQ(users[2]->GetUserID(), 9u);
  EXPECT_EQ(channel->GetAllChannelUsers(nullptr, 10), 0u);
  EXPECT_EQ(channel->GetAllChannelUsers(users, 0), 0u);
}

TEST_F(ChannelRoster, RemovalDestroysUsersAndRemoveAllZeroesTheNumber) {
  channel->AddChannelUser(1);
  channel->AddChannelUser(2);
  channel->RemoveChannelUser(1);
  // Removing an id that is not in the roster changes nothing, so one user is still left.
  channel->RemoveChannelUser(99);
  EXPECT_EQ(channel->GetChannelUser(1), nullptr);
  EXPECT_EQ(channel->GetChannelUserCount(), 1u);
  // The roster number is stored separately from the users: it can be 30 while a single user is
  // present. RemoveAllChannelUsers sets it to 0 together with the list.
  channel->SetRosterNumber(30);
  channel->RemoveAllChannelUsers();
  EXPECT_EQ(channel->GetChannelUserCount(), 0u);
  EXPECT_EQ(channel->GetRosterNumber(), 0u);
  // Even on an empty roster.
  channel->SetRosterNumber(4);
  channel->RemoveAllChannelUsers();
  EXPECT_EQ(channel->GetRosterNumber(), 0u);
}

TEST_F(ChannelRoster, MarksCountAlwaysButTestOnlyInModeOne) {
  channel->AddChannelUser(1)->SetUserMark(1);
  channel->AddChannelUser(2)->SetUserMark(2);
  channel->AddChannelUser(3);
  // Only a mark of exactly 1 is counted, so user 2 with mark 2 is left out. The count works in any
  // channel mode, while IsChannelUserMarked stays false until the mode is 1.
  EXPECT_EQ(channel->GetMarkedChannelUserCount(), 1u);
  EXPECT_FALSE(channel->IsChannelUserMarked(1));
  channel->SetChannelMode(1);
  EXPECT_TRUE(channel->IsChannelUserMarked(1));
  EXPECT_FALSE(channel->IsChannelUserMarked(2));
  EXPECT_FALSE(channel->IsChannelUserMarked(3));
  EXPECT_FALSE(channel->IsChannelUserMarked(99));
  channel->ClearAllChannelUserMarks();
  EXPECT_EQ(channel->GetMarkedChannelUserCount(), 0u);
  // User 2 was never part of the count, so its mark is read directly to show that marks other than
  // 1 are cleared too.
  EXPECT_EQ(channel->GetChannelUser(2)->GetUserMark(), 0);
}

TEST_F(ChannelRoster, MemberTestUsesTheUsersRoleOrTheFallback) {
  channel->AddChannelUser(1)->SetUserRole(5);
  channel->AddChannelUser(2)->SetUserRole(7);
  // The fallback role matters only for an id that is not in the roster. User 2 is a member through
  // role 7 although fallback 255 alone would say no, as the case for id 99 shows. Of the roles
  // tried, 0, 4 and 7 count as members and 5, 6, 8 and 255 do not.
  struct Case {
    uint32_t id;
    uint8_t fallback;
    bool member;
  } const cases[] = {
      {1, 0, false},   // the user's role 5, not the fallback
      {2, 255, true},  // role 7
      {99, 4, true},   {99, 255, false}, {99, 6, false}, {99, 8, false}, {99, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(channel->IsChannelUserMember(c.id, c.fallback), c.member) << c.id << "/" << int(c.fallback);
  }
}

TEST_F(ChannelRoster, PendingIdsNeedAUserWithNotifyOnAndDrainSmallestFirst) {
  for (uint32_t id : {8u, 2u, 5u, 4u}) channel->AddChannelUser(id);
  // The flag has to be turned off before id 4 is offered, because it is checked when the id is
  // added.
  channel->GetChannelUser(4)->SetNotifyFlag(0);
  channel->AddPendingUserID(8);
  channel->AddPendingUserID(2);
  channel->AddPendingUserID(5);
  channel->AddPendingUserID(5);
  channel->AddPendingUserID(4);   // notify off
  channel->AddPendingUserID(77);  // no such user
  EXPECT_FALSE(channel->IsPendingUserIDsEmpty());

  uint32_t ids[4] = {};
  // A null array or a capacity of 0 takes nothing out: all three pending ids are still there for
  // the calls below.
  EXPECT_EQ(channel->TakePendingUserIDs(nullptr, 4), 0u);
  EXPECT_EQ(channel->TakePendingUserIDs(ids, 0), 0u);
  // Of the six ids offered, only 2, 5 and 8 were accepted, the repeated 5 once. Taking removes
  // what it returns, so this call leaves just 8 for the next one.
  ASSERT_EQ(channel->TakePendingUserIDs(ids, 2), 2u);
  EXPECT_EQ(ids[0], 2u);
  EXPECT_EQ(ids[1], 5u);
  ASSERT_EQ(channel->TakePendingUserIDs(ids, 4), 1u);
  EXPECT_EQ(ids[0], 8u);
  EXPECT_TRUE(channel->IsPendingUserIDsEmpty());
  EXPECT_EQ(channel->TakePendingUserIDs(ids, 4), 0u);

  channel->AddPendingUserID(2);
  channel->ClearPendingUserIDs();
  EXPECT_TRUE(channel->IsPendingUserIDsEmpty());
}

TEST_F(ChannelRoster, IdSetsHoldEachIdOnce) {
  channel->AddIdToSetA(3);
  channel->AddIdToSetA(3);
  EXPECT_TRUE(channel->IsInIdSetA(3));
  channel->RemoveIdFromSetA(3);
  // Removing an id a second time does nothing.
  channel->RemoveIdFromSetA(3);
  EXPECT_FALSE(channel->IsInIdSetA(3));
  channel->AddIdToSetA(4);
  channel->ClearIdSetA();
  EXPECT_FALSE(channel->IsInIdSetA(4));

  // The repeated 10 is held once, so the count is 3, and the ids come out in ascending order
  // rather than in the order of adding.
  for (uint32_t id : {30u, 10u, 20u, 10u}) channel->AddIdToSetB(id);
  EXPECT_EQ(channel->GetIdSetBCount(), 3u);
  EXPECT_TRUE(channel->IsInIdSetB(20));
  // The two sets are independent: 20 was added to set B only.
  EXPECT_FALSE(channel->IsInIdSetA(20));
  uint32_t out[4] = {};
  EXPECT_EQ(channel->GetIdSetB(out, 2), 2);
  EXPECT_EQ(out[0], 10u);
  EXPECT_EQ(out[1], 20u);
  EXPECT_EQ(channel->GetIdSetB(out, 4), 3);
  EXPECT_EQ(channel->GetIdSetB(out, 0), 0);
  // The capacity is signed here, and a negative one is treated like 0.
  EXPECT_EQ(channel->GetIdSetB(out, -1), 0);
  EXPECT_EQ(channel->GetIdSetB(nullptr, 4), 0);
  channel->RemoveIdFromSetB(10);
  EXPECT_EQ(channel->GetIdSetBCount(), 2u);
  channel->ClearIdSetB();
  EXPECT_EQ(channel->GetIdSetBCount(), 0u);
}

TEST_F(ChannelRoster, ResetOfTheRosterKeepsIdSetB) {
  channel->AddChannelUser(1);
  channel->AddPendingUserID(1);
  channel->AddIdToSetA(2);
  channel->AddIdToSetB(3);
  // Bit 0x80 clears the users, the pending ids and set A together. Set B is outside it and keeps
  // its id.
  channel->Reset(0x80);
  EXPECT_EQ(channel->GetChannelUserCount(), 0u);
  EXPECT_TRUE(channel->IsPendingUserIDsEmpty());
  EXPECT_FALSE(channel->IsInIdSetA(2));
  EXPECT_TRUE(channel->IsInIdSetB(3));
}

}  // namespace
