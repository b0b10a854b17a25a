// A long random life of one data center: the fuzzer's driver fed from a
// seeded generator, ClearAllData now and then, and at the end, once the
// data center and the driver are gone, exactly the blocks and bytes that
// were live at the start.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "alloc_harness.h"
#include "fuzz/driver/driver.h"

#ifndef DC_SOAK_OPERATIONS
#define DC_SOAK_OPERATIONS 1000000
#endif

namespace dcalloc {
namespace {

// DC_SOAK_OPERATIONS in the environment overrides the built-in count.
uint64_t Operations() {
  if (const char* text = std::getenv("DC_SOAK_OPERATIONS")) return std::strtoull(text, nullptr, 10);
  return DC_SOAK_OPERATIONS;
}

void DropLine(void*, qz::TraceLevel, qz::TraceModule, int, const char*) {}

TEST(Soak, RandomOperationsReturnTheHeapToItsStart) {
  qz::QzLog::SetSink(DropLine, nullptr);
  const uint64_t operations = Operations();
  constexpr uint64_t kClearEvery = 50000;
  std::mt19937_64 random(20261223);
  std::vector<uint8_t> bytes(1 << 16);

  const Live start = LiveNow();
  Live peak = start;
  {
    Center dc;
    dcfuzz::Input in(nullptr, 0);
    dcfuzz::Driver driver(dc.get(), in);
    for (uint64_t done = 0; done < operations; ++done) {
      if (in.empty()) {
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
        in.Reset(bytes.data(), bytes.size());
      }
      driver.Step();
      if ((done + 1) % kClearEvery == 0) {
        const Live now = LiveNow();
        if (now.bytes > peak.bytes) peak = now;
        dc->ClearAllData();
        driver.ClearedAll();
      }
    }
  }
  const Live end = LiveNow();
  std::printf("soak: %llu operations; live at start %lld blocks / %lld bytes, peak before a clear %lld / %lld, end %lld / %lld\n",
              static_cast<unsigned long long>(operations), static_cast<long long>(start.blocks),
              static_cast<long long>(start.bytes), static_cast<long long>(peak.blocks),
              static_cast<long long>(peak.bytes), static_cast<long long>(end.blocks),
              static_cast<long long>(end.bytes));
  qz::QzLog::SetSink(nullptr, nullptr);
  EXPECT_EQ(end.blocks, start.blocks);
  EXPECT_EQ(end.bytes, start.bytes);
}

}  // namespace
}  // namespace dcalloc
