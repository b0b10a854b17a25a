#include "frame/btree_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

// The map under test beside a std::map holding the same entries; values
// are owned ints so that a lost, doubled or misplaced value shows.
template <typename Tree, typename Compare>
struct Pair {
  Tree tree;
  std::map<uint32_t, int, Compare> model;

  void Insert(uint32_t key, int value) {
    auto [at, inserted] = tree.try_emplace(key, std::make_unique<int>(value));
    const bool fresh = model.emplace(key, value).second;
    ASSERT_NE(at, tree.end());
    EXPECT_EQ(inserted, fresh);
    EXPECT_EQ(at->first, key);
    EXPECT_EQ(*at->second, model.at(key));
  }

  void ExpectSame() {
    ASSERT_TRUE(tree.CheckInvariants());
    ASSERT_EQ(tree.size(), model.size());
    ASSERT_EQ(tree.empty(), model.empty());
    auto it = tree.begin();
    for (const auto& entry : model) {
      ASSERT_NE(it, tree.end());
      ASSERT_EQ(it.key(), entry.first);
      ASSERT_EQ(*it.value(), entry.second);
      ++it;
    }
    ASSERT_EQ(it, tree.end());
    // Backwards from end() too.
    for (auto m = model.rbegin(); m != model.rend(); ++m) {
      --it;
      ASSERT_EQ(it.key(), m->first);
    }
    ASSERT_EQ(it, tree.begin());
  }

  void ExpectBounds(uint32_t key) {
    const Tree& view = tree;
    auto lower = view.lower_bound(key);
    auto mlower = model.lower_bound(key);
    if (mlower == model.end()) {
      EXPECT_EQ(lower, view.end());
    } else {
      ASSERT_NE(lower, view.end());
      EXPECT_EQ(lower->first, mlower->first);
    }
    auto upper = view.upper_bound(key);
    auto mupper = model.upper_bound(key);
    if (mupper == model.end()) {
      EXPECT_EQ(upper, view.end());
    } else {
      ASSERT_NE(upper, view.end());
      EXPECT_EQ(upper->first, mupper->first);
    }
    EXPECT_EQ(view.contains(key), model.count(key) == 1);
    EXPECT_EQ(view.find(key) == view.end(), model.find(key) == model.end());
  }
};

template <typename Tree, typename Compare>
void RunRandom(uint32_t seed, uint32_t key_range, int operations) {
  Pair<Tree, Compare> pair;
  std::mt19937 random(seed);
  auto key = [&] { return static_cast<uint32_t>(random() % key_range); };
  for (int op = 0; op < operations; ++op) {
    const uint32_t k = key();
    switch (random() % 8) {
      case 0:
      case 1:
      case 2:
        pair.Insert(k, op);
        break;
      case 3: {
        EXPECT_EQ(pair.tree.erase(k), pair.model.erase(k));
        break;
      }
      case 4: {
        // Erase by iterator: the returned iterator is the next entry.
        auto at = pair.tree.lower_bound(k);
        auto mat = pair.model.lower_bound(k);
        if (mat == pair.model.end()) {
          ASSERT_EQ(at, pair.tree.end());
          break;
        }
        auto next = pair.tree.erase(at);
        auto mnext = pair.model.erase(mat);
        if (mnext == pair.model.end()) {
          EXPECT_EQ(next, pair.tree.end());
        } else {
          ASSERT_NE(next, pair.tree.end());
          EXPECT_EQ(next->first, mnext->first);
          EXPECT_EQ(*next->second, mnext->second);
        }
        break;
      }
      case 5:
        pair.ExpectBounds(k);
        break;
      case 6: {
        // Both ends.
        if (pair.model.empty()) break;
        if (random() % 2 == 0) {
          pair.tree.erase(pair.tree.begin());
          pair.model.erase(pair.model.begin());
        } else {
          EXPECT_EQ(pair.tree.erase(std::prev(pair.tree.end())), pair.tree.end());
          pair.model.erase(std::prev(pair.model.end()));
        }
        break;
      }
      case 7:
        if (op % 50 == 0) pair.ExpectSame();
        break;
    }
    if (::testing::Test::HasFatalFailure()) return;
  }
  pair.ExpectSame();
}

// Small nodes make deep trees out of a few thousand keys, so splits and
// merges reach every level; the default size is tried as well.
using Tiny = qz::BTreeMap<uint32_t, std::unique_ptr<int>, std::less<uint32_t>, 16>;
using Small = qz::BTreeMap<uint32_t, std::unique_ptr<int>, std::less<uint32_t>, 96>;
using Default = qz::BTreeMap<uint32_t, std::unique_ptr<int>>;
using Reversed = qz::BTreeMap<uint32_t, std::unique_ptr<int>, std::greater<uint32_t>, 16>;

TEST(BTreeMap, RandomOperationsMatchStdMap) {
  static_assert(Tiny::kLeafCapacity == 4 && Tiny::kInnerCapacity == 4, "tiny nodes");
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    RunRandom<Tiny, std::less<uint32_t>>(seed, 300, 20000);
    RunRandom<Tiny, std::less<uint32_t>>(seed, 5000, 20000);
    RunRandom<Small, std::less<uint32_t>>(seed, 3000, 20000);
    RunRandom<Default, std::less<uint32_t>>(seed, 100000, 40000);
    RunRandom<Reversed, std::greater<uint32_t>>(seed, 2000, 20000);
    if (HasFatalFailure()) return;
  }
}

// Filled in order and in reverse order (a history loaded forwards or paged
// backwards), then emptied by erasing while iterating and from both ends.
TEST(BTreeMap, OrderedFillsAndErasureDuringIteration) {
  for (bool ascending : {true, false}) {
    Pair<Small, std::less<uint32_t>> pair;
    for (uint32_t i = 0; i < 5000; ++i) pair.Insert(ascending ? i : 10000 - i, static_cast<int>(i));
    pair.ExpectSame();
    for (auto it = pair.tree.begin(); it != pair.tree.end();) {
      if (it.key() % 3 != 0) {
        it = pair.tree.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = pair.model.begin(); it != pair.model.end();) it = it->first % 3 != 0 ? pair.model.erase(it) : std::next(it);
    pair.ExpectSame();
    // Backwards erasure: each step erases the entry before the cursor.
    for (auto it = pair.tree.end(); it != pair.tree.begin();) {
      --it;
      if (it.key() % 2 == 0) it = pair.tree.erase(it);
    }
    for (auto it = pair.model.begin(); it != pair.model.end();) it = it->first % 2 == 0 ? pair.model.erase(it) : std::next(it);
    pair.ExpectSame();
    while (!pair.tree.empty()) {
      pair.tree.erase(pair.tree.begin());
      if (!pair.tree.empty()) pair.tree.erase(std::prev(pair.tree.end()));
      ASSERT_TRUE(pair.tree.CheckInvariants());
    }
    EXPECT_EQ(pair.tree.begin(), pair.tree.end());
  }
}

// Appends at the end go straight into the last leaf while it has room:
// the last key again must still be found there, a key between the last
// two must not be taken for an append, and a leaf emptied at the end by
// erasure must take appends again, in both orders.
TEST(BTreeMap, AppendsAtTheEndMixedWithOtherChanges) {
  Pair<Tiny, std::less<uint32_t>> pair;
  for (uint32_t i = 1; i <= 3000; ++i) {
    pair.Insert(i * 4, static_cast<int>(i));
    pair.Insert(i * 4, -1);  // present: found, not appended
    if (i % 5 == 0) pair.Insert(i * 4 - 1, static_cast<int>(i));
    if (i % 7 == 0) {
      pair.tree.erase(i * 4);
      pair.model.erase(i * 4);
    }
    if (i % 97 == 0) {
      ASSERT_NO_FATAL_FAILURE(pair.ExpectSame());
    }
  }
  pair.ExpectSame();
  Pair<Reversed, std::greater<uint32_t>> reversed;
  for (uint32_t i = 0; i < 2000; ++i) reversed.Insert(100000 - i * 3, static_cast<int>(i));
  reversed.Insert(99999, 1);  // between the first two, not an append
  reversed.ExpectSame();
}

TEST(BTreeMap, MovesClearsAndReinserts) {
  Tiny a;
  for (uint32_t i = 0; i < 100; ++i) a.try_emplace(i * 2, std::make_unique<int>(static_cast<int>(i)));
  Tiny b(std::move(a));
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(a.begin(), a.end());
  EXPECT_EQ(b.size(), 100u);
  EXPECT_EQ(*b.find(198)->second, 99);
  a = std::move(b);
  EXPECT_EQ(a.size(), 100u);
  EXPECT_TRUE(b.CheckInvariants());
  a.swap(b);
  EXPECT_EQ(b.size(), 100u);
  EXPECT_TRUE(a.empty());
  b.clear();
  EXPECT_TRUE(b.CheckInvariants());
  EXPECT_EQ(b.lower_bound(0), b.end());
  EXPECT_TRUE(b.insert({5, std::make_unique<int>(5)}).second);
  EXPECT_EQ(*std::prev(b.end())->second, 5);
}

// A map that is one leaf starts with a leaf of its size and grows it in
// steps; each step, the first split, the tree a few levels deep and the way
// back by erasure down to one small leaf and empty, against the model, with
// moves and swaps between a small and a grown map on the way.
template <typename Tree, typename Compare>
void GrowAndShrink(uint32_t seed) {
  std::mt19937 random(seed);
  const uint32_t top = static_cast<uint32_t>(Tree::kLeafCapacity * Tree::kInnerCapacity * 3);
  Pair<Tree, Compare> pair;
  Pair<Tree, Compare> other;
  for (uint32_t i = 0; i < top; ++i) {
    pair.Insert(random() % (top * 4), static_cast<int>(i));
    if (i < Tree::kLeafCapacity * 2 || i % 37 == 0) {
      pair.ExpectSame();
      pair.ExpectBounds(random() % (top * 4));
      if (::testing::Test::HasFatalFailure()) return;
    }
    if (i % 5 == 0) {
      pair.tree.swap(other.tree);
      pair.model.swap(other.model);
      Tree moved(std::move(pair.tree));
      pair.tree = std::move(moved);
      other.ExpectSame();
      pair.ExpectSame();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  while (!pair.model.empty()) {
    const uint32_t key = std::next(pair.model.begin(), random() % pair.model.size())->first;
    ASSERT_EQ(pair.tree.erase(key), 1u);
    pair.model.erase(key);
    if (pair.model.size() < Tree::kLeafCapacity * 2 || pair.model.size() % 37 == 0) {
      pair.ExpectSame();
      pair.ExpectBounds(random() % (top * 4));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  // Refilled after emptying, then dropped while small: the leaf goes back.
  for (uint32_t i = 0; i < 3; ++i) pair.Insert(i, static_cast<int>(i));
  pair.ExpectSame();
}

TEST(BTreeMap, SmallMapsGrowToTreesAndShrinkBack) {
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    GrowAndShrink<Tiny, std::less<uint32_t>>(seed);
    GrowAndShrink<Small, std::less<uint32_t>>(seed);
    GrowAndShrink<Default, std::less<uint32_t>>(seed);
    GrowAndShrink<Reversed, std::greater<uint32_t>>(seed);
    if (HasFatalFailure()) return;
  }
}

// Values more aligned than keys, in leaves of every capacity (the values
// lie below the header, the keys above).
TEST(BTreeMap, SmallLeafAlignsValuesAfterNarrowKeys) {
  qz::BTreeMap<uint8_t, double> map;
  for (int i = 0; i < 200; ++i) {
    const uint8_t key = static_cast<uint8_t>((i * 7) % 200);
    ASSERT_TRUE(map.try_emplace(key, key * 0.5).second);
    ASSERT_TRUE(map.CheckInvariants());
    for (auto it = map.begin(); it != map.end(); ++it) {
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(&it->second) % alignof(double), 0u);
      ASSERT_EQ(it->second, it->first * 0.5);
    }
  }
}

// The node pools across their life: emptied by erasure, refilled, cleared
// and refilled again, the entries always those of the model (a node handed
// out twice, or one used after its slab went back, shows here or under the
// sanitizer).
TEST(BTreeMap, EmptiedClearedAndRefilled) {
  Pair<Tiny, std::less<uint32_t>> pair;
  std::mt19937 random(5);
  for (int round = 0; round < 4; ++round) {
    for (uint32_t i = 0; i < 3000; ++i) pair.Insert(random() % 5000, static_cast<int>(i));
    pair.ExpectSame();
    if (round % 2 == 0) {
      while (!pair.model.empty()) {
        const uint32_t key = std::next(pair.model.begin(), random() % pair.model.size())->first;
        ASSERT_EQ(pair.tree.erase(key), 1u);
        pair.model.erase(key);
      }
    } else {
      pair.tree.clear();
      pair.model.clear();
    }
    pair.ExpectSame();
  }
}

}  // namespace
