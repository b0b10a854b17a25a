// The data center's group-profile and channel stores.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/host_fixture.h"

namespace {

// Drives the profile and channel stores through `dc`: creation, ordered listing, removal and the
// questions asked over all channels. Both stores list in ascending id whatever the order of the
// adds, and the same order decides which channel answers first and whose roster names a stranger.
// Channels keep state of their own, so the tests change a channel through its pointer and then ask
// the data center again. Removing channels also touches stored tgroup messages, and that differs
// between removing one and removing all.
class Tgroups : public dctest::HostTest {};

TEST_F(Tgroups, ProfileIsCreatedOnlyWhenAskedAndKeepsItsId) {
  // With false a missing profile is reported as null, and the count of 0 shows that the look-up
  // did not add one.
  EXPECT_EQ(dc->GetTgroupSimpleInfo(7, false), nullptr);
  EXPECT_EQ(dc->GetTgroupSimpleInfoCount(), 0u);
  ITgroupSimpleInfo* info = dc->GetTgroupSimpleInfo(7, true);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->GetTgroupID(), 7u);
  EXPECT_EQ(dc->GetTgroupSimpleInfo(7, true), info);
  EXPECT_EQ(dc->GetTgroupSimpleInfo(7, false), info);
  EXPECT_EQ(dc->AddTgroupSimpleInfo(7), info);
  EXPECT_EQ(dc->GetTgroupSimpleInfoCount(), 1u);
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(Tgroups, ProfilesListInAscendingIdAndGoOnRemoval) {
  for (uint32_t id : {30u, 10u, 20u}) dc->AddTgroupSimpleInfo(id);
  ITgroupSimpleInfo* infos[3] = {};
  EXPECT_EQ(dc->GetAllTgroupSimpleInfo(nullptr, 3), 0u);
  EXPECT_EQ(dc->GetAllTgroupSimpleInfo(infos, 0), 0u);
  // Capacity 2 takes the two lowest of 10, 20 and 30; the third slot must still be null, since
  // nothing may be written past the capacity.
  ASSERT_EQ(dc->GetAllTgroupSimpleInfo(infos, 2), 2u);
  EXPECT_EQ(infos[0]->GetTgroupID(), 10u);
  EXPECT_EQ(infos[1]->GetTgroupID(), 20u);
  EXPECT_EQ(infos[2], nullptr);
  EXPECT_EQ(dc->GetAllTgroupSimpleInfo(infos, 3), 3u);

  dc->RemoveTgroupSimpleInfo(20);
  dc->RemoveTgroupSimpleInfo(99);
  EXPECT_EQ(dc->GetTgroupSimpleInfo(20, false), nullptr);
  EXPECT_EQ(dc->GetTgroupSimpleInfoCount(), 2u);
  dc->RemoveAllTgroupSimpleInfo();
  EXPECT_EQ(dc->GetTgroupSimpleInfoCount(), 0u);
}

TEST_F(Tgroups, ResetAllHistoryGetFlagClearsEveryProfile) {
  for (uint32_t id : {1u, 2u}) dc->AddTgroupSimpleInfo(id)->SetHistoryGetFlag(true);
  dc->ResetAllHistoryGetFlag();
  EXPECT_FALSE(dc->GetTgroupSimpleInfo(1, false)->GetHistoryGetFlag());
  EXPECT_FALSE(dc->GetTgroupSimpleInfo(2, false)->GetHistoryGetFlag());
}

TEST_F(Tgroups, ChannelIsFoundOrCreatedPerTgroup) {
  EXPECT_EQ(dc->GetTgroupChannel(4), nullptr);
  ITgroupChannel* channel = dc->AddTgroupChannel(4);
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->GetTgroupID(), 4u);
  channel->SetTgroupName("Chemistry");
  EXPECT_EQ(dc->AddTgroupChannel(4), channel);
  EXPECT_STREQ(dc->GetTgroupChannel(4)->GetTgroupName(), "Chemistry");
  EXPECT_EQ(dc->GetTgroupChannelCount(), 1u);
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(Tgroups, NewChannelTakesTheSignedInIdOfItsMoment) {
  // A channel copies the signed-in id when it is made. Changing the user from 500 to 600 affects
  // the next channel, not the first one.
  dc->GetMyselfUser()->SetUserID(500);
  ITgroupChannel* first = dc->AddTgroupChannel(1);
  dc->GetMyselfUser()->SetUserID(600);
  ITgroupChannel* second = dc->AddTgroupChannel(2);
  EXPECT_EQ(first->GetMyselfID(), 500u);
  EXPECT_EQ(second->GetMyselfID(), 600u);
}

TEST_F(Tgroups, ChannelIdsListInAscendingOrder) {
  for (uint32_t id : {30u, 10u, 20u}) dc->AddTgroupChannel(id);
  uint32_t ids[3] = {};
  EXPECT_EQ(dc->GetAllTgroupChannelId(nullptr, 3), 0u);
  EXPECT_EQ(dc->GetAllTgroupChannelId(ids, 0), 0u);
  ASSERT_EQ(dc->GetAllTgroupChannelId(ids, 2), 2u);
  EXPECT_EQ(ids[0], 10u);
  EXPECT_EQ(ids[1], 20u);
  // The slot past the capacity keeps its initial 0.
  EXPECT_EQ(ids[2], 0u);
  EXPECT_EQ(dc->GetAllTgroupChannelId(ids, 5), 3u);
  EXPECT_EQ(ids[2], 30u);
}

TEST_F(Tgroups, ScansAnswerOverAllChannels) {
  EXPECT_FALSE(dc->IsExistActivityTgroupChannel());
  EXPECT_FALSE(dc->IsExistLiveTgroupChannel());
  EXPECT_EQ(dc->GetFirstActivityTgroupChannel(), nullptr);

  ITgroupChannel* watched = dc->AddTgroupChannel(30);  // watching is 1 on a new channel
  ITgroupChannel* active = dc->AddTgroupChannel(20);
  active->SetActivity(1);
  active->SetWatching(0);
  EXPECT_TRUE(dc->IsExistActivityTgroupChannel());
  // One in an activity but not watched, one watched but not in one.
  EXPECT_FALSE(dc->IsExistWatchingActivityTgroupChannel());
  // Now one channel, 30, is both watched and in an activity; the question needs both on the same
  // channel.
  watched->SetActivity(2);
  EXPECT_TRUE(dc->IsExistWatchingActivityTgroupChannel());

  ITgroupChannel* lowest = dc->AddTgroupChannel(10);
  // Channel 10 has the lowest id but no activity yet, so 20 is still the answer. Once 10 has one,
  // it takes over although it was added last.
  EXPECT_EQ(dc->GetFirstActivityTgroupChannel(), active);
  lowest->SetActivity(1);
  EXPECT_EQ(dc->GetFirstActivityTgroupChannel(), lowest);

  EXPECT_FALSE(dc->IsExistLiveTgroupChannel());
  watched->SetLive(1);
  EXPECT_TRUE(dc->IsExistLiveTgroupChannel());
  // Nobody lectures yet.
  dc->GetMyselfUser()->SetUserID(9);
  // Signing in as 9 does not make any channel a match: each compares its own id with its own
  // lecturer, and neither has been set to 9.
  EXPECT_FALSE(dc->IsExistMyselfLectureTgroupChannel());
  // The channels took their own ids when created (0 here); one of them now
  // knows the signed-in user and has that user at the desk.
  watched->GetMyself()->SetUserID(9);
  watched->GetLecturer()->SetUserID(9);
  EXPECT_TRUE(dc->IsExistMyselfLectureTgroupChannel());
}

// The answers follow the channels out of the store and through the resets
// that clear what they ask about; the lecture question writes one line for
// each channel without a signed-in id that comes before the first lectured
// one, as a walk in ascending id would.
TEST_F(Tgroups, ScansFollowRemovalResetsAndWriteTheWalksLines) {
  for (uint32_t id : {10u, 20u, 30u, 40u}) dc->AddTgroupChannel(id);  // own ids 0
  ITgroupChannel* lectured = dc->GetTgroupChannel(30);
  lectured->GetMyself()->SetUserID(5);
  lectured->GetLecturer()->SetUserID(5);
  lectured->SetActivity(1);
  lectured->SetLive(1);
  // Dropping the earlier lines leaves just those the next question writes. Channels 10 and 20 have
  // no own id and write one each, 30 answers yes, and 40 is not reached.
  trace.clear();
  EXPECT_TRUE(dc->IsExistMyselfLectureTgroupChannel());
  EXPECT_EQ(trace.lines().size(), 2u);  // channels 10 and 20
  EXPECT_EQ(trace.lines()[0].text, "qz::CTgroupChannel::IsMyselfLecturer myself userid is zero.");

  // Without a lecturer in 30 there is no match to stop at, so 40 writes its line too. Channel 30
  // has an own id and writes none, which gives 3.
  lectured->GetLecturer()->Reset();
  trace.clear();
  EXPECT_FALSE(dc->IsExistMyselfLectureTgroupChannel());
  EXPECT_EQ(trace.lines().size(), 3u);  // every channel without an id
  lectured->GetLecturer()->SetUserID(5);
  // The lecturer is 5 again, but this bit clears the channel's own id, so the two no longer agree.
  lectured->Reset(0x2);  // the own record, id included
  EXPECT_FALSE(dc->IsExistMyselfLectureTgroupChannel());

  // The activity set earlier has outlasted the reset of the own record.
  EXPECT_EQ(dc->GetFirstActivityTgroupChannel(), lectured);
  // This bit clears the activity and the live state together.
  lectured->Reset(0x10);
  EXPECT_FALSE(dc->IsExistActivityTgroupChannel());
  EXPECT_FALSE(dc->IsExistLiveTgroupChannel());
  // The activity is set again so that the removal, and not the reset before it, is what changes
  // the answer. The same is done with channel 40 ahead of RemoveAllTgroupChannel.
  lectured->SetActivity(1);
  dc->RemoveTgroupChannel(30);
  EXPECT_FALSE(dc->IsExistActivityTgroupChannel());
  EXPECT_EQ(dc->GetFirstActivityTgroupChannel(), nullptr);
  dc->GetTgroupChannel(40)->SetActivity(1);
  dc->RemoveAllTgroupChannel();
  EXPECT_FALSE(dc->IsExistActivityTgroupChannel());
}

TEST_F(Tgroups, RemovingChannelsDestroysThem) {
  // Each channel gets a user first, so removal has a filled roster to deal with.
  for (uint32_t id : {1u, 2u, 3u}) dc->AddTgroupChannel(id)->AddChannelUser(id);
  dc->RemoveTgroupChannel(2);
  dc->RemoveTgroupChannel(99);
  EXPECT_EQ(dc->GetTgroupChannel(2), nullptr);
  EXPECT_EQ(dc->GetTgroupChannelCount(), 2u);
  dc->RemoveAllTgroupChannel();
  EXPECT_EQ(dc->GetTgroupChannelCount(), 0u);
  EXPECT_EQ(dc->GetTgroupChannel(1), nullptr);
}

TEST_F(Tgroups, RemovingAChannelDropsOnlyItsRoomKindsOfHistory) {
  ITgroupMsg* kept = dc->AddTgroupMsg(5, dc->MakeTgroupMsgKey(5, 1));
  ASSERT_NE(kept, nullptr);
  // Messages 2 and 3 carry content kinds 119 and 120, which go when the single channel is removed;
  // message 1 gets kind 1, which stays.
  dc->AddTgroupMsg(5, dc->MakeTgroupMsgKey(5, 2))->SetContentKind(119);
  dc->AddTgroupMsg(5, dc->MakeTgroupMsgKey(5, 3))->SetContentKind(120);
  kept->SetContentKind(1);
  dc->AddTgroupChannel(5);
  // Removing all channels leaves the history alone: message 2 is still found. The channel is then
  // added again so that the single removal has one to act on.
  dc->RemoveAllTgroupChannel();
  EXPECT_NE(dc->GetTgroupMsg(5, dc->MakeTgroupMsgKey(5, 2)), nullptr);
  dc->AddTgroupChannel(5);
  dc->RemoveTgroupChannel(5);
  EXPECT_EQ(dc->GetTgroupMsg(5, dc->MakeTgroupMsgKey(5, 1)), kept);
  EXPECT_EQ(dc->GetTgroupMsg(5, dc->MakeTgroupMsgKey(5, 2)), nullptr);
  EXPECT_EQ(dc->GetTgroupMsg(5, dc->MakeTgroupMsgKey(5, 3)), nullptr);
}

TEST_F(Tgroups, ClearAllDataEmptiesProfilesAndChannels) {
  dc->AddTgroupSimpleInfo(1);
  dc->AddTgroupChannel(1)->PushBackRoomMessage(3);
  dc->ClearAllData();
  EXPECT_EQ(dc->GetTgroupSimpleInfoCount(), 0u);
  EXPECT_EQ(dc->GetTgroupChannelCount(), 0u);
  EXPECT_NE(dc->AddTgroupChannel(1), nullptr);
  // The new channel has the same id as the cleared one, and its count of 0 shows that the earlier
  // room message did not come back with it.
  EXPECT_EQ(dc->GetTgroupChannel(1)->GetRoomMessageCount(), 0u);
}

// A user known only from a classroom becomes a stranger with the names the
// first channel in tgroup order knows.
TEST_F(Tgroups, StrangerIsBuiltFromTheFirstRosterThatHasTheUser) {
  // Channel 20 is made before channel 10, so creation order and id order disagree and "Nick" can
  // only win by id.
  ITgroupUser* later = dc->AddTgroupChannel(20)->AddChannelUser(77);
  later->SetUserNickname("Later");
  ITgroupUser* first = dc->AddTgroupChannel(10)->AddChannelUser(77);
  first->SetUserNickname("Nick");
  first->SetUserAccount("nick01");
  first->SetUserFlagC(2);
  // Channel 5 has the lowest id but no user 77, so the search has to pass over it and go on to 10.
  dc->AddTgroupChannel(5);
  IFriendUser* stranger = dc->CheckAndCreateStrangerFriend(77);
  ASSERT_NE(stranger, nullptr);
  EXPECT_TRUE(dc->IsStrangerFriend(77));
  EXPECT_STREQ(stranger->GetUserNickname(), "Nick");
  EXPECT_STREQ(stranger->GetUserAccount(), "nick01");
  // The stranger's status comes from the roster entry's SetUserFlagC value.
  EXPECT_EQ(stranger->GetUserStatus(), 2);
  // A user in no roster falls through to the id itself.
  IFriendUser* unknown = dc->CheckAndCreateStrangerFriend(78);
  ASSERT_NE(unknown, nullptr);
  // With no roster to take a name from, the nickname is the id in decimal.
  EXPECT_STREQ(unknown->GetUserNickname(), "78");
}

// The rosters change under the look-up: each step leaves the user in other
// rosters (or none), and a stranger made after it must carry the names of
// the first channel by tgroup id that still holds him. A stranger stays
// once made, so each step is replayed on a data center of its own.
TEST_F(Tgroups, StrangerFollowsTheRostersAsTheyChange) {
  const auto fill = [](IDataCenter* d) {
    for (uint32_t tgroup : {30u, 10u, 20u, 40u}) {
      d->AddTgroupChannel(tgroup)->AddChannelUser(77)->SetUserNickname(std::to_string(tgroup).c_str());
    }
    // Renaming the record leaves it filed under the id it was added with.
    d->GetTgroupChannel(40)->GetChannelUser(77)->SetUserID(78);
  };
  struct Step {
    const char* what;
    void (*change)(IDataCenter*);
    const char* nickname;
  };
  const Step steps[] = {
      {"as filled", [](IDataCenter*) {}, "10"},
      {"removed from the first", [](IDataCenter* d) { d->GetTgroupChannel(10)->RemoveChannelUser(77); }, "20"},
      {"roster reset", [](IDataCenter* d) { d->GetTgroupChannel(20)->Reset(0x80); }, "30"},
      {"channel removed", [](IDataCenter* d) { d->RemoveTgroupChannel(30); }, "40"},
      {"added again, in front",
       [](IDataCenter* d) { d->GetTgroupChannel(10)->AddChannelUser(77)->SetUserNickname("again"); }, "again"},
      {"every roster emptied",
       [](IDataCenter* d) {
         d->GetTgroupChannel(10)->RemoveAllChannelUsers();
         d->GetTgroupChannel(40)->RemoveAllChannelUsers();
       },
       "77"},
      {"every channel gone, then one",
       [](IDataCenter* d) {
         d->RemoveAllTgroupChannel();
         d->AddTgroupChannel(3)->AddChannelUser(77)->SetUserNickname("3");
       },
       "3"},
  };
  for (std::size_t last = 0; last < sizeof steps / sizeof steps[0]; ++last) {
    SCOPED_TRACE(steps[last].what);
    IDataCenter* d = dctest::SharedLibrary().CreateDataCenter();
    ASSERT_NE(d, nullptr);
    fill(d);
    for (std::size_t i = 0; i <= last; ++i) steps[i].change(d);
    IFriendUser* stranger = d->CheckAndCreateStrangerFriend(77);
    ASSERT_NE(stranger, nullptr);
    EXPECT_STREQ(stranger->GetUserNickname(), steps[last].nickname);
    IFriendUser* renamed = d->CheckAndCreateStrangerFriend(78);
    ASSERT_NE(renamed, nullptr);
    EXPECT_STREQ(renamed->GetUserNickname(), "78");
    EXPECT_EQ(d->Release(), 0u);
  }
}

}  // namespace
