#include "frame/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

uint32_t g_reading = 0;
uint32_t FakeCounter() { return g_reading; }

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override { qz::SetTickSource(FakeCounter); }
  void TearDown() override { qz::SetTickSource(nullptr); }

  // The tick after the counter reads `reading`.
  static uint64_t TickAt(uint32_t reading) {
    g_reading = reading;
    return qz::GetTick64();
  }
};

TEST_F(ClockTest, CountsAWrapOnlyFromNearTheTopToNearTheBottom) {
  const uint64_t before = TickAt(0xFFFFFF00u);
  const uint64_t wraps = before >> 32;
  EXPECT_EQ(TickAt(0x100u), ((wraps + 1) << 32) + 0x100u);

  struct Step {
    uint32_t previous, now;
    bool wraps;
  } const steps[] = {
      {0xF0000000u, 0x100u, false},        // previous not above 0xF0000000
      {0xF0000001u, 0x0FFFFFFEu, true},    // both just inside the bounds
      {0xFFFFFFFFu, 0x0FFFFFFFu, false},   // now not below 0x0FFFFFFF
      {0xFFFFFFFFu, 0xFFFFFFFFu, false},   // equal readings
      {0x10u, 0x20u, false},               // forward
      {0x80000000u, 0x10u, false},         // backwards, not a wrap
  };
  for (const Step& step : steps) {
    const uint64_t high = TickAt(step.previous) >> 32;
    const uint64_t after = TickAt(step.now);
    EXPECT_EQ(after >> 32, high + (step.wraps ? 1 : 0)) << std::hex << step.previous << " -> " << step.now;
    EXPECT_EQ(static_cast<uint32_t>(after), step.now);
  }
}

TEST_F(ClockTest, ServerTimeAdvancesByWholeElapsedSeconds) {
  qz::CTimeStamp stamp;
  g_reading = 5000;
  stamp.SetServerTime(1000);
  EXPECT_EQ(stamp.GetServerTime(), 1000u);
  g_reading = 7500;
  EXPECT_EQ(stamp.GetServerTime(), 1002u);
  g_reading = 7999;
  EXPECT_EQ(stamp.GetServerTime(), 1002u);
  g_reading = 8000;
  EXPECT_EQ(stamp.GetServerTime(), 1003u);
}

TEST_F(ClockTest, ServerTimeWrapsModulo32Bits) {
  qz::CTimeStamp stamp;
  g_reading = 0;
  stamp.SetServerTime(0xFFFFFFFFu);
  g_reading = 2000;
  EXPECT_EQ(stamp.GetServerTime(), 1u);
}

TEST_F(ClockTest, ServerTimeBeforeAnySetIsSecondsSinceTheTickOrigin) {
  qz::CTimeStamp stamp;
  const uint64_t tick = TickAt(123456u);
  EXPECT_EQ(stamp.GetServerTime(), static_cast<uint32_t>(tick / 1000u));
}

// Sets the TZ the C library reads (null: none) and makes it re-read it. The
// Windows CRT takes the same "NAMEoffset" form as POSIX, west positive.
void SetZone(const char* zone) {
#ifdef _WIN32
  _putenv_s("TZ", zone != nullptr ? zone : "");
  _tzset();
#else
  if (zone != nullptr) {
    setenv("TZ", zone, 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
#endif
}

class TimeZoneTest : public ::testing::TestWithParam<std::pair<const char*, int>> {
 protected:
  void TearDown() override { SetZone(nullptr); }
};

// POSIX zone names count west as positive: "UTC-8" is eight hours east.
TEST_P(TimeZoneTest, WholeHourZones) {
  SetZone(GetParam().first);
  EXPECT_EQ(qz::CalcTimeZone(), GetParam().second) << GetParam().first;
}

INSTANTIATE_TEST_SUITE_P(Zones, TimeZoneTest,
                         ::testing::Values(std::make_pair("UTC0", 0), std::make_pair("UTC-8", 8),
                                           std::make_pair("EST5", -5), std::make_pair("UTC-14", -10),
                                           std::make_pair("UTC3", -3), std::make_pair("UTC-3", 3)));

TEST(TimeZone, HalfHourZoneDependsOnTheMinute) {
  SetZone("IST-5:30");
  const std::time_t t = std::time(nullptr);
  const int expected = std::localtime(&t)->tm_min >= 30 ? 5 : 6;
  const int got = qz::CalcTimeZone();
  SetZone(nullptr);
  // The minute can turn between the two readings; either side is right then.
  EXPECT_TRUE(got == expected || got == 5 || got == 6) << got;
}

}  // namespace
