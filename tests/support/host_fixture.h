// The fixture of every host test: the library loaded once per test program,
// a fresh data center per test, and the trace lines it writes.
#ifndef DATACENTER_TESTS_SUPPORT_HOST_FIXTURE_H_
#define DATACENTER_TESTS_SUPPORT_HOST_FIXTURE_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataCenter.h"
#include "LogModule.h"
#include "tests/support/library.h"

#ifndef DC_LIBRARY_PATH
#error "DC_LIBRARY_PATH names the built library"
#endif

namespace dctest {

struct TraceLine {
  qz::TraceLevel level;
  qz::TraceModule module;
  int code;
  std::string text;
};

// Records every line written while it is installed.
class TraceCapture {
 public:
  TraceCapture() { qz::QzLog::SetSink(&TraceCapture::Record, this); }
  ~TraceCapture() { qz::QzLog::SetSink(nullptr, nullptr); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  const std::vector<TraceLine>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  // True when some line reads exactly `text`.
  bool Has(const std::string& text) const {
    for (const TraceLine& line : lines_)
      if (line.text == text) return true;
    return false;
  }

 private:
  static void Record(void* context, qz::TraceLevel level, qz::TraceModule module, int code, const char* line) {
    static_cast<TraceCapture*>(context)->lines_.push_back(TraceLine{level, module, code, line});
  }
  std::vector<TraceLine> lines_;
};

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
