/*
 * Tests the route of a log call: Add formats its printf-style arguments and passes the line to the
 * sink set by SetSink, or to the default writer when the sink is null. The sink is shared by the
 * whole process, so a test must restore null before its vector dies, or a later Add would write
 * into a dead object.
 */
#include "LogModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Seen {
  qz::TraceLevel level;
  qz::TraceModule module;
  int code;
  std::string line;
};

// The line is copied into a std::string, so tests can read it after Add has returned.
void Collect(void* context, qz::TraceLevel level, qz::TraceModule module, int code, const char* line) {
  static_cast<std::vector<Seen>*>(context)->push_back(Seen{level, module, code, line});
}

TEST(LogModule, SinkReceivesTheFormattedLineAndItsArguments) {
  std::vector<Seen> seen;
  qz::QzLog::SetSink(Collect, &seen);
  qz::QzLog::Add(qz::kTraceError, qz::kTraceDataCenter, 0, "%s cannot find the group %d.",
                 "qz::CDataCenterImpl::RemoveFriendGroup", 7);
  qz::QzLog::SetSink(nullptr, nullptr);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].level, 4u);
  EXPECT_EQ(seen[0].module, 12u);
  EXPECT_EQ(seen[0].code, 0);
  EXPECT_EQ(seen[0].line, "qz::CDataCenterImpl::RemoveFriendGroup cannot find the group 7.");
}

TEST(LogModule, LongLinesAreCutNotOverrun) {
  std::vector<Seen> seen;
  qz::QzLog::SetSink(Collect, &seen);
  const std::string huge(5000, 'x');
  qz::QzLog::Add(qz::kTraceError, qz::kTraceDataCenter, 0, "%s", huge.c_str());
  qz::QzLog::SetSink(nullptr, nullptr);
  ASSERT_EQ(seen.size(), 1u);
  // Of 5000 characters 1023 arrive, in a single call: the rest is dropped, not sent as a second
  // line.
  EXPECT_EQ(seen[0].line, std::string(1023, 'x'));
}

TEST(LogModule, NullSinkRestoresTheDefaultWriter) {
  std::vector<Seen> seen;
  qz::QzLog::SetSink(Collect, &seen);
  qz::QzLog::SetSink(nullptr, &seen);
  ::testing::internal::CaptureStderr();
  qz::QzLog::Add(qz::kTraceNote, qz::kTraceDataCenter, 0, "%s reset current channel data.", "qz::Test");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(seen.empty());
  EXPECT_NE(err.find("qz::Test reset current channel data."), std::string::npos) << err;
  EXPECT_NE(err.find("2048"), std::string::npos) << err;
}

}  // namespace
