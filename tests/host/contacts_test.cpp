// Friend groups, friends and strangers through IDataCenter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/host_fixture.h"

namespace {

// Drives the contact side of the data center behind dc: groups, friends, strangers, colleagues and
// watching users. The tests fill it through the Add calls, change records through the pointers
// those return, then read back counts, ordered id lists and the lines captured in trace. A
// record's group id decides what it counts as: this all-ones value marks a stranger, any other
// value a friend. Groups are stored apart from that number, so a record can name a group that does
// not exist, and per-group counts for it are then 0.
constexpr uint32_t kStranger = 0xFFFFFFFFu;

class Contacts : public dctest::HostTest {
 protected:
  // The array has 16 slots whatever capacity says, so pass at most 16. The returned count is taken
  // as the number of slots filled; a count that is too high would reach a null slot and crash.
  std::vector<uint32_t> FriendIds(bool includeStrangers, uint32_t capacity = 16) {
    std::vector<IFriendUser*> users(16, nullptr);
    const uint32_t count = dc->GetAllFriend(users.data(), capacity, includeStrangers);
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < count; ++i) ids.push_back(users[i]->GetUserID());
    return ids;
  }
  // Ids are read from the records and not from the keys they are stored under, so a record whose
  // id was rewritten shows its new id at its old position.
  std::vector<uint32_t> GroupMemberIds(uint32_t groupId, uint32_t capacity = 16) {
    std::vector<IFriendUser*> users(16, nullptr);
    const uint32_t count = dc->GetFriendByGroup(groupId, users.data(), capacity);
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < count; ++i) ids.push_back(users[i]->GetUserID());
    return ids;
  }
  // Sets the status right after the add, because a new friend starts with status 6. The result is
  // used without a null check.
  void AddWithStatus(uint32_t group, uint32_t user, uint8_t status) { dc->AddFriend(group, user)->SetUserStatus(status); }
};

using Ids = std::vector<uint32_t>;

TEST_F(Contacts, GroupsAreFoundOrCreatedAndListedInIdOrder) {
  IFriendGroup* nine = dc->AddFriendGroup(9);
  ASSERT_NE(nine, nullptr);
  // Adding an id twice returns the same object, so the count below is 3 for four add calls.
  EXPECT_EQ(dc->AddFriendGroup(9), nine);
  dc->AddFriendGroup(2);
  // Read as a signed number this id is -16 and would sort before 2; the listing below expects it
  // last.
  dc->AddFriendGroup(0xFFFFFFF0u);
  EXPECT_EQ(dc->GetFriendGroupCount(), 3u);
  EXPECT_EQ(dc->GetFriendGroup(9), nine);
  EXPECT_EQ(dc->GetFriendGroup(4), nullptr);

  IFriendGroup* groups[4] = {};
  ASSERT_EQ(dc->GetAllFriendGroup(groups, 4), 3u);
  EXPECT_EQ(groups[0]->GetGroupID(), 2u);
  EXPECT_EQ(groups[1]->GetGroupID(), 9u);
  EXPECT_EQ(groups[2]->GetGroupID(), 0xFFFFFFF0u);  // unsigned order
  // The return value is the number of entries written, not the number that exist: 1 of the 3
  // groups here, and 0 for no capacity.
  EXPECT_EQ(dc->GetAllFriendGroup(groups, 1), 1u);
  EXPECT_EQ(dc->GetAllFriendGroup(groups, 0), 0u);
  // Checked before the null array call, since that is the one call here that must log. Looking up
  // the missing group 4 and passing capacity 0 stay silent.
  EXPECT_TRUE(trace.lines().empty());

  EXPECT_EQ(dc->GetAllFriendGroup(nullptr, 4), 0u);
  EXPECT_TRUE(trace.Has("qz::CDataCenterImpl::GetAllFriendGroup the output friend group array is null when get all friend groups"));
}

TEST_F(Contacts, RemovingAGroupMovesItsMembersToGroupZero) {
  // No group is added first: AddFriend creates the one it names, which is why group 5 can be
  // counted and removed below.
  dc->AddFriend(5, 1);
  dc->AddFriend(5, 2);
  dc->AddFriend(6, 3);
  EXPECT_EQ(dc->GetFriendCountByGroup(5), 2u);
  EXPECT_TRUE(dc->RemoveFriendGroup(5));
  EXPECT_EQ(dc->GetFriendGroup(5), nullptr);
  EXPECT_EQ(dc->GetFriend(1)->GetGroupID(), 0u);
  EXPECT_EQ(dc->GetFriend(2)->GetGroupID(), 0u);
  EXPECT_EQ(dc->GetFriend(3)->GetGroupID(), 6u);
  // Losing the group costs no friends. The two records now carry group id 0, which still counts as
  // a friend and not as a stranger.
  EXPECT_EQ(dc->GetAllFriendCount(false), 3u);
  // Group 0 is no group until the host adds one.
  EXPECT_EQ(dc->GetFriendCountByGroup(0), 0u);
  // Creating the group is enough to make the two records that already carry id 0 countable;
  // nothing is moved.
  dc->AddFriendGroup(0);
  EXPECT_EQ(dc->GetFriendCountByGroup(0), 2u);

  // The message prints the id as a signed number, so 0xFFFFFFFE appears as -2.
  EXPECT_FALSE(dc->RemoveFriendGroup(0xFFFFFFFEu));
  EXPECT_TRUE(trace.Has("qz::CDataCenterImpl::RemoveFriendGroup cannot find the group -2."));
}

TEST_F(Contacts, RemovedFriendStaysAsAStranger) {
  IFriendUser* user = dc->AddFriend(1, 10);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(dc->AddFriend(1, 10), user);
  EXPECT_FALSE(dc->IsStrangerFriend(10));
  EXPECT_TRUE(dc->RemoveFriend(10));
  // Removal only changes the group id. The record stays in the store at the same address, so a
  // pointer the host holds remains usable.
  EXPECT_EQ(dc->GetFriend(10), user);
  EXPECT_EQ(user->GetGroupID(), kStranger);
  EXPECT_TRUE(dc->IsStrangerFriend(10));
  EXPECT_EQ(FriendIds(false), Ids{});
  EXPECT_EQ(FriendIds(true), Ids{10});
  EXPECT_EQ(dc->GetAllFriendCount(false), 0u);
  EXPECT_EQ(dc->GetAllFriendCount(true), 1u);

  // Adding the stranger again makes it a friend of that group, same record.
  EXPECT_EQ(dc->AddFriend(4, 10), user);
  EXPECT_EQ(user->GetGroupID(), 4u);
  EXPECT_FALSE(dc->IsStrangerFriend(10));
  // Group 4 was never added by itself; turning the stranger back into a friend created it.
  EXPECT_NE(dc->GetFriendGroup(4), nullptr);
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(Contacts, RemovingAnUnknownFriendIsAWarning) {
  EXPECT_FALSE(dc->RemoveFriend(77));
  ASSERT_EQ(trace.lines().size(), 1u);
  EXPECT_EQ(trace.lines()[0].text, "qz::CDataCenterImpl::RemoveFriend the friend[id:77] is not find when remove");
  EXPECT_EQ(trace.lines()[0].level, qz::kTraceWarning);
  EXPECT_TRUE(dc->IsStrangerFriend(77));  // unknown users count as strangers
}

TEST_F(Contacts, ListsStopAtCapacityInUserIdOrder) {
  // The ids go in as 30, 10, 20, 40, so a list in insertion order would fail the checks below.
  dc->AddFriend(1, 30);
  dc->AddFriend(2, 10);
  dc->AddStrangerFriend(20, "s", "s", 1);
  dc->AddFriend(1, 40);
  EXPECT_EQ(FriendIds(false), (Ids{10, 30, 40}));
  EXPECT_EQ(FriendIds(true), (Ids{10, 20, 30, 40}));
  EXPECT_EQ(FriendIds(true, 2), (Ids{10, 20}));
  // Strangers are skipped before the capacity is used up: 20 takes no slot, and the two slots hold
  // 10 and 30.
  EXPECT_EQ(FriendIds(false, 2), (Ids{10, 30}));
  EXPECT_EQ(FriendIds(true, 0), Ids{});
  EXPECT_EQ(GroupMemberIds(1), (Ids{30, 40}));
  EXPECT_EQ(GroupMemberIds(1, 1), Ids{30});
  // Strangers can be listed like any group, because adding one also creates the group with the
  // stranger id.
  EXPECT_EQ(GroupMemberIds(kStranger), Ids{20});
  EXPECT_TRUE(trace.lines().empty());

  EXPECT_EQ(dc->GetAllFriend(nullptr, 4, true), 0u);
  EXPECT_TRUE(trace.Has("qz::CDataCenterImpl::GetAllFriend the output friend array is null when get all friends"));
  // Drops the expected warning so that the silence check below sees only the next call.
  trace.clear();
  // The members of a group cannot be listed into no array, nor those of a group that is not there.
  EXPECT_EQ(dc->GetFriendByGroup(1, nullptr, 4), 0u);
  EXPECT_TRUE(trace.lines().empty());
  EXPECT_EQ(GroupMemberIds(3), Ids{});
  EXPECT_TRUE(trace.Has("qz::CDataCenterImpl::GetFriendByGroup find the friend group[id:3] failed when get all friends in it"));
}

TEST_F(Contacts, CountsByStatusSelectOrExcludeTheGivenStatuses) {
  // The friends have statuses 6, 1 and 2 in group 1 and 3 and 6 in group 2. The stranger has
  // status 1, so it changes the totals only when strangers are included.
  AddWithStatus(1, 1, 6);
  AddWithStatus(1, 2, 1);
  AddWithStatus(1, 3, 2);
  AddWithStatus(2, 4, 3);
  AddWithStatus(2, 5, 6);
  dc->AddStrangerFriend(6, "x", "x", 1);

  struct Case {
    // The number of status arguments, which picks the overload; statuses beyond it stay 0 and are
    // not passed.
    int forms;
    uint8_t s1, s2, s3;
    bool exclude, strangers;
    // Expected count. Excluding 6 with strangers leaves statuses 1, 2, 3 and the stranger's 1, so
    // 4; without strangers it is 3. Excluding 1, 2 and 3 leaves the two friends with status 6.
    uint32_t all;
  } const cases[] = {
      {1, 6, 0, 0, false, false, 2}, {1, 6, 0, 0, true, true, 4},  {1, 6, 0, 0, true, false, 3},
      {1, 1, 0, 0, false, true, 2},  {2, 1, 2, 0, false, false, 2}, {2, 1, 2, 0, true, true, 3},
      {3, 1, 2, 3, false, true, 4},  {3, 1, 2, 3, true, false, 2}, {3, 9, 9, 9, false, true, 0},
  };
  for (const Case& c : cases) {
    uint32_t got = 0;
    if (c.forms == 1) got = dc->GetAllFriendCountByStatus(c.s1, c.exclude, c.strangers);
    if (c.forms == 2) got = dc->GetAllFriendCountByStatus(c.s1, c.s2, c.exclude, c.strangers);
    if (c.forms == 3) got = dc->GetAllFriendCountByStatus(c.s1, c.s2, c.s3, c.exclude, c.strangers);
    // The status is cast because a uint8_t would be streamed as a character.
    EXPECT_EQ(got, c.all) << c.forms << " statuses from " << int(c.s1) << ", exclude " << c.exclude << ", strangers " << c.strangers;
  }

  EXPECT_EQ(dc->GetFriendCountByGroupAndStatus(1, 6, false), 1u);
  EXPECT_EQ(dc->GetFriendCountByGroupAndStatus(1, 6, true), 2u);
  EXPECT_EQ(dc->GetFriendCountByGroupAndStatus(1, 1, 2, false), 2u);
  // Group 1 holds statuses 6, 1 and 2, so excluding 1 and 2 leaves one member.
  EXPECT_EQ(dc->GetFriendCountByGroupAndStatus(1, 1, 2, true), 1u);
  EXPECT_EQ(dc->GetFriendCountByGroupAndStatus(2, 3, 6, 1, false), 2u);
  EXPECT_EQ(dc->GetFriendCountByGroupAndStatus(2, 3, 6, 1, true), 0u);
  EXPECT_EQ(dc->GetFriendCountByGroupAndStatus(kStranger, 1, false), 1u);
  // No group, no count, whatever the statuses.
  EXPECT_EQ(dc->GetFriendCountByGroupAndStatus(8, 6, true), 0u);
  EXPECT_EQ(dc->GetFriendCountByGroupAndStatus(8, 1, 2, true), 0u);
  EXPECT_EQ(dc->GetFriendCountByGroupAndStatus(8, 1, 2, 3, true), 0u);
  // A missing group is silent when counting, whereas GetFriendByGroup logs it.
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(Contacts, MovingAFriendNeedsTheFriendButNotTheGroup) {
  dc->AddFriend(1, 5);
  EXPECT_TRUE(dc->MoveFriendToGroup(5, 12));
  EXPECT_EQ(dc->GetFriend(5)->GetGroupID(), 12u);
  // Unlike AddFriend, a move does not create the target group. The friend carries id 12 while the
  // group is absent, so its count is 0.
  EXPECT_EQ(dc->GetFriendGroup(12), nullptr);
  EXPECT_EQ(dc->GetFriendCountByGroup(12), 0u);
  // Moving to the stranger id has the effect of RemoveFriend: the record stays and counts as a
  // stranger.
  EXPECT_TRUE(dc->MoveFriendToGroup(5, kStranger));
  EXPECT_TRUE(dc->IsStrangerFriend(5));

  EXPECT_FALSE(dc->MoveFriendToGroup(6, 1));
  EXPECT_TRUE(trace.Has("qz::CDataCenterImpl::MoveFriendToGroup find friend[id:6] failed when move it to group[id:1]"));
}

TEST_F(Contacts, AddingAStrangerCreatesTheStrangerGroupAndLeavesFriendsAlone) {
  IFriendUser* stranger = dc->AddStrangerFriend(20, "Nick", nullptr, 2);
  ASSERT_NE(stranger, nullptr);
  EXPECT_EQ(stranger->GetGroupID(), kStranger);
  EXPECT_STREQ(stranger->GetUserNickname(), "Nick");
  // A null account is stored as empty text, so the getter still returns a string.
  EXPECT_STREQ(stranger->GetUserAccount(), "");
  EXPECT_EQ(stranger->GetUserStatus(), 2);
  ASSERT_NE(dc->GetFriendGroup(kStranger), nullptr);
  EXPECT_EQ(dc->GetFriendGroupCount(), 1u);

  // A known user is returned untouched.
  IFriendUser* user = dc->AddFriend(3, 21);
  user->SetUserNickname("Friend");
  EXPECT_EQ(dc->AddStrangerFriend(21, "Other", "other", 1), user);
  EXPECT_EQ(user->GetGroupID(), 3u);
  EXPECT_STREQ(user->GetUserNickname(), "Friend");
  // The status is still the 6 of a new friend and not the 1 passed above: for a known user none of
  // the arguments are applied.
  EXPECT_EQ(user->GetUserStatus(), 6);
  EXPECT_EQ(dc->AddStrangerFriend(20, "Again", "again", 5), stranger);
  EXPECT_STREQ(stranger->GetUserNickname(), "Nick");
}

TEST_F(Contacts, StrangerLookUpPrefersKnownRecordsThenColleagues) {
  IFriendUser* known = dc->AddFriend(1, 3);
  EXPECT_EQ(dc->CheckAndCreateStrangerFriend(3), known);

  IQZUser* colleague = dc->AddQZUser(4);
  colleague->SetQZUserText1("Colleague name");
  // A decoy: the stranger's nickname must come from text 1, so this value must not show up below.
  colleague->SetUserNickname("not this one");
  colleague->SetUserAccount("colleague.account");
  colleague->SetUserStatus(1);
  IFriendUser* from_colleague = dc->CheckAndCreateStrangerFriend(4);
  ASSERT_NE(from_colleague, nullptr);
  EXPECT_EQ(from_colleague->GetGroupID(), kStranger);
  EXPECT_STREQ(from_colleague->GetUserNickname(), "Colleague name");
  EXPECT_STREQ(from_colleague->GetUserAccount(), "colleague.account");
  EXPECT_EQ(from_colleague->GetUserStatus(), 1);

  // This id is above the signed 32-bit range; formatted as signed, it would read -294967296 in the
  // two texts below.
  IFriendUser* unknown = dc->CheckAndCreateStrangerFriend(4000000000u);
  ASSERT_NE(unknown, nullptr);
  EXPECT_STREQ(unknown->GetUserNickname(), "4000000000");
  EXPECT_STREQ(unknown->GetUserAccount(), "4000000000");
  // A stranger made from nothing but an id gets status 0, not the 6 a friend starts with.
  EXPECT_EQ(unknown->GetUserStatus(), 0);
  EXPECT_TRUE(dc->IsStrangerFriend(4000000000u));
  EXPECT_EQ(dc->CheckAndCreateStrangerFriend(4000000000u), unknown);
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(Contacts, UserInfoTextPrefersANonEmptyWatchingUserText) {
  EXPECT_STREQ(dc->GetUserInfoTextByID(1), "");
  dc->AddFriend(1, 1)->SetUserInfoText("friend text");
  EXPECT_STREQ(dc->GetUserInfoTextByID(1), "friend text");
  IWatchingUser* watching = dc->AddWatchingUser(1);
  // The new watching user has no text yet, so it must not hide the friend's text.
  EXPECT_STREQ(dc->GetUserInfoTextByID(1), "friend text");
  watching->SetUserInfoText("watching text");
  EXPECT_STREQ(dc->GetUserInfoTextByID(1), "watching text");
  dc->AddWatchingUser(2)->SetUserInfoText("only watching");
  EXPECT_STREQ(dc->GetUserInfoTextByID(2), "only watching");
  ASSERT_NE(dc->GetUserInfoTextByID(3), nullptr);
}

// A host changes records through the pointers it holds; the counts and
// group lists must follow at once, and an id written into a record must
// not move it in the store.
TEST_F(Contacts, CountsAndGroupListsFollowTheRecordsOwnSetters) {
  IFriendUser* one = dc->AddFriend(5, 1);
  IFriendUser* two = dc->AddFriend(5, 2);
  IFriendUser* three = dc->AddFriend(5, 3);
  dc->AddFriendGroup(7);
  // Only the record is told. The count below must see the change, so a total cached when the
  // friend was added would go stale.
  two->SetUserStatus(1);
  EXPECT_EQ(dc->GetFriendCountByGroupAndStatus(5, 1, false), 1u);
  EXPECT_EQ(dc->GetFriendCountByGroupAndStatus(5, 1, 6, true), 0u);
  EXPECT_EQ(dc->GetAllFriendCountByStatus(6, 6, 6, false, false), 2u);  // a status listed twice counts once

  three->SetGroupID(7);
  one->SetUserID(9);
  // The first record is stored under 1 and now reports 9, the second is stored under 2, hence 9
  // before 2.
  EXPECT_EQ(GroupMemberIds(5), (Ids{9, 2}));  // in the order of the ids they were stored under
  EXPECT_EQ(GroupMemberIds(7), (Ids{3}));
  EXPECT_EQ(dc->GetFriend(1), one);

  // Two friends remain, with statuses 1 and 6, and this record becomes a stranger with status 6.
  // Status 6 therefore counts 1 without strangers and 2 with them.
  one->SetGroupID(kStranger);
  EXPECT_EQ(dc->GetAllFriendCount(false), 2u);
  EXPECT_EQ(dc->GetAllFriendCountByStatus(6, false, false), 1u);
  EXPECT_EQ(dc->GetAllFriendCountByStatus(6, false, true), 2u);

  dc->ResetAllUserStatus();
  // Excluding 6 leaves nobody, which shows that the reset reached the stranger as well.
  EXPECT_EQ(dc->GetAllFriendCountByStatus(6, true, true), 0u);

  // A group removed and added again starts empty; its members are in 0.
  EXPECT_TRUE(dc->RemoveFriendGroup(5));
  dc->AddFriendGroup(5);
  dc->AddFriendGroup(0);
  EXPECT_EQ(dc->GetFriendCountByGroup(5), 0u);
  EXPECT_EQ(GroupMemberIds(0), (Ids{2}));
  two->SetUserStatus(4);
  EXPECT_EQ(dc->GetFriendCountByGroupAndStatus(0, 4, false), 1u);
}

TEST_F(Contacts, ResetsReachFriendsStrangersAndColleagues) {
  IFriendUser* user = dc->AddFriend(1, 1);
  IFriendUser* stranger = dc->AddStrangerFriend(2, "s", "s", 1);
  IQZUser* colleague = dc->AddQZUser(3);
  user->SetUserStatus(1);
  colleague->SetUserStatus(2);
  user->SetHistoryGetFlag(true);
  stranger->SetHistoryGetFlag(true);
  colleague->SetHistoryGetFlag(true);

  dc->ResetAllUserStatus();
  EXPECT_EQ(user->GetUserStatus(), 6);
  EXPECT_EQ(stranger->GetUserStatus(), 6);
  EXPECT_EQ(colleague->GetUserStatus(), 6);
  // The two resets are independent: resetting statuses must leave the history flags set.
  EXPECT_TRUE(user->GetHistoryGetFlag());

  dc->ResetAllHistoryGetFlag();
  EXPECT_FALSE(user->GetHistoryGetFlag());
  EXPECT_FALSE(stranger->GetHistoryGetFlag());
  EXPECT_FALSE(colleague->GetHistoryGetFlag());
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(Contacts, ClearAllDataEmptiesGroupsAndFriends) {
  dc->AddFriend(1, 1);
  dc->AddStrangerFriend(2, "s", "s", 1);
  dc->ClearAllData();
  EXPECT_EQ(dc->GetFriendGroupCount(), 0u);
  EXPECT_EQ(dc->GetAllFriendCount(true), 0u);
  EXPECT_EQ(dc->GetFriend(1), nullptr);
  // Adding the same id after the clear must give a usable new record with the starting status. No
  // pointer from before the clear is used again.
  IFriendUser* after = dc->AddFriend(1, 1);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->GetUserStatus(), 6);
}

}  // namespace
