// The ordered map's insertion with each node allocation failing in turn:
// a failure gives {end(), false} and leaves the map exactly as it was
// (entries, structure, heap), and the same insertion succeeds afterwards.
// Its node pools: slabs that grow rarely, can fail to grow at any size,
// are reused after erasure and all go back on clear, emptying and
// destruction.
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
  for (uint32_t size : {0u, 1u, 2u, 3u, 4u, 5u, 16u, 63u, 64u, 65u, 255u, 256u, 300u}) {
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

// A map that is one leaf grows its leaf in steps up to a full node, then
// splits: the insertion at every size on the way fails whole with each of
// its allocations failing (the bigger leaf, the pools, their first slab,
// the split's nodes), and succeeds after. Below a full node, the map holds one
// block of about its entries' size.
TEST(BTreeMapAllocFailure, SmallLeafGrowthFailsWhole) {
  using Default = qz::BTreeMap<uint64_t, uint64_t>;
  const Live empty = LiveNow();
  {
    Default map;
    for (uint64_t size = 0; size <= Default::kLeafCapacity * 2 + 1; ++size) {
      const uint64_t key = size % 2 == 0 ? size * 10 : 1000000 - size;
      const Live live = LiveNow();
      for (uint64_t k = 1;; ++k) {
        FailAt(k, false);
        auto result = map.try_emplace(key, size);
        Disarm();
        if (!Failed()) {
          ASSERT_TRUE(result.second);
          break;
        }
        ASSERT_EQ(result.first, map.end()) << size << " k=" << k;
        ASSERT_EQ(map.size(), size);
        ASSERT_TRUE(map.CheckInvariants());
        ASSERT_EQ(LiveNow(), live) << size << " k=" << k;
        ASSERT_LT(k, 8u);
      }
      ASSERT_TRUE(map.CheckInvariants());
      if (map.size() <= Default::kLeafCapacity / 2) {
        ASSERT_EQ(LiveNow().blocks - empty.blocks, 1) << map.size();
        ASSERT_LE(LiveNow().bytes - empty.bytes, static_cast<int64_t>(32 + map.size() * 2 * 16));
      }
    }
  }
  EXPECT_EQ(LiveNow(), empty);
}

// Every insertion of a long fill is first tried with its first, then its
// second allocation failing: most need none (their node comes from a slab
// already had), the rest fail whole, at every slab size of both pools
// (leaves, and inner nodes grown while the leaf's slab already was), and
// succeed when retried. The whole fill costs a few dozen blocks, not one
// per node.
TEST(BTreeMapAllocFailure, SlabGrowthFailsWholeAtEverySize) {
  for (bool ascending : {true, false}) {
    std::mt19937 random(11);
    const Live empty = LiveNow();
    {
      Tiny map;
      uint32_t failures = 0;
      for (uint32_t i = 0; i < 20000; ++i) {
        const uint32_t key = ascending ? i : static_cast<uint32_t>(random());
        if (map.contains(key)) continue;
        for (uint64_t k : {1u, 2u}) {
          const Live live = LiveNow();
          const std::size_t size = map.size();
          FailAt(k, true);
          const auto result = map.try_emplace(key, 1);
          Disarm();
          if (!Failed()) {
            ASSERT_TRUE(result.second);
            map.erase(key);
            continue;
          }
          ++failures;
          ASSERT_EQ(result.first, map.end());
          ASSERT_EQ(map.size(), size);
          ASSERT_EQ(LiveNow(), live) << i << " k=" << k;
          ASSERT_TRUE(map.CheckInvariants());
        }
        ASSERT_TRUE(map.try_emplace(key, 1).second);
      }
      EXPECT_GT(failures, 10u);
      EXPECT_TRUE(map.CheckInvariants());
      EXPECT_LT(LiveNow().blocks - empty.blocks, 64);
    }
    EXPECT_EQ(LiveNow(), empty);
  }
}

// Nodes freed by erasure serve the insertions after it: erasing the upper
// half and putting it back rebuilds the same tree on the same heap.
TEST(BTreeMapAllocFailure, ErasedNodesAreReused) {
  Tiny map;
  for (uint32_t i = 0; i < 4000; ++i) map.try_emplace(i, 0);
  const Live full = LiveNow();
  for (int round = 0; round < 3; ++round) {
    for (uint32_t i = 2000; i < 4000; ++i) ASSERT_EQ(map.erase(i), 1u);
    ASSERT_TRUE(map.CheckInvariants());
    FailAt(1, true);
    for (uint32_t i = 2000; i < 4000; ++i) map.try_emplace(i, 0);
    Disarm();
    ASSERT_FALSE(Failed()) << round;
    ASSERT_EQ(map.size(), 4000u);
    ASSERT_TRUE(map.CheckInvariants());
    ASSERT_EQ(LiveNow(), full);
  }
}

// clear(), erasing every entry, moving away and destruction each give
// every slab back.
TEST(BTreeMapAllocFailure, EverySlabGoesBack) {
  const Live empty = LiveNow();
  auto fill = [](Tiny& map) {
    for (uint32_t i = 0; i < 3000; ++i) map.try_emplace(i * 7 % 3001, 0);
  };
  Tiny map;
  fill(map);
  ASSERT_NE(LiveNow(), empty);
  map.clear();
  EXPECT_EQ(LiveNow(), empty);
  fill(map);
  for (uint32_t i = 0; i < 3001; ++i) map.erase(i);
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(LiveNow(), empty);
  fill(map);
  {
    Tiny other(std::move(map));
    EXPECT_EQ(other.size(), 3000u);
    map.try_emplace(1, 0);
    map = std::move(other);
  }
  EXPECT_EQ(map.size(), 3000u);
  EXPECT_TRUE(map.CheckInvariants());
  {
    Tiny gone(std::move(map));
  }
  EXPECT_EQ(LiveNow(), empty);
}

}  // namespace
}  // namespace dcalloc
