// The recent-contacts list: records of four kinds in one store ordered by
// (kind, id).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/host/record_checks.h"
#include "tests/support/host_fixture.h"

namespace {

// Adds recent contacts of four kinds through `dc`, then checks how they are found, listed, marked,
// removed and cleared. A record is told apart by kind and id together, so the same id can exist
// once under several kinds. The list tests bind a `dc` list operation into a callable, and KeysOf
// hands it to Listed, which supplies the array and turns the written records into keys. Those keys
// are compared with values built by Key. The last two tests follow the side effect of an add: the
// user record or tgroup profile that goes with the contact.
class RecentAccess : public dctest::HostTest {
 protected:
  // The keys that `list` writes into an array of `capacity`.
  template <typename List>
  std::vector<uint64_t> KeysOf(List list, uint32_t capacity) {
    // Listed allocates one slot more than `capacity` and expects it to stay null, so each use of
    // KeysOf also checks that the store does not write too far. With capacity 0 the array still
    // has that one slot, so the operation gets a real pointer.
    return dctest::Listed<IRecentAccess>(capacity, list, [](IRecentAccess* record) { return record->GetRecentKey(); });
  }
  // The callable captures `this` and reads `dc` when it is run, so it lists the store as it stands
  // at the KeysOf call. It must not outlive the fixture.
  std::function<uint32_t(IRecentAccess**, uint32_t)> AllRecentAccess() {
    return [this](IRecentAccess** array, uint32_t capacity) { return dc->GetAllRecentAccess(array, capacity); };
  }
  std::function<uint32_t(IRecentAccess**, uint32_t)> AllRecentUser() {
    return [this](IRecentAccess** array, uint32_t capacity) { return dc->GetAllRecentUser(array, capacity); };
  }
  std::function<uint32_t(IRecentAccess**, uint32_t)> AllRecentTgroup() {
    return [this](IRecentAccess** array, uint32_t capacity) { return dc->GetAllRecentTgroup(array, capacity); };
  }
};

// The kind fills the upper 32 bits and the id the lower 32, so comparing keys as numbers orders by
// kind first and id second. `kind` has to be 64 bits wide for the shift by 32 to be defined.
// Key(1, 5) is 4294967296 + 5 = 4294967301.
constexpr uint64_t Key(uint64_t kind, uint32_t id) { return kind << 32 | id; }

TEST_F(RecentAccess, EachKindCarriesItsKeyKindAndId) {
  // Two of the expected keys are plain literals, so the packing is also checked without Key: 4 <<
  // 32 is 17179869184, and adding 9527 gives 17179878711. The ids 0 and 0xFFFFFFFF are the ends of
  // the range and would show an id spilling into the kind half.
  struct Case {
    IRecentAccess* record;
    uint64_t key;
    uint8_t kind;
    uint32_t id;
  } const cases[] = {
      {dc->AddRecentUser(5, 70), 4294967301ull, 1, 5},
      {dc->AddRecentTgroup(0xFFFFFFFFu, 70), Key(2, 0xFFFFFFFFu), 2, 0xFFFFFFFFu},
      {dc->AddRecentOfficialAccount(0, 70), Key(3, 0), 3, 0},
      {dc->AddRecentNotify(70), 17179878711ull, 4, 9527},
  };
  for (const Case& c : cases) {
    // The kind is a uint8_t, which a stream prints as a character; the conversion to int makes the
    // message show a number.
    ASSERT_NE(c.record, nullptr) << "kind " << int{c.kind};
    EXPECT_EQ(c.record->GetRecentKey(), c.key);
    EXPECT_EQ(c.record->GetRecentKey(), c.key) << "the key is stable";
    EXPECT_EQ(c.record->GetRecentType(), c.kind);
    EXPECT_EQ(c.record->GetRecentID(), c.id);
    EXPECT_EQ(c.record->GetAccessValue(), 70u);
    EXPECT_FALSE(c.record->GetRecentMark());
    // The two look-ups take their arguments in opposite order: GetRecentAccess wants id then kind,
    // GetRecentAccessByType kind then id. Both are integers, so a swapped call still compiles.
    EXPECT_EQ(dc->GetRecentAccess(c.id, c.kind), c.record);
    EXPECT_EQ(dc->GetRecentAccessByType(c.kind, c.id), c.record);
  }
  EXPECT_EQ(dc->GetRecentAccessCount(), 4u);
}

TEST_F(RecentAccess, AddingAgainOnlyUpdatesTheAccessValue) {
  IRecentAccess* const user = dc->AddRecentUser(8, 1);
  IRecentAccess* const notify = dc->AddRecentNotify(1);
  // The mark is set between the two adds, so a second add that rebuilt or reset the record would
  // lose it.
  user->SetRecentMark(true);
  EXPECT_EQ(dc->AddRecentUser(8, 2), user);
  EXPECT_EQ(dc->AddRecentNotify(3), notify);
  EXPECT_EQ(user->GetAccessValue(), 2u);
  EXPECT_TRUE(user->GetRecentMark());
  EXPECT_EQ(notify->GetAccessValue(), 3u);
  EXPECT_EQ(dc->GetRecentAccessCount(), 2u);
}

TEST_F(RecentAccess, LookupsByKind) {
  // Three kinds share id 3, so a look-up that ignored the kind would return the wrong record.
  IRecentAccess* const user = dc->AddRecentUser(3, 0);
  IRecentAccess* const tgroup = dc->AddRecentTgroup(3, 0);
  IRecentAccess* const account = dc->AddRecentOfficialAccount(3, 0);
  IRecentAccess* const notify = dc->AddRecentNotify(0);
  EXPECT_EQ(dc->GetRecentUser(3), user);
  EXPECT_EQ(dc->GetRecentTgroup(3), tgroup);
  EXPECT_EQ(dc->GetRecentOfficialAccount(3), account);
  EXPECT_EQ(dc->GetRecentNotify(), notify);
  EXPECT_EQ(dc->GetRecentAccess(9527, 4), notify);
  EXPECT_EQ(dc->GetRecentAccessByType(4, 12345), notify) << "the notify entry ignores the id";
  // Kinds 0 and 5 lie just outside the valid 1 to 4. Id 3 exists under three kinds, so null here
  // comes from the kind and not from a missing id.
  EXPECT_EQ(dc->GetRecentAccessByType(0, 3), nullptr);
  EXPECT_EQ(dc->GetRecentAccessByType(5, 3), nullptr);
  EXPECT_EQ(dc->GetRecentAccess(3, 5), nullptr);
  EXPECT_EQ(dc->GetRecentUser(4), nullptr);
}

TEST_F(RecentAccess, ListsFollowKindThenId) {
  // The adds are deliberately out of order in both kind and id. User 0xFFFFFFFF and tgroup 3 sit
  // on either side of the border between two kinds, where an error in the range of one kind would
  // show first.
  dc->AddRecentUser(9, 0);
  dc->AddRecentNotify(0);
  dc->AddRecentTgroup(3, 0);
  dc->AddRecentOfficialAccount(1, 0);
  dc->AddRecentUser(2, 0);
  dc->AddRecentTgroup(0xFFFFFFFFu, 0);
  dc->AddRecentUser(0xFFFFFFFFu, 0);

  EXPECT_EQ(KeysOf(AllRecentAccess(), 10),
            (std::vector<uint64_t>{Key(1, 2), Key(1, 9), Key(1, 0xFFFFFFFFu), Key(2, 3), Key(2, 0xFFFFFFFFu), Key(3, 1), Key(4, 9527)}));
  // A short array receives the lowest keys, and the returned count is what was written, not the
  // size of the store.
  EXPECT_EQ(KeysOf(AllRecentAccess(), 2), (std::vector<uint64_t>{Key(1, 2), Key(1, 9)}));
  EXPECT_EQ(KeysOf(AllRecentUser(), 10), (std::vector<uint64_t>{Key(1, 2), Key(1, 9), Key(1, 0xFFFFFFFFu)}));
  EXPECT_EQ(KeysOf(AllRecentUser(), 1), (std::vector<uint64_t>{Key(1, 2)}));
  EXPECT_EQ(KeysOf(AllRecentTgroup(), 10), (std::vector<uint64_t>{Key(2, 3), Key(2, 0xFFFFFFFFu)}));
  EXPECT_EQ(KeysOf(AllRecentTgroup(), 0), (std::vector<uint64_t>{}));
  EXPECT_EQ(dc->GetRecentUserCount(), 3u);
  EXPECT_EQ(dc->GetRecentTgroupCount(), 2u);
  EXPECT_EQ(dc->GetRecentAccessCount(), 7u);
}

TEST_F(RecentAccess, NullArraysGiveNothing) {
  dc->AddRecentUser(1, 0);
  dc->AddRecentTgroup(1, 0);
  // Records exist and the capacity is 5, so the 0 can only come from the null array.
  EXPECT_EQ(dc->GetAllRecentAccess(nullptr, 5), 0u);
  EXPECT_EQ(dc->GetAllRecentUser(nullptr, 5), 0u);
  EXPECT_EQ(dc->GetAllRecentTgroup(nullptr, 5), 0u);
}

TEST_F(RecentAccess, RemovalTakesOnlyItsKind) {
  dc->AddRecentUser(3, 0);
  IRecentAccess* const tgroup = dc->AddRecentTgroup(3, 0);
  dc->RemoveRecentUser(3);
  // Removing the same user twice, or a tgroup that was never added, changes nothing. Tgroup 3
  // shares its id with the removed user and has to stay.
  dc->RemoveRecentUser(3);
  dc->RemoveRecentTgroup(4);
  EXPECT_EQ(dc->GetRecentUser(3), nullptr);
  EXPECT_EQ(dc->GetRecentTgroup(3), tgroup);
  EXPECT_EQ(dc->GetRecentUserCount(), 0u);
  dc->RemoveRecentTgroup(3);
  EXPECT_EQ(dc->GetRecentAccessCount(), 0u);
  EXPECT_NE(dc->AddRecentUser(3, 0), nullptr) << "a removed entry can be added again";
}

TEST_F(RecentAccess, MarkIsSetByKindAndId) {
  IRecentAccess* const account = dc->AddRecentOfficialAccount(6, 0);
  IRecentAccess* const notify = dc->AddRecentNotify(0);
  EXPECT_EQ(dc->SetRecentAccessMark(3, 6, true), 0u);
  EXPECT_TRUE(account->GetRecentMark());
  // The notify record carries id 9527, yet id 0 reaches it: for kind 4 the id is ignored here as
  // well.
  EXPECT_EQ(dc->SetRecentAccessMark(4, 0, true), 0u);
  EXPECT_TRUE(notify->GetRecentMark());
  EXPECT_EQ(dc->SetRecentAccessMark(3, 6, false), 0u);
  EXPECT_FALSE(account->GetRecentMark());
  // Absent records and unknown kinds: nothing to mark, still 0.
  EXPECT_EQ(dc->SetRecentAccessMark(1, 6, true), 0u);
  EXPECT_EQ(dc->SetRecentAccessMark(9, 6, true), 0u);
  // Marking an absent user must not create one.
  EXPECT_EQ(dc->GetRecentUser(6), nullptr);
  EXPECT_TRUE(notify->GetRecentMark());
  EXPECT_FALSE(account->GetRecentMark());
}

TEST_F(RecentAccess, ClearAllDataEmptiesTheList) {
  dc->AddRecentUser(1, 0);
  dc->AddRecentOfficialAccount(1, 0);
  dc->AddRecentNotify(0);
  dc->ClearAllData();
  EXPECT_EQ(dc->GetRecentAccessCount(), 0u);
  EXPECT_EQ(dc->GetRecentNotify(), nullptr);
  // The record made after the clear has its own access value and no mark, so nothing is carried
  // over from the one before.
  IRecentAccess* const notify = dc->AddRecentNotify(4);
  ASSERT_NE(notify, nullptr);
  EXPECT_EQ(notify->GetAccessValue(), 4u);
  EXPECT_FALSE(notify->GetRecentMark());
}

// A conversation partner needs a user record: a new recent user who is no
// contact becomes a stranger; an existing friend stays where they are.
TEST_F(RecentAccess, RecentUsersHaveUserRecords) {
  ASSERT_NE(dc->AddRecentUser(40, 1), nullptr);
  IFriendUser* const stranger = dc->GetFriend(40);
  ASSERT_NE(stranger, nullptr);
  // 0xFFFFFFFF is the group id a stranger carries.
  EXPECT_EQ(stranger->GetGroupID(), 0xFFFFFFFFu);
  EXPECT_TRUE(dc->IsStrangerFriend(40));

  stranger->SetGroupID(3);  // the host moved them into a group meanwhile
  dc->AddRecentUser(40, 2);
  EXPECT_EQ(dc->GetFriend(40), stranger);
  EXPECT_EQ(stranger->GetGroupID(), 3u) << "a known recent user is not made a stranger again";

  // The first argument is the group and the second the user id. Group 5 must still be there after
  // user 41 becomes a recent contact.
  IFriendUser* const friend_user = dc->AddFriend(5, 41);
  ASSERT_NE(friend_user, nullptr);
  dc->AddRecentUser(41, 1);
  EXPECT_EQ(dc->GetFriend(41), friend_user);
  EXPECT_EQ(friend_user->GetGroupID(), 5u);
  EXPECT_EQ(dc->GetAllFriendCount(true), 2u);
}

TEST_F(RecentAccess, RecentTgroupsHaveProfiles) {
  ASSERT_NE(dc->AddRecentTgroup(2, 1), nullptr);
  // Passing false looks up without creating, so a profile found here was made by AddRecentTgroup.
  ITgroupSimpleInfo* const profile = dc->GetTgroupSimpleInfo(2, false);
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->GetTgroupID(), 2u);
  EXPECT_EQ(dc->AddRecentTgroup(2, 2)->GetAccessValue(), 2u);
  EXPECT_EQ(dc->GetTgroupSimpleInfo(2, false), profile) << "an existing profile is kept";
  // The recent record stays while its profile goes. The next add finds the record already known
  // and still has to make the missing profile, so that step cannot depend on the record being new.
  dc->RemoveTgroupSimpleInfo(2);
  dc->AddRecentTgroup(2, 3);
  EXPECT_NE(dc->GetTgroupSimpleInfo(2, false), nullptr) << "made again for a known recent tgroup";
  EXPECT_EQ(dc->GetTgroupSimpleInfoCount(), 1u);
}

}  // namespace
