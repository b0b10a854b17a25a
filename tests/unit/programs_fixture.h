// A programme manager on a fake module tick, for the programme unit tests.
#ifndef DATACENTER_TESTS_UNIT_PROGRAMS_FIXTURE_H_
#define DATACENTER_TESTS_UNIT_PROGRAMS_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstdint>

#include "frame/clock.h"
#include "programs/program_item.h"
#include "programs/program_manager.h"

namespace programs_test {

inline uint32_t& FakeReading() {
  static uint32_t reading = 0;
  return reading;
}

inline uint32_t FakeCounter() { return FakeReading(); }

// The tick starts well past the first purge interval, so the first look-up
// may walk the retired items, as it does in a running client.
class ProgramTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kStart = 1000000;

  void SetUp() override {
    qz::SetTickSource(FakeCounter);
    SetTick(kStart);
    items_before_ = qz::CTgroupProgramItem::InstanceCount();
  }
  void TearDown() override { qz::SetTickSource(nullptr); }

  // Moves the fake counter; the clock reads it at the manager's next call.
  static void SetTick(uint32_t reading) {
    FakeReading() = reading;
    qz::GetTick64();
  }
  // Programme items alive now that were not alive when the test began.
  int64_t ItemsAlive() const {
    return static_cast<int64_t>(qz::CTgroupProgramItem::InstanceCount()) - static_cast<int64_t>(items_before_);
  }

  qz::CTgroupProgramManager manager_;

 private:
  uint32_t items_before_ = 0;
};

}  // namespace programs_test

#endif  // DATACENTER_TESTS_UNIT_PROGRAMS_FIXTURE_H_
