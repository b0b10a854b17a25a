// The fixture of every host test: the library loaded once per test program,
// a fresh data center per test, and the trace lines it writes.
#ifndef DATACENTER_TESTS_SUPPORT_HOST_FIXTURE_H_
#define DATACENTER_TESTS_SUPPORT_HOST_FIXTURE_H_

#include <gtest/gtest.h>

#include "DataCenter.h"
#include "LogModule.h"
#include "tests/support/library.h"
#include "tests/support/trace_capture.h"

#ifndef DC_LIBRARY_PATH
#error "DC_LIBRARY_PATH names the built library"
#endif

namespace dctest {

inline Library& SharedLibrary() {
  static Library library(DC_LIBRARY_PATH);
  return library;
}

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SharedLibrary().loaded()) << DC_LIBRARY_PATH;
    dc = SharedLibrary().CreateDataCenter();
    ASSERT_NE(dc, nullptr);
  }
  void TearDown() override {
    if (dc != nullptr) {
      EXPECT_EQ(dc->Release(), 0u);
    }
  }

  IDataCenter* dc = nullptr;
  TraceCapture trace;
};

}  // namespace dctest

#endif  // DATACENTER_TESTS_SUPPORT_HOST_FIXTURE_H_
