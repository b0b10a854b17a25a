// A restore of channels that runs out of memory at any allocation says so
// (never "malformed": the bytes are sound), leaves the data center as it
// was and leaks nothing; a save that runs out either says so or writes the
// same bytes.
#include <gtest/gtest.h>

#include <string>

#include "alloc_harness.h"
#include "frame/class_factory.h"
#include "tests/support/state_bytes.h"

namespace {

using dcalloc::Disarm;
using dcalloc::Failed;
using dcalloc::FailAt;
using dcalloc::Lines;
using dcalloc::Live;
using dcalloc::LiveNow;

constexpr uint64_t kMaxAttempts = 20000;

// A data center from the factory, as a host gets it, with its state
// interface.
struct Hosted {
  Hosted() {
    IClassFactory* factory = nullptr;
    EXPECT_EQ(qz::GetClassObject(CLSID_DataCenter, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&dc)), S_OK);
    factory->Release();
    state = dctest::StateOf(dc);
  }
  ~Hosted() {
    state->Release();
    dc->Release();
  }
  Hosted(const Hosted&) = delete;
  Hosted& operator=(const Hosted&) = delete;

  IDataCenter* dc = nullptr;
  IDataCenterState* state = nullptr;
};

// One channel with something in each part that allocates.
void FillChannel(IDataCenter* dc) {
  dc->GetMyselfUser()->SetUserID(7);
  ITgroupChannel* c = dc->AddTgroupChannel(30);
  c->SetActivity(1);
  c->SetTgroupName("room");
  c->GetMyself()->AddUserEntry(1, "entry");
  c->AddChannelUser(1)->SetUserMark(1);
  c->AddPendingUserID(1);
  c->AddIdToSetB(2);
  ITgroupMsg* m = c->PushBackRoomMessage(1);
  m->SetMsgText("hello");
  m->SetExString(1, "x");
  m->SetExUInt(2, 3);
  m->SetExDouble(3, 0.5);
  m->AddRelatedUser(4)->SetUserAccount("a");
  m->AddRelatedItem(1, "item");
  const uint32_t words[1] = {0x3};
  c->SetBasicPermissionBits(words, 1);
  c->SetRolePermissionBits(1, 2, words, 1);
  c->AddTextItem("t");
  c->AddNumberItem(1);
  c->SetKeyedValue(1, 2);
  c->AddPairEntry("a", "b", "v");
  c->AddMode(1);
  c->SetIdListA({1, 2});
  c->AddIdPair(1, 2);
  c->GetHandupList()->AddHandupUser(5);
  const uint32_t hands[2] = {5, 6};
  c->GetHandupList()->SetHandupOrder(hands, 2);
  c->GetMicList()->AddMicUser(6)->SetUserRole(3);
  c->GetMicList()->AddMicOrder(6);
  c->GetMicList()->AddMicOrder(7)->SetOrderUserID(6);
  c->GetDoubleVideoUserList()->AddDoubleVideoUser(8);
  c->GetInvitedVideoUserList()->AddInvitedVideoUser(9);
  c->GetInvitedMicUserList()->AddInvitedMicUser(10);
  c->GetLiveInfo()->SetLiveTextA("lesson");
  c->GetLecturer()->SetUserID(7);
  c->GetPptUser()->SetPptText("p");
  c->GetContentBoard()->AddBoardItemBack(1, 2, "item");
}

TEST(StateChannelAllocFailure, RestoreFailsWholeAtEveryAllocation) {
  std::string bytes;
  std::string saved;
  {
    Hosted source;
    FillChannel(source.dc);
    bytes = dctest::Saved(source.state);
    saved = dctest::Dumped(source.state);
  }
  ASSERT_FALSE(bytes.empty());
  for (bool sticky : {false, true}) {
    SCOPED_TRACE(sticky ? "every allocation from the k-th on fails" : "only the k-th allocation fails");
    bool succeeded = false;
    for (uint64_t k = 1; k <= kMaxAttempts && !succeeded; ++k) {
      SCOPED_TRACE("k = " + std::to_string(k));
      const Live start = LiveNow();
      {
        Hosted target;
        Lines lines;
        target.dc->AddTgroupChannel(99);
        const std::string before = dctest::Dumped(target.state);
        FailAt(k, sticky);
        const HRESULT result = target.state->RestoreState(bytes.data(), bytes.size());
        Disarm();
        if (!Failed()) {
          ASSERT_EQ(result, S_OK);
          EXPECT_EQ(dctest::Dumped(target.state), saved);
          succeeded = true;
        } else if (result == S_OK) {
          // An index the stores can do without until it is rebuilt (the
          // channel registry's) gets round its failed allocation; then the
          // whole state must be there.
          ASSERT_EQ(dctest::Dumped(target.state), saved);
          ASSERT_TRUE(target.dc->IsExistActivityTgroupChannel());
        } else {
          ASSERT_EQ(result, E_OUTOFMEMORY);
          ASSERT_EQ(dctest::Dumped(target.state), before);
        }
      }
      ASSERT_EQ(LiveNow(), start) << "leaked";
    }
    EXPECT_TRUE(succeeded);
  }
}

TEST(StateChannelAllocFailure, SaveFailsOrWritesTheSameBytes) {
  Hosted source;
  FillChannel(source.dc);
  const std::string bytes = dctest::Saved(source.state);
  bool succeeded = false;
  for (uint64_t k = 1; k <= kMaxAttempts && !succeeded; ++k) {
    SCOPED_TRACE("k = " + std::to_string(k));
    std::string written;
    written.reserve(bytes.size() * 2);
    FailAt(k, true);
    const HRESULT result = source.state->SaveState(dctest::AppendBytes, &written);
    Disarm();
    if (!Failed()) {
      ASSERT_EQ(result, S_OK);
      EXPECT_EQ(written, bytes);
      succeeded = true;
    } else {
      ASSERT_EQ(result, E_OUTOFMEMORY);
    }
  }
  EXPECT_TRUE(succeeded);
}

}  // namespace
