// Every creating operation, run with the k-th allocation failing for
// k = 1, 2, ... until it no longer meets a failure: each failure must give
// the operation's failure result and trace line, leave the stores as they
// were, leak nothing and leave the data center usable. Each k is tried
// twice: with only that allocation failing, and with every one from it on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "alloc_harness.h"
#include "frame/class_factory.h"

namespace dcalloc {
namespace {

constexpr uint64_t kMaxAttempts = 2000;

struct Row {
  const char* name;
  // Builds what the operation needs (parents, neighbours) before arming.
  void (*setup)(IDataCenter*);
  // Runs the operation once; true when it did what it was asked.
  bool (*run)(IDataCenter*);
  // A digest of what a failure must leave unchanged (store counts, texts).
  std::string (*state)(IDataCenter*);
  // The line a failure writes, or null where it writes none.
  const char* failure_line;
};

std::string Text(const char* text) { return text; }
void NoSetup(IDataCenter*) {}

const char kLongText[] = "a text long enough not to fit any small-string buffer of any kind";

const Row kRows[] = {
    {"SetTransferTokenUrl", NoSetup, [](IDataCenter* dc) {
       dc->SetTransferTokenUrl(kLongText);
       return std::strcmp(dc->GetTransferTokenUrl(), kLongText) == 0;
     },
     [](IDataCenter* dc) { return Text(dc->GetTransferTokenUrl()); }, nullptr},
    {"SetRefreshTokenUrl", NoSetup, [](IDataCenter* dc) {
       dc->SetRefreshTokenUrl(kLongText);
       return std::strcmp(dc->GetRefreshTokenUrl(), kLongText) == 0;
     },
     [](IDataCenter* dc) { return Text(dc->GetRefreshTokenUrl()); }, nullptr},
    {"SetClubAuthUrl", NoSetup, [](IDataCenter* dc) {
       dc->SetClubAuthUrl(kLongText);
       return std::strcmp(dc->GetClubAuthUrl(), kLongText) == 0;
     },
     [](IDataCenter* dc) { return Text(dc->GetClubAuthUrl()); }, nullptr},
    {"SetAccessTokenUrl", NoSetup, [](IDataCenter* dc) {
       dc->SetAccessTokenUrl(kLongText);
       return std::strcmp(dc->GetAccessTokenUrl(), kLongText) == 0;
     },
     [](IDataCenter* dc) { return Text(dc->GetAccessTokenUrl()); }, nullptr},
};

class AllocFailure : public ::testing::TestWithParam<Row> {};

void Exhaust(const Row& row, bool sticky) {
  SCOPED_TRACE(sticky ? "every allocation from the k-th on fails" : "only the k-th allocation fails");
  bool succeeded = false;
  for (uint64_t k = 1; k <= kMaxAttempts && !succeeded; ++k) {
    SCOPED_TRACE("k = " + std::to_string(k));
    Center dc;
    Lines lines;
    row.setup(dc.get());
    const std::string before = row.state(dc.get());
    const Live live = LiveNow();
    FailAt(k, sticky);
    bool ok = false;
    try {
      ok = row.run(dc.get());
    } catch (...) {
      Disarm();
      ADD_FAILURE() << row.name << " let an exception escape";
      return;
    }
    Disarm();
    if (!Failed()) {
      EXPECT_TRUE(ok) << row.name << " failed without an allocation failure";
      succeeded = true;
      break;
    }
    EXPECT_FALSE(ok) << row.name << " reported success although allocation " << k << " failed";
    EXPECT_EQ(row.state(dc.get()), before) << row.name << " changed its store although it failed";
    const Live after = LiveNow();
    EXPECT_EQ(after.blocks, live.blocks) << row.name << " kept or lost blocks on failure";
    EXPECT_EQ(after.bytes, live.bytes);
    if (row.failure_line != nullptr) {
      EXPECT_TRUE(lines.Has(row.failure_line)) << "missing: " << row.failure_line;
    }
    // The store is intact: the same operation now succeeds.
    EXPECT_TRUE(row.run(dc.get())) << row.name << " fails after a failed attempt";
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_TRUE(succeeded) << row.name << " never succeeded";
}

TEST_P(AllocFailure, FailsCleanlyAtEveryAllocation) {
  Exhaust(GetParam(), false);
  Exhaust(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(Operations, AllocFailure, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// The factory's CreateInstance: either a complete data center or
// E_NOTIMPL with a null pointer, and nothing left behind.
TEST(AllocFailureFactory, CreateInstanceGivesAWholeDataCenterOrNothing) {
  IClassFactory* factory = nullptr;
  ASSERT_EQ(qz::GetClassObject(CLSID_DataCenter, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
  std::string defaults;
  {
    IDataCenter* dc = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&dc)), S_OK);
    defaults = std::string(dc->GetTransferTokenUrl()) + dc->GetRefreshTokenUrl() + dc->GetClubAuthUrl() +
               dc->GetAccessTokenUrl();
    dc->Release();
  }
  for (bool sticky : {false, true}) {
    bool succeeded = false;
    for (uint64_t k = 1; k <= kMaxAttempts && !succeeded; ++k) {
      SCOPED_TRACE("k = " + std::to_string(k) + (sticky ? " and after" : " only"));
      const Live live = LiveNow();
      IDataCenter* dc = nullptr;
      FailAt(k, sticky);
      const HRESULT result = factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&dc));
      Disarm();
      if (!Failed()) {
        ASSERT_EQ(result, S_OK);
        succeeded = true;
      } else {
        EXPECT_EQ(result, E_NOTIMPL);
        EXPECT_EQ(dc, nullptr);
        EXPECT_EQ(LiveNow(), live);
      }
      if (dc != nullptr) {
        EXPECT_EQ(std::string(dc->GetTransferTokenUrl()) + dc->GetRefreshTokenUrl() + dc->GetClubAuthUrl() +
                      dc->GetAccessTokenUrl(),
                  defaults)
            << "a data center was handed out without its defaults";
        EXPECT_EQ(dc->Release(), 0u);
      }
      EXPECT_EQ(LiveNow(), live);
    }
    EXPECT_TRUE(succeeded);
  }
  factory->Release();
}

}  // namespace
}  // namespace dcalloc
