// CSlabPool: rooms handed out a slab at a time, taken back through the
// record's own operator delete, slabs given back when their last record
// goes, even after the pool itself is gone.
#include "frame/slab_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// A record as the pool's users declare one; it counts the live ones so
// that a destructor run twice or never shows.
struct Record {
  DC_RECORD_IN_SLAB_POOL
  explicit Record(uint64_t v) noexcept : value(v) { ++alive; }
  ~Record() { --alive; }
  uint64_t value;
  char padding[60];
  static int alive;
};
int Record::alive = 0;

using Owned = std::unique_ptr<Record>;

TEST(SlabPool, RoomsAreDistinctAlignedAndComeBackToTheSlabs) {
  std::vector<Owned> records;
  {
    qz::CRecordPool<Record> pool;
    for (uint64_t i = 0; i < 10000; ++i) {
      records.push_back(pool.New(0, i));
      ASSERT_NE(records.back(), nullptr);
      ASSERT_EQ(reinterpret_cast<uintptr_t>(records.back().get()) % 8, 0u);
    }
    // Growing by an eighth of what it holds: a few dozen slabs, not ten thousand.
    EXPECT_EQ(pool.live(), 10000u);
    EXPECT_LT(pool.slabs(), 80u);
    for (uint64_t i = 0; i < records.size(); ++i) ASSERT_EQ(records[i]->value, i);

    // Every other record goes; the others keep their values, and new ones
    // take the free rooms before any new slab is made.
    for (std::size_t i = 0; i < records.size(); i += 2) records[i].reset();
    const std::size_t slabs = pool.slabs();
    for (std::size_t i = 0; i < records.size(); i += 2) records[i] = pool.New(0, 100000 + i);
    EXPECT_EQ(pool.slabs(), slabs);
    for (std::size_t i = 0; i < records.size(); ++i) ASSERT_EQ(records[i]->value, i % 2 == 0 ? 100000 + i : i);

    // A slab whose last record goes is given back.
    records.erase(records.begin(), records.begin() + 5000);
    EXPECT_EQ(pool.live(), 5000u);
    EXPECT_LT(pool.slabs(), slabs);
    records.clear();
    EXPECT_EQ(pool.live(), 0u);
    EXPECT_EQ(pool.slabs(), 0u);
  }
  EXPECT_EQ(Record::alive, 0);
}

TEST(SlabPool, ExpectedCountSizesOneSlabUpToTheMost) {
  qz::CRecordPool<Record> pool;
  std::vector<Owned> records;
  const std::size_t count = qz::CSlabPool::kMaxSlabRooms + 10;
  for (std::size_t i = 0; i < count; ++i) records.push_back(pool.New(count - i, i));
  // One slab as large as a slab may be, and one for the ten after it.
  EXPECT_EQ(pool.slabs(), 2u);
  records.clear();
  EXPECT_EQ(pool.slabs(), 0u);
}

TEST(SlabPool, RecordsOutliveTheirPool) {
  std::vector<Owned> kept;
  {
    qz::CRecordPool<Record> pool;
    std::vector<Owned> gone;
    for (uint64_t i = 0; i < 300; ++i) (i % 3 == 0 ? kept : gone).push_back(pool.New(0, i));
  }
  // The pool is gone; its slabs stay until their last record goes (the
  // sanitizer leg reports a use after free or a leak otherwise).
  ASSERT_EQ(kept.size(), 100u);
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i]->value, 3 * i);
  std::reverse(kept.begin(), kept.end());
  kept.clear();
  EXPECT_EQ(Record::alive, 0);
}

}  // namespace

#ifdef DC_SLAB_POOL_ASAN
namespace {

// A room without a record is poisoned: a record used after its deletion is
// reported, as a heap block's would be.
TEST(SlabPoolDeathTest, ARecordUsedAfterItsDeletionIsReported) {
  qz::CRecordPool<Record> pool;
  Owned kept = pool.New(4, 1);  // a slab of four rooms, kept by this record
  Record* gone = pool.New(0, 2).release();
  delete gone;
  EXPECT_DEATH(static_cast<void>(*static_cast<volatile uint64_t*>(&gone->value)), "use-after-poison");
  // Its room serves the next record, whole again.
  Owned next = pool.New(0, 3);
  EXPECT_EQ(next->value, 3u);
}

}  // namespace
#endif
