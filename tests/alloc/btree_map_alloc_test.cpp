// The ordered map's insertion with each node allocation failing in turn:
// a failure gives {end(), false} and leaves the map exactly as it was
// (entries, structure, heap), and the same insertion succeeds afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "counting_new.h"
#include "frame/btree_map.h"

namespace dcalloc {
namespace {

// Four entries a node: a few hundred keys make a tree four levels deep, so
// an insertion can need a leaf, every inner level and a new root.
using Tiny = qz::BTreeMap<uint32_t, int, std::less<uint32_t>, 16>;

std::vector<uint32_t> Keys(const Tiny& map) {
  Paused paused;
  std::vector<uint32_t> keys;
  for (auto it = map.begin(); it != map.end(); ++it) keys.push_back(it.key());
  return keys;
}

TEST(BTreeMapAllocFailure, InsertionFailsWholeOrNotAtAll) {
  std::mt19937 random(7);
  for (uint32_t size : {0u, 1u, 4u, 5u, 16u, 63u, 64u, 65u, 255u, 256u, 300u}) {
    for (bool ascending : {true, false}) {
      Tiny map;
      for (uint32_t i = 0; i < size; ++i) map.try_emplace(ascending ? i * 2 : 100000 - i * 2, 0);
      const uint32_t key = ascending ? size * 2 : (random() % 2 == 0 ? 100001 - size * 2 : 1);
      const std::vector<uint32_t> before = Keys(map);
      bool failed = true;
      for (uint64_t k = 1; failed && k < 64; ++k) {
        for (bool sticky : {false, true}) {
          const Live live = LiveNow();
          FailAt(k, sticky);
          auto result = map.try_emplace(key, 1);
          Disarm();
          failed = Failed();
          if (!failed) {
            ASSERT_TRUE(result.second);
            ASSERT_EQ(result.first.key(), key);
            ASSERT_TRUE(map.CheckInvariants());
            map.erase(key);
            break;
          }
          ASSERT_FALSE(result.second) << size << " k=" << k;
          ASSERT_EQ(result.first, map.end());
          ASSERT_TRUE(map.CheckInvariants());
          ASSERT_EQ(Keys(map), before);
          ASSERT_EQ(LiveNow(), live);
        }
      }
      EXPECT_FALSE(failed);
      EXPECT_EQ(Keys(map), before);
    }
  }
}

}  // namespace
}  // namespace dcalloc
