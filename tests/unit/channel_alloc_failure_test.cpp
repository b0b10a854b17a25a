// The channel's creating operations when memory runs out: each must give its
// failure result and leave what it keeps as it was, whichever allocation
// fails, and never let an exception out (the creators are noexcept, so one
// would end the process).
//
// This file replaces the program's global allocator with one that passes
// every request to malloc and, once armed, fails exactly one of them: the
// n-th from the arming. Unarmed it behaves like the standard one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "LogModule.h"
#include "channel/tgroup_channel.h"
#include "datacenter/data_center.h"
#include "frame/alloc.h"
#include "frame/unknown_object.h"

namespace {

// The number of allocations still to pass before the one that fails; -1 when
// nothing is to fail.
long g_allocations_before_failure = -1;

bool NextAllocationFails() {
  if (g_allocations_before_failure < 0) return false;
  return g_allocations_before_failure-- == 0;
}

void* Allocate(std::size_t size) noexcept {
  if (NextAllocationFails()) return nullptr;
  return std::malloc(size != 0 ? size : 1);
}

void* AllocateOrThrow(std::size_t size) {
  void* memory = Allocate(size);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

void Collect(void* context, qz::TraceLevel, qz::TraceModule, int, const char* line) {
  static_cast<std::vector<std::string>*>(context)->push_back(line);
}

// Runs `attempt` with the n-th allocation failing, for n = 0, 1, ... until an
// attempt no longer reaches the failing one. `check(failed)` looks at the
// outcome of each attempt; `failed` tells whether an allocation did fail.
template <typename Attempt, typename Check>
void FailEachAllocationInTurn(Attempt attempt, Check check) {
  for (long n = 0;; ++n) {
    SCOPED_TRACE("failing allocation " + std::to_string(n));
    g_allocations_before_failure = n;
    attempt();
    const bool failed = g_allocations_before_failure < 0;
    g_allocations_before_failure = -1;
    check(failed);
    if (!failed || n > 100) break;
  }
}

class ChannelAllocFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    lines.reserve(64);
    qz::QzLog::SetSink(Collect, &lines);
  }
  void TearDown() override { qz::QzLog::SetSink(nullptr, nullptr); }

  std::vector<std::string> lines;
};

TEST_F(ChannelAllocFailure, ChannelIsCreatedWholeOrNotAtAll) {
  std::unique_ptr<qz::CTgroupChannel> channel;
  FailEachAllocationInTurn([&] { channel = qz::MakeOwned<qz::CTgroupChannel>(); },
                           [&](bool failed) {
                             EXPECT_EQ(channel == nullptr, failed);
                             channel.reset();
                           });
}

TEST_F(ChannelAllocFailure, RoomMessageThatCannotBeQueuedLeavesTheQueue) {
  qz::CTgroupChannel channel;
  channel.PushBackRoomMessage(1);
  for (bool atFront : {false, true}) {
    ITgroupMsg* pushed = nullptr;
    uint32_t count_before = 0;
    FailEachAllocationInTurn(
        [&] {
          lines.clear();
          count_before = channel.GetRoomMessageCount();
          pushed = atFront ? channel.PushFrontRoomMessage(7) : channel.PushBackRoomMessage(7);
        },
        [&](bool failed) {
          if (pushed == nullptr) {
            EXPECT_TRUE(failed);
            EXPECT_EQ(channel.GetRoomMessageCount(), count_before);
            const std::string operation = atFront ? "PushFrontRoomMessage" : "PushBackRoomMessage";
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], "qz::CTgroupChannel::" + operation + " new message of user[7] failed.");
          } else {
            EXPECT_EQ(channel.GetRoomMessageCount(), count_before + 1);
            EXPECT_EQ(pushed->GetMsgUserID(), 7u);
          }
        });
  }
}

TEST_F(ChannelAllocFailure, ChannelUserThatCannotBeStoredIsNotThere) {
  qz::CTgroupChannel channel;
  ITgroupUser* user = nullptr;
  FailEachAllocationInTurn(
      [&] {
        lines.clear();
        user = channel.AddChannelUser(5);
      },
      [&](bool failed) {
        if (user == nullptr) {
          EXPECT_TRUE(failed);
          EXPECT_EQ(channel.GetChannelUserCount(), 0u);
          ASSERT_EQ(lines.size(), 1u);
          EXPECT_EQ(lines[0], "qz::CTgroupChannel::AddChannelUser new channel user[5] failed.");
        } else {
          EXPECT_EQ(channel.GetChannelUser(5), user);
        }
      });
}

// The data center's registry: a group profile, a channel or an education
// task is stored whole, with its id, or the store stays as it was.
TEST_F(ChannelAllocFailure, RegistryStoresWholeEntitiesOrNothing) {
  std::unique_ptr<qz::CUnknownObject<qz::CDataCenterImpl>> dc(new qz::CUnknownObject<qz::CDataCenterImpl>());
  dc->GetMyselfUser()->SetUserID(9);
  ITgroupChannel* channel = nullptr;
  FailEachAllocationInTurn(
      [&] {
        lines.clear();
        channel = dc->AddTgroupChannel(3);
      },
      [&](bool failed) {
        if (channel == nullptr) {
          EXPECT_TRUE(failed);
          EXPECT_EQ(dc->GetTgroupChannelCount(), 0u);
          // A channel built but not stored is destroyed, with its reset note.
          ASSERT_FALSE(lines.empty());
          EXPECT_EQ(lines.back(), "qz::CDataCenterImpl::AddTgroupChannel : new tgroup(3) channel object failed.");
        } else {
          EXPECT_EQ(channel->GetTgroupID(), 3u);
          EXPECT_EQ(channel->GetMyself()->GetUserID(), 9u);
        }
      });
  ITgroupSimpleInfo* info = nullptr;
  FailEachAllocationInTurn(
      [&] {
        lines.clear();
        info = dc->AddTgroupSimpleInfo(4);
      },
      [&](bool failed) {
        if (info == nullptr) {
          EXPECT_TRUE(failed);
          EXPECT_EQ(dc->GetTgroupSimpleInfoCount(), 0u);
          ASSERT_EQ(lines.size(), 1u);
          EXPECT_EQ(lines[0], "qz::CDataCenterImpl::AddTgroupSimpleInfo : new tgroup(4) simple info object failed.");
        } else {
          EXPECT_EQ(info->GetTgroupID(), 4u);
        }
      });
  IEducationTask* task = nullptr;
  FailEachAllocationInTurn(
      [&] {
        lines.clear();
        task = dc->AddEducationTask(5);
      },
      [&](bool failed) {
        if (task == nullptr) {
          EXPECT_TRUE(failed);
          EXPECT_EQ(dc->GetEducationTaskCount(), 0u);
          ASSERT_EQ(lines.size(), 1u);
          EXPECT_EQ(lines[0], "qz::CDataCenterImpl::AddEducationTask : new education task[5] object failed.");
        }
      });
}

// The lists' indexes grow as entries come: an add whose room cannot be had
// fails whole (null, or nothing added), and the list answers as before. A
// move within a list (a hand raised again, a mic entry put first) takes
// the place it leaves and never fails.
TEST_F(ChannelAllocFailure, ListsThatCannotGrowStayAsTheyWere) {
  qz::CTgroupChannel channel;
  ITGroupHandupList* hands = channel.GetHandupList();
  ITGroupMicList* mic = channel.GetMicList();
  ITgroupDoubleVideoUserList* video = channel.GetDoubleVideoUserList();
  ITgroupContentBoard* board = channel.GetContentBoard();
  mic->AddMicUser(3)->SetUserRole(2);
  // Enough entries that the next ones need a larger index, whichever n fails.
  for (uint32_t id = 1; id <= 8; ++id) {
    hands->AddToHandupOrder(id);
    mic->AddMicOrder(id);
    video->AddDoubleVideoUser(id);
    board->AddBoardItemBack(id, 0, "x");
  }
  for (uint32_t round = 0; round < 24; ++round) {
    const uint32_t id = 100 + round;
    const uint32_t hand_count = hands->GetHandupOrderCount();
    FailEachAllocationInTurn([&] { hands->AddToHandupOrder(id); },
                             [&](bool) {
                               const bool added = hands->GetHandupOrderCount() == hand_count + 1;
                               EXPECT_EQ(hands->GetHandupOrderIndex(id), added ? static_cast<int32_t>(hand_count) : -1);
                               if (!added) {
  EXPECT_EQ(hands->GetHandupOrderCount(), hand_count);
}
                               hands->RemoveFromHandupOrder(id);
                               hands->AddToHandupOrder(id);
                             });
    ITgroupMicListOrderInfo* entry = nullptr;
    const uint32_t mic_count = mic->GetMicOrderCount();
    FailEachAllocationInTurn([&] { entry = mic->AddMicOrder(id); },
                             [&](bool failed) {
                               EXPECT_EQ(mic->GetMicOrderCount(), mic_count + (entry != nullptr ? 1 : 0));
                               EXPECT_EQ(mic->GetMicOrderEntry(id), entry);
                               if (entry == nullptr) {
  EXPECT_TRUE(failed);
}
                               EXPECT_EQ(mic->GetMicOrderRoleCount(2), 1u);
                               mic->RemoveMicOrder(id);
                             });
    mic->AddMicOrder(id);
    ITgroupDoubleVideoUser* user = nullptr;
    const uint32_t video_count = video->GetDoubleVideoUserCount();
    FailEachAllocationInTurn([&] { user = video->AddDoubleVideoUser(id); },
                             [&](bool failed) {
                               EXPECT_EQ(video->GetDoubleVideoUserCount(), video_count + (user != nullptr ? 1 : 0));
                               EXPECT_EQ(video->GetDoubleVideoUser(id), user);
                               if (user == nullptr) {
  EXPECT_TRUE(failed);
}
                               video->RemoveDoubleVideoUser(id);
                             });
    video->AddDoubleVideoUser(id);
    ITgroupBoardItemInfo* item = nullptr;
    const uint32_t board_count = board->GetBoardItemCount();
    FailEachAllocationInTurn([&] { item = round % 2 ? board->AddBoardItemFront(id, 0, "y") : board->AddBoardItemBack(id, 0, "y"); },
                             [&](bool failed) {
                               EXPECT_EQ(board->GetBoardItemCount(), board_count + (item != nullptr ? 1 : 0));
                               EXPECT_EQ(board->FindBoardItem(id, 0), item);
                               if (item == nullptr) {
  EXPECT_TRUE(failed);
}
                               board->RemoveBoardItem(id, 0);
                             });
    board->AddBoardItemFront(id, 0, "y");
  }
  // Moves under failing allocations: each one happens.
  for (uint32_t id = 1; id <= 8; ++id) {
    FailEachAllocationInTurn([&] { hands->AddToHandupOrder(id); },
                             [&](bool) {
                               EXPECT_EQ(hands->GetHandupOrderIndex(id), static_cast<int32_t>(hands->GetHandupOrderCount() - 1));
                             });
    FailEachAllocationInTurn([&] { mic->MoveMicOrderToFront(id); },
                             [&](bool) { EXPECT_EQ(mic->GetFirstMicOrderUserID(), id); });
  }
}

// A whole new hand-up order is built aside: when it cannot be, the old one
// stays; a pair entry the value index cannot take is not kept.
TEST_F(ChannelAllocFailure, WholeOrdersAndPairEntriesAreKeptOrReplacedWhole) {
  qz::CTgroupChannel channel;
  ITGroupHandupList* hands = channel.GetHandupList();
  hands->AddToHandupOrder(5);
  const uint32_t ids[] = {3, 3, 1};
  FailEachAllocationInTurn([&] { hands->SetHandupOrder(ids, 3); },
                           [&](bool failed) {
                             if (hands->GetHandupOrderCount() == 1) {
                               EXPECT_TRUE(failed);
                               EXPECT_EQ(hands->GetHandupOrderIndex(5), 0);
                             } else {
                               EXPECT_EQ(hands->GetHandupOrderCount(), 3u);
                               EXPECT_EQ(hands->GetHandupOrderIndex(1), 2);
                             }
                             hands->AddToHandupOrder(5);
                             hands->SetHandupOrder(nullptr, 0);
                             hands->AddToHandupOrder(5);
                           });
  channel.AddPairEntry("a", "b", "v");
  FailEachAllocationInTurn([&] { channel.AddPairEntry("c", "d", "v"); },
                           [&](bool failed) {
                             const bool kept = channel.HasPairEntry("c", "d");
                             if (!kept) {
  EXPECT_TRUE(failed);
}
                             // The first entry of the value, in key order, goes.
                             channel.RemovePairEntryByValue("v");
                             EXPECT_FALSE(channel.HasPairEntry("a", "b"));
                             EXPECT_EQ(channel.HasPairEntry("c", "d"), kept);
                             channel.RemovePairEntryByValue("v");
                             EXPECT_FALSE(channel.HasPairEntry("c", "d"));
                             channel.AddPairEntry("a", "b", "v");
                           });
}

}  // namespace
