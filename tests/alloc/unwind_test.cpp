// A bad_alloc thrown by operator new from inside the C++ library's own
// functions (a string past its inline capacity, a vector or a hash table
// growing) is caught by TryInsert, and the catching frame goes on with the
// values it kept in callee-saved registers across the call. Both depend on
// the unwind information of the library's functions reaching the linked
// module: on the Windows builds without it the x86 program terminated and
// the x64 one came back with those registers clobbered.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "counting_new.h"
#include "frame/alloc.h"

namespace dcalloc {
namespace {

// Read through a volatile, so that the compiler cannot fold the values
// below and must keep them somewhere across the call.
volatile uint32_t g_seed = 0x9e3779b9u;

struct Case {
  const char* name;
  void (*grow)();
};

const Case kCases[] = {
    {"StringPushBack", [] {
       std::string text;
       for (int i = 0; i < 300; ++i) text.push_back('x');
     }},
    {"StringAssignAndAppend", [] {
       std::string text;
       text.assign("a text past the inline capacity of a string").push_back('?');
     }},
    {"VectorGrowth", [] {
       std::vector<uint32_t> values;
       for (uint32_t i = 0; i < 1000; ++i) values.push_back(i);
     }},
    {"HashTableRehash", [] {
       std::unordered_map<uint32_t, uint32_t> map;
       for (uint32_t i = 0; i < 200; ++i) map.emplace(i, i);
     }},
};

// More integer and floating-point values than there are scratch registers,
// all live across TryInsert: the compiler keeps them in callee-saved ones.
__attribute__((noinline)) bool GrowKeepingRegisters(void (*grow)(), bool& completed) {
  const uint32_t a = g_seed, b = a * 3, c = a * 5, d = a * 7, e = a * 11, f = a * 13, g = a * 17, h = a * 19;
  const double x = a * 0.5, y = a * 0.25, z = a * 0.125, w = a * 0.0625;
  completed = qz::TryInsert(grow);
  const uint32_t s = g_seed;
  return a == s && b == s * 3 && c == s * 5 && d == s * 7 && e == s * 11 && f == s * 13 && g == s * 17 &&
         h == s * 19 && x == s * 0.5 && y == s * 0.25 && z == s * 0.125 && w == s * 0.0625;
}

TEST(UnwindThroughTheLibrary, BadAllocIsCaughtWithTheCallersRegistersWhole) {
  for (const Case& test : kCases) {
    bool completed = false;
    for (uint64_t k = 1; !completed; ++k) {
      const Live before = LiveNow();
      FailAt(k);
      const bool kept = GrowKeepingRegisters(test.grow, completed);
      const bool failed = Failed();
      Disarm();
      ASSERT_TRUE(kept) << test.name << ", allocation " << k;
      ASSERT_EQ(completed, !failed) << test.name << ", allocation " << k;
      EXPECT_EQ(LiveNow(), before) << test.name << ", allocation " << k;
    }
  }
}

}  // namespace
}  // namespace dcalloc
