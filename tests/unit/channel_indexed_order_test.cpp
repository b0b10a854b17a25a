// The indexed order against a plain vector that answers every question by
// scanning, over long random runs: enough pushes at both ends, removals,
// moves and renames to make it grow, shrink, squeeze its gaps and renumber
// its chains many times over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "channel/indexed_order.h"

namespace {

using Order = qz::CIndexedOrder<uint32_t, std::unique_ptr<int>, qz::CIdHash>;

struct Entry {
  uint32_t key;
  int* value;
};

int32_t FirstIndex(const std::vector<Entry>& model, uint32_t key) {
  for (std::size_t i = 0; i < model.size(); ++i)
    if (model[i].key == key) return static_cast<int32_t>(i);
  return -1;
}

void ExpectSame(const Order& order, const std::vector<Entry>& model, uint32_t keys) {
  ASSERT_EQ(order.Size(), model.size());
  std::vector<uint32_t> slots;
  order.ForEach(order.Size(), [&](uint32_t slot) { slots.push_back(slot); });
  ASSERT_EQ(slots.size(), model.size());
  // A read of the front stops after its limit.
  std::vector<uint32_t> front;
  order.ForEach(3, [&](uint32_t slot) { front.push_back(slot); });
  ASSERT_EQ(front, std::vector<uint32_t>(slots.begin(), slots.begin() + std::min<std::size_t>(3, slots.size())));
  for (std::size_t i = 0; i < model.size(); ++i) {
    ASSERT_EQ(order.KeyAt(slots[i]), model[i].key) << i;
    ASSERT_EQ(order.ValueAt(slots[i]).get(), model[i].value) << i;
    ASSERT_EQ(order.Position(slots[i]), i);
    ASSERT_EQ(order.SlotAt(static_cast<uint32_t>(i)), slots[i]);
  }
  for (uint32_t key = 0; key < keys; ++key) {
    const int32_t first = FirstIndex(model, key);
    const uint32_t slot = order.First(key);
    ASSERT_EQ(slot == Order::kNone, first < 0) << key;
    if (first >= 0) {
      ASSERT_EQ(order.Position(slot), static_cast<uint32_t>(first)) << key;
    }
    const auto count = std::count_if(model.begin(), model.end(), [key](const Entry& e) { return e.key == key; });
    ASSERT_EQ(order.Count(key), static_cast<uint32_t>(count)) << key;
    // The chain of a key runs front to back over exactly its entries.
    uint32_t walked = 0;
    uint32_t last = 0;
    for (uint32_t s = slot; s != Order::kNone; s = order.NextSame(s), ++walked) {
      ASSERT_EQ(order.KeyAt(s), key);
      if (walked > 0) {
        ASSERT_GT(order.Position(s), last);
      }
      last = order.Position(s);
    }
    ASSERT_EQ(walked, order.Count(key));
  }
}

// keys: how many distinct keys (few keys, many duplicates; or many keys).
void RandomRun(uint32_t seed, uint32_t keys, int steps) {
  std::mt19937 random(seed);
  Order order;
  std::vector<Entry> model;
  for (int step = 0; step < steps; ++step) {
    const uint32_t key = random() % keys;
    switch (random() % 9) {
      case 0:
      case 1:
      case 2: {  // push, at the front one time in three
        const bool front = random() % 3 == 0;
        ASSERT_TRUE(order.Reserve(front));
        std::unique_ptr<int> value(new int(step));
        model.insert(front ? model.begin() : model.end(), Entry{key, value.get()});
        order.Push(front, key, std::move(value));
        break;
      }
      case 3:
      case 4: {  // erase the first with the key
        const int32_t first = FirstIndex(model, key);
        const uint32_t slot = order.First(key);
        if (first < 0) break;
        model.erase(model.begin() + first);
        order.Erase(slot);
        if (random() % 2) order.Tidy();
        break;
      }
      case 5: {  // erase at a position
        if (model.empty()) break;
        const uint32_t position = random() % model.size();
        model.erase(model.begin() + position);
        order.Erase(order.SlotAt(position));
        order.Tidy();
        break;
      }
      case 6: {  // rename any entry
        if (model.empty()) break;
        const uint32_t position = random() % model.size();
        model[position].key = key;
        order.Rekey(order.SlotAt(position), key);
        break;
      }
      case 7: {  // move the first with the key to either end, as a re-raise does
        const int32_t first = FirstIndex(model, key);
        if (first < 0) break;
        const bool front = random() % 4 == 0;
        Entry moved = model[first];
        model.erase(model.begin() + first);
        model.insert(front ? model.begin() : model.end(), moved);
        const uint32_t slot = order.First(key);
        std::unique_ptr<int> value = std::move(order.ValueAt(slot));
        order.Erase(slot);
        ASSERT_TRUE(order.Reserve(front));
        order.Push(front, key, std::move(value));
        break;
      }
      default:
        if (random() % 64 == 0) {
          order.Clear();
          model.clear();
        } else if (random() % 16 == 0) {
          // Drain most of it, from the front or from anywhere, so that the
          // array shrinks under the remaining entries.
          while (model.size() > 3) {
            const uint32_t position = random() % 2 ? 0 : random() % model.size();
            model.erase(model.begin() + position);
            order.Erase(order.SlotAt(position));
            order.Tidy();
          }
        }
        break;
    }
    if (step % 97 == 0) ExpectSame(order, model, keys);
  }
  ExpectSame(order, model, keys);
}

TEST(IndexedOrder, MatchesAScanningModel) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    RandomRun(seed, 4, 4000);
    RandomRun(seed, 5000, 8000);
  }
}

TEST(IndexedOrder, SwapExchangesWholeOrders) {
  Order a;
  Order b;
  ASSERT_TRUE(a.Reserve(false));
  a.Push(false, 7, std::unique_ptr<int>(new int(1)));
  a.Swap(b);
  EXPECT_EQ(a.Size(), 0u);
  EXPECT_EQ(a.First(7), Order::kNone);
  ASSERT_EQ(b.Size(), 1u);
  EXPECT_EQ(*b.ValueAt(b.First(7)), 1);
}

}  // namespace
