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

}  // namespace
