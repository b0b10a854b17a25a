// The double-video and invitation lists, and the video window layout the
// channel derives from the double-video list, the VS holder, the lecturer
// and the mic order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "channel/mic_list.h"
#include "channel/video_lists.h"

namespace {

// The inputs the window layout depends on. An id of 0 for the lecturer or the VS user is an
// ordinary number to this code, as the cases below show.
struct Layout {
  uint32_t lecturer;
  bool vs_shown;
  uint32_t vs_user;
  std::vector<uint32_t> videos;
  std::vector<uint32_t> mic;
};

// Builds real lists from a layout, so each case goes through the same add methods that the channel
// lists offer. It keeps its own copy of the layout, which lets a test pass a temporary.
struct Windows {
  explicit Windows(const Layout& layout) : layout(layout) {
    for (uint32_t id : layout.videos) videos.AddDoubleVideoUser(id);
    for (uint32_t id : layout.mic) mic.AddMicOrder(id);
  }
  uint32_t Index(uint32_t userId) {
    return videos.GetVideoWindowIndex(userId, layout.lecturer, layout.vs_shown, layout.vs_user, mic);
  }
  std::vector<uint32_t> IDs() {
    // Two slots more than the reported count, filled with a marker, so that ids written beyond the
    // count would show up in the comparison.
    std::vector<uint32_t> ids(videos.GetVideoWindowCount(layout.vs_shown) + 2, 0xDEAD);
    ids.resize(videos.GetVideoWindowIDs(layout.vs_shown, layout.vs_user, ids.data(), static_cast<uint32_t>(ids.size())));
    return ids;
  }

  Layout layout;
  qz::CTgroupDoubleVideoUserList videos;
  qz::CTgroupChannelMicList mic;
};

// One layout with both answers expected from it: the index per user and the id list. They are
// stated separately because the lecturer rules affect the indexes but not the order of the ids.
struct IndexCase {
  const char* name;
  Layout layout;
  std::vector<std::pair<uint32_t, uint32_t>> index_of;  // user id -> window
  std::vector<uint32_t> ids;                           // GetVideoWindowIDs
};

TEST(VideoWindows, IndexesAndIDsFollowTheLecturerRules) {
  // Take lecturer 12, VS holder 30 and videos 11, 12. The ids are 30, 11, 12, but for the indexes
  // 12 moves to the front, giving 12, 30, 11. When lecturer 20 is just on the mic, all other
  // indexes grow by one, so even the unknown user 99 gets 1 instead of 0.
  const IndexCase cases[] = {
      {"no lecturer, no VS", {0, false, 0, {11, 12}, {}}, {{11, 0}, {12, 1}}, {11, 12}},
      {"lecturer among the videos goes first in the index only",
       {12, false, 0, {11, 12, 13}, {}},
       {{12, 0}, {11, 1}, {13, 2}},
       {11, 12, 13}},
      {"lecturer on the mic without video shifts everyone back",
       {20, false, 0, {11, 12}, {20}},
       {{20, 0}, {11, 1}, {12, 2}},
       {11, 12}},
      {"lecturer on the mic and among the videos is not counted twice",
       {12, false, 0, {11, 12}, {12}},
       {{12, 0}, {11, 1}},
       {11, 12}},
      {"VS holder takes the first window",
       {0, true, 30, {11, 12}, {}},
       {{30, 0}, {11, 1}, {12, 2}},
       {30, 11, 12}},
      {"the lecturer as VS holder stays first, no shift for the mic",
       {30, true, 30, {11}, {30}},
       {{30, 0}, {11, 1}},
       {30, 11}},
      {"lecturer among the videos goes before the VS holder",
       {12, true, 30, {11, 12}, {}},
       {{12, 0}, {30, 1}, {11, 2}},
       {30, 11, 12}},
      {"a VS state of 0 hides the holder",
       {0, false, 30, {11}, {}},
       {{30, 0}, {11, 0}},
       {11}},
      {"an id nowhere is 0", {0, false, 0, {11}, {}}, {{99, 0}}, {11}},
      {"an id nowhere is 1 when the lecturer is only on the mic", {20, false, 0, {11}, {20}}, {{99, 1}}, {11}},
      {"no lecturer, but a mic entry for user 0 counts as him",
       {0, false, 0, {11}, {0}},
       {{11, 1}},
       {11}},
  };
  for (const IndexCase& c : cases) {
    Windows windows(c.layout);
    for (const auto& expected : c.index_of) {
      EXPECT_EQ(windows.Index(expected.first), expected.second) << c.name << ", user " << expected.first;
    }
    EXPECT_EQ(windows.IDs(), c.ids) << c.name;
    // The count covers the videos and a shown VS holder, but not the shift for a lecturer on the
    // mic. With lecturer 20 and videos 11, 12 it is 2, while user 12 has index 2.
    EXPECT_EQ(windows.videos.GetVideoWindowCount(c.layout.vs_shown), c.ids.size()) << c.name;
  }
}

// The layout rules as they are told: build the sequence, pulling each
// lecturer entry of the double-video list to the front as it is placed.
uint32_t IndexByTheRules(const Layout& layout, uint32_t userId) {
  // The lecturer gets 0 before anything is searched, even if he appears in none of the lists.
  if (userId == layout.lecturer) return 0;
  std::vector<uint32_t> s;
  bool placed = false;
  if (layout.vs_shown) {
    s.push_back(layout.vs_user);
    // A VS holder who is the lecturer already has the first window, so the mic must not add a
    // shift for him.
    placed = layout.vs_user == layout.lecturer;
  }
  for (uint32_t id : layout.videos) {
    s.push_back(id);
    if (id == layout.lecturer) {
      // Moves the entry just appended to the front and pushes the others back by one: 30, 11, 12
      // becomes 12, 30, 11.
      std::rotate(s.begin(), s.end() - 1, s.end());
      placed = true;
    }
  }
  const auto it = std::find(s.begin(), s.end(), userId);
  // A user who is not found gets 0, the same number as the first window, so the index alone does
  // not prove that he has one.
  uint32_t index = it == s.end() ? 0 : static_cast<uint32_t>(it - s.begin());
  if (!placed && std::find(layout.mic.begin(), layout.mic.end(), layout.lecturer) != layout.mic.end()) ++index;
  return index;
}

TEST(VideoWindows, IndexAgreesWithTheSequenceBuiltStepByStep) {
  // The fixed seed gives the same rounds on every run, so a failing round number can be
  // reproduced.
  std::mt19937 random(7);
  auto id = [&] { return static_cast<uint32_t>(random() % 6); };  // small ids collide often
  for (int round = 0; round < 2000; ++round) {
    // Braced initialisers are evaluated from left to right, which keeps the order of the random
    // draws well defined.
    Layout layout{id(), random() % 2 == 0, id(), {}, {}};
    const uint32_t video_count = random() % 5;
    for (uint32_t i = 0; i < video_count; ++i) {
      const uint32_t v = id();
      // The real list keeps one record per user, so repeated ids have to be left out here or the
      // two sides would work on different sequences.
      if (std::find(layout.videos.begin(), layout.videos.end(), v) == layout.videos.end()) layout.videos.push_back(v);
    }
    if (random() % 2 == 0) layout.mic.push_back(id());
    Windows windows(layout);
    // Ids are drawn from 0 to 5, so user 6 is in no list and tests the not-found path in every
    // round.
    for (uint32_t user = 0; user < 7; ++user) {
      ASSERT_EQ(windows.Index(user), IndexByTheRules(layout, user)) << "round " << round << ", user " << user;
    }
  }
}

TEST(VideoWindows, IDsAreBoundedByCapacityAndRefuseANullArray) {
  // Three windows exist, the VS holder and two videos, so a capacity of 2 cuts off user 12.
  Windows windows(Layout{0, true, 30, {11, 12}, {}});
  uint32_t ids[2] = {};
  EXPECT_EQ(windows.videos.GetVideoWindowIDs(true, 30, ids, 2), 2u);
  EXPECT_EQ(ids[0], 30u);
  EXPECT_EQ(ids[1], 11u);
  EXPECT_EQ(windows.videos.GetVideoWindowIDs(true, 30, nullptr, 2), 0u);
}

TEST(DoubleVideoUserList, KeepsInsertionOrderAndOneRecordPerUser) {
  qz::CTgroupDoubleVideoUserList list;
  ITgroupDoubleVideoUser* eleven = list.AddDoubleVideoUser(11);
  ASSERT_NE(eleven, nullptr);
  list.AddDoubleVideoUser(12);
  list.AddDoubleVideoUser(13);
  // Adding a present user returns the existing record and leaves its position and the count
  // unchanged.
  EXPECT_EQ(list.AddDoubleVideoUser(11), eleven);
  EXPECT_EQ(list.GetDoubleVideoUserCount(), 3u);
  EXPECT_EQ(list.GetDoubleVideoUserIndex(13), 2);
  // The index is signed so that -1 can mean "absent"; 0 is a valid position here, unlike in the
  // window index, where it serves for both.
  EXPECT_EQ(list.GetDoubleVideoUserIndex(14), -1);
  EXPECT_EQ(list.GetDoubleVideoUserAt(0), eleven);
  EXPECT_EQ(list.GetDoubleVideoUserAt(3), nullptr);

  // Taking out the middle user closes the gap, so 13 follows 11 directly.
  list.RemoveDoubleVideoUser(12);
  ITgroupDoubleVideoUser* users[3] = {};
  EXPECT_EQ(list.GetAllDoubleVideoUsers(users, 3), 2u);
  EXPECT_EQ(users[0]->GetUserID(), 11u);
  EXPECT_EQ(users[1]->GetUserID(), 13u);
  EXPECT_EQ(list.GetAllDoubleVideoUsers(users, 1), 1u);
  EXPECT_EQ(list.GetAllDoubleVideoUsers(nullptr, 3), 0u);
  EXPECT_FALSE(list.IsDoubleVideoUser(12));

  list.RemoveAllDoubleVideoUsers();
  EXPECT_EQ(list.GetDoubleVideoUserCount(), 0u);
  EXPECT_EQ(list.GetDoubleVideoUser(11), nullptr);
}

TEST(InvitedUserLists, AddTwiceGivesTheSameRecord) {
  qz::CTgroupInvitedMicUserList mic;
  ITgroupInvitedMicUser* four = mic.AddInvitedMicUser(4);
  EXPECT_EQ(mic.AddInvitedMicUser(4), four);
  EXPECT_EQ(mic.GetInvitedMicUserCount(), 1u);
  EXPECT_TRUE(mic.IsInvitedMicUser(4));
  // The single record sits at position 0, so position 1 is just past the end and gives null.
  EXPECT_EQ(mic.GetInvitedMicUserAt(1), nullptr);
  mic.RemoveInvitedMicUser(4);
  EXPECT_EQ(mic.GetInvitedMicUser(4), nullptr);

  qz::CTgroupInvitedVideoUserList video;
  ITgroupInvitedVideoUser* five = video.AddInvitedVideoUser(5);
  video.AddInvitedVideoUser(6);
  // The repeated add neither creates a record nor moves user 5 behind 6, which the array copied
  // below confirms.
  EXPECT_EQ(video.AddInvitedVideoUser(5), five);
  EXPECT_EQ(video.GetInvitedVideoUserAt(1)->GetUserID(), 6u);
  ITgroupInvitedVideoUser* users[2] = {};
  EXPECT_EQ(video.GetAllInvitedVideoUsers(users, 2), 2u);
  EXPECT_EQ(users[0], five);
  video.RemoveAllInvitedVideoUsers();
  EXPECT_EQ(video.GetInvitedVideoUserCount(), 0u);
}

}  // namespace
