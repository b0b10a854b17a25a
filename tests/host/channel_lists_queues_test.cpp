// The hand-up, mic, double-video and invitation lists as a host reaches them
// through the channel, and the video window layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/host/channel_support.h"

namespace {

using ChannelQueues = dctest::ChannelTest;

// Callers may keep a list pointer, because asking the same channel again returns the same object.
TEST_F(ChannelQueues, ListsAreEmbeddedAndStable) {
  ITGroupHandupList* hands = channel->GetHandupList();
  ASSERT_NE(hands, nullptr);
  EXPECT_EQ(channel->GetHandupList(), hands);
  EXPECT_EQ(hands->GetHandupValue(), 30u);
  ITGroupMicList* mic = channel->GetMicList();
  ASSERT_NE(mic, nullptr);
  EXPECT_EQ(mic->GetMicValue(), 10u);
  EXPECT_NE(channel->GetDoubleVideoUserList(), nullptr);
  EXPECT_NE(channel->GetInvitedVideoUserList(), nullptr);
  EXPECT_NE(channel->GetInvitedMicUserList(), nullptr);
  // A second channel has lists of its own.
  ITgroupChannel* other = dc->AddTgroupChannel(78);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other->GetHandupList(), hands);
  EXPECT_NE(other->GetMicList(), mic);
}

TEST_F(ChannelQueues, RaisedHandsKeepTheirOrderAndRecords) {
  ITGroupHandupList* hands = channel->GetHandupList();
  // Adding 4 a second time moves it to the back instead of duplicating it: 4, then 4 7, then 7 4.
  // That gives index 1 for user 4 and a count of 2.
  for (uint32_t id : {4u, 7u, 4u}) hands->AddToHandupOrder(id);
  // The order and the user records are kept separately; being in the order does not create a
  // record.
  ITgroupHandupListUser* four = hands->AddHandupUser(4);
  ASSERT_NE(four, nullptr);
  four->SetUserNickname("Four");
  EXPECT_EQ(hands->GetHandupOrderIndex(4), 1);
  EXPECT_EQ(hands->GetHandupOrderIndex(9), -1);

  ITgroupHandupListUser* users[4] = {};
  // The result counts places in the order, including those without a record. User 7 has none, so
  // slot 0 is null and callers must check each entry.
  ASSERT_EQ(hands->GetHandupUsersInOrder(users, 4), 2u);
  EXPECT_EQ(users[0], nullptr);
  EXPECT_STREQ(users[1]->GetUserNickname(), "Four");
  EXPECT_EQ(users[1]->GetHandFlag(), 1);

  // Takes 4 out of both the records and the order, leaving 7 as the one remaining entry.
  hands->RemoveHandup(4);
  EXPECT_EQ(hands->GetHandupUser(4), nullptr);
  EXPECT_EQ(hands->GetHandupOrderCount(), 1u);
}

TEST_F(ChannelQueues, MicOrderAnswersTheChannelsMicTest) {
  ITGroupMicList* mic = channel->GetMicList();
  for (uint32_t id : {5u, 6u, 7u}) ASSERT_NE(mic->AddMicOrder(id), nullptr);
  // Turns 5 6 7 into 7 5 6, which puts user 6 at index 2 and user 5 at index 1.
  mic->MoveMicOrderToFront(7);
  EXPECT_EQ(mic->GetFirstMicOrderUserID(), 7u);
  EXPECT_EQ(mic->GetMicOrderIndex(6), 2);
  EXPECT_TRUE(channel->IsUserInMicOrder(6));
  EXPECT_FALSE(channel->IsUserInMicOrder(8));

  ITgroupMicListUser* five = mic->AddMicUser(5);
  ASSERT_NE(five, nullptr);
  five->SetUserRole(2);
  EXPECT_EQ(five->GetMicFlag(), 1);
  // The role is read from the user record, so of the three users in the order only 5, the one
  // given a record, counts for role 2.
  EXPECT_EQ(mic->GetMicOrderRoleCount(2), 1u);
  EXPECT_EQ(mic->GetMicUserAt(1), five);
  // The order has three entries, so index 3 is just past the end and gives null.
  EXPECT_EQ(mic->GetMicUserAt(3), nullptr);

  mic->RemoveMic(7);
  EXPECT_FALSE(channel->IsUserInMicOrder(7));
}

// GetVideoUserIndex and GetVideoUserIDs follow different orders. The index puts the lecturer at 0,
// while the ID list keeps the order of the videos: with lecturer 12 among 11 12 13, user 12 has
// index 0 but stays second in the list.
TEST_F(ChannelQueues, VideoWindowsPutTheLecturerFirst) {
  struct Case {
    const char* name;
    uint32_t lecturer;
    uint8_t vs_state;
    uint32_t vs_user;
    std::vector<uint32_t> videos;
    std::vector<uint32_t> mic;
    std::vector<std::pair<uint32_t, uint32_t>> index_of;
    std::vector<uint32_t> ids;
  };
  // A lecturer who is only on the mic shifts the others by one without joining the ID list or the
  // count. An unknown user such as 99 gets 0, or 1 after that shift, and both are also real
  // positions, so an index doesn't prove that a user is shown.
  const Case cases[] = {
      {"no lecturer, no VS", 0, 0, 0, {11, 12}, {}, {{11, 0}, {12, 1}, {99, 0}}, {11, 12}},
      {"lecturer among the videos", 12, 0, 0, {11, 12, 13}, {}, {{12, 0}, {11, 1}, {13, 2}}, {11, 12, 13}},
      {"lecturer on the mic only", 20, 0, 0, {11, 12}, {20}, {{20, 0}, {11, 1}, {12, 2}, {99, 1}}, {11, 12}},
      {"VS holder shown first", 0, 1, 30, {11, 12}, {}, {{30, 0}, {11, 1}, {12, 2}}, {30, 11, 12}},
      {"any non-zero VS state shows the holder", 0, 0x80, 30, {11}, {}, {{30, 0}, {11, 1}}, {30, 11}},
      {"lecturer pulled before the VS holder", 12, 1, 30, {11, 12}, {12}, {{30, 1}, {11, 2}}, {30, 11, 12}},
  };
  for (const Case& c : cases) {
    // The distance from the start of the array is the case number, so the rooms get IDs 1000 to
    // 1005 and share no state.
    ITgroupChannel* room = dc->AddTgroupChannel(1000 + static_cast<uint32_t>(&c - cases));
    ASSERT_NE(room, nullptr);
    room->GetLecturer()->SetUserID(c.lecturer);
    room->SetVSState(c.vs_state);
    room->GetVSUser()->SetUserID(c.vs_user);
    for (uint32_t id : c.videos) ASSERT_NE(room->GetDoubleVideoUserList()->AddDoubleVideoUser(id), nullptr);
    for (uint32_t id : c.mic) room->GetMicList()->AddMicOrder(id);

    for (const auto& expected : c.index_of) {
      EXPECT_EQ(room->GetVideoUserIndex(expected.first), expected.second) << c.name << ", user " << expected.first;
    }
    EXPECT_EQ(room->GetVideoUserCount(), c.ids.size()) << c.name;
    // Two spare slots let a surplus ID show up as a mismatch. For 30 11 12 the buffer has five
    // slots, three are reported as written, and the resize below cuts off the 0xDEAD filler.
    std::vector<uint32_t> ids(c.ids.size() + 2, 0xDEAD);
    ids.resize(room->GetVideoUserIDs(ids.data(), static_cast<uint32_t>(ids.size())));
    EXPECT_EQ(ids, c.ids) << c.name;
  }
  // A null buffer is accepted even with a capacity of 4 and yields zero IDs.
  EXPECT_EQ(channel->GetVideoUserIDs(nullptr, 4), 0u);
}

TEST_F(ChannelQueues, InvitationsHoldOneRecordPerUser) {
  ITgroupInvitedMicUserList* mic = channel->GetInvitedMicUserList();
  ITgroupInvitedMicUser* four = mic->AddInvitedMicUser(4);
  ASSERT_NE(four, nullptr);
  // A second invitation for the same user returns the existing record, so pointers already held
  // stay valid and the count stays at 1.
  EXPECT_EQ(mic->AddInvitedMicUser(4), four);
  EXPECT_EQ(mic->GetInvitedMicUserCount(), 1u);

  ITgroupInvitedVideoUserList* video = channel->GetInvitedVideoUserList();
  video->AddInvitedVideoUser(5);
  video->AddInvitedVideoUser(6);
  EXPECT_EQ(video->GetInvitedVideoUserAt(1)->GetUserID(), 6u);
  EXPECT_EQ(video->GetInvitedVideoUserAt(2), nullptr);

  ITgroupDoubleVideoUserList* videos = channel->GetDoubleVideoUserList();
  ITgroupDoubleVideoUser* eleven = videos->AddDoubleVideoUser(11);
  ASSERT_NE(eleven, nullptr);
  eleven->SetVideoValue(3);
  EXPECT_EQ(videos->GetDoubleVideoUser(11)->GetVideoValue(), 3u);
  // The count is one past the last index, so it must give null.
  EXPECT_EQ(videos->GetDoubleVideoUserAt(videos->GetDoubleVideoUserCount()), nullptr);
  // Double-video and invited records ignore a null nickname silently.
  eleven->SetUserNickname("Eleven");
  eleven->SetUserNickname(nullptr);
  // The own record reports a null nickname in the trace; this one must not, which the empty trace
  // below confirms.
  four->SetUserNickname(nullptr);
  EXPECT_STREQ(eleven->GetUserNickname(), "Eleven");
  EXPECT_TRUE(trace.lines().empty());
}

}  // namespace
