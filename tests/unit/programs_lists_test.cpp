/*
 * Checks the recent and total programme lists: the order and references they hold, the recent
 * list's search for the next item to start, and how both behave when no item can be had. Most
 * tests reach the lists through the fixture's manager, so both lists share one item per id, and a
 * change made through the manager is seen by the next search. Reference counts show whether the
 * lists give back what they took. The last test drives both lists with random steps and compares
 * them with plain vectors of ids after each step.
 */
#include "programs/program_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "programs/program_item.h"
#include "tests/unit/programs_fixture.h"

namespace {

using programs_test::ProgramTest;

class ProgramListsTest : public ProgramTest {
 protected:
  ITgroupRecentProgramItemList* recent() { return manager_.GetRecentProgramItemList(); }
  ITgroupTotalProgramItemList* total() { return manager_.GetTotalProgramItemList(); }

  // A recent-list item with the fields the next-item search reads.
  ITgroupProgramItem* AddRecent(uint64_t id, uint8_t status, uint64_t start, uint64_t end) {
    // The fields belong to the item shared under this id, so adding an id again here would
    // overwrite them for its earlier entries too.
    ITgroupProgramItem* item = recent()->AddProgramItem(id);
    item->SetProgramItemStatus(status);
    item->SetStartTime(start);
    item->SetEndTime(end);
    return item;
  }
};

// A manager that can give no item, for the holders' failure path.
struct NoItems : ITgroupProgramItemMgr {
  ITgroupProgramItem* STDMETHODCALLTYPE AddProgramItem(uint64_t) override { return nullptr; }
  // Counted so that a test can see a holder giving back a reference it never got.
  void STDMETHODCALLTYPE ReleaseProgramItem(uint64_t) override { ++released; }
  ITgroupProgramItem* STDMETHODCALLTYPE GetProgramItem(uint64_t) override { return nullptr; }
  uint32_t STDMETHODCALLTYPE GetProgramItems(const std::vector<uint64_t>&, ITgroupProgramItem**, uint32_t) override { return 0; }
  int released = 0;
};

TEST_F(ProgramListsTest, RecentListHoldsOneReferencePerId) {
  // Adding an id twice gives the same item but two entries and two references, so Reset must
  // release it twice before it counts as retired.
  ITgroupProgramItem* item = recent()->AddProgramItem(5);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(recent()->AddProgramItem(5), item);
  EXPECT_EQ(recent()->GetProgramItemCount(), 2u);
  EXPECT_EQ(manager_.GetReferenceCount(5), 2);

  // Values other than zero, so that the zeros read after Reset show that it cleared them.
  recent()->SetRecentFlag(3);
  recent()->SetNextItemWithin5(11);
  recent()->SetNextItemWithin10(12);
  recent()->Reset();
  EXPECT_EQ(recent()->GetProgramItemCount(), 0u);
  EXPECT_TRUE(manager_.IsRetired(5));
  EXPECT_EQ(recent()->GetRecentFlag(), 0u);
  // With true as the second argument the stored value comes back and no search is made.
  EXPECT_EQ(recent()->GetNextItemWithin5(0, true), 0u);
  EXPECT_EQ(recent()->GetNextItemWithin10(0, true), 0u);
  EXPECT_EQ(recent()->GetRecentCount(), 10u);
}

TEST_F(ProgramListsTest, RecentCountBelowTwoMeansTen) {
  // A list built directly reads 0 until its count is first set; from then on 0 and 1 both read
  // back as 10.
  qz::CTgroupRecentProgramItemList fresh(&manager_);
  EXPECT_EQ(fresh.GetRecentCount(), 0u);
  for (uint32_t count : {1u, 0u}) {
    fresh.SetRecentCount(count);
    EXPECT_EQ(fresh.GetRecentCount(), 10u) << count;
  }
  fresh.SetRecentCount(2);
  EXPECT_EQ(fresh.GetRecentCount(), 2u);
}

TEST_F(ProgramListsTest, NextItemIsTheFirstNotStartedItemBeforeTheBound) {
  AddRecent(1, 10, 1000, 5000);  // under way
  AddRecent(2, 0, 1200, 5000);
  AddRecent(3, 0, 1100, 0);  // no end
  // The stored values are the fallback when the search finds nothing, and differ from the item ids
  // so the two cases can be told apart.
  recent()->SetNextItemWithin5(77);
  recent()->SetNextItemWithin10(88);

  // The bound is now plus 300 seconds here and plus 600 for the other search, and a start must lie
  // strictly below it.
  EXPECT_EQ(recent()->GetNextItemWithin5(1000, false), 2u);   // 1200 < 1300
  EXPECT_EQ(recent()->GetNextItemWithin5(900, false), 77u);   // 1200 is not below 1200
  EXPECT_EQ(recent()->GetNextItemWithin10(601, false), 2u);   // 1200 < 1201
  EXPECT_EQ(recent()->GetNextItemWithin10(600, false), 88u);
  EXPECT_EQ(recent()->GetNextItemWithin10(0, true), 88u);
  EXPECT_EQ(recent()->GetNextItemWithin5(1000, true), 77u);
  // The comparison is with the search's own result, which is 0 when nothing qualifies, and never
  // with the stored 88. At 100 the bound is 700, below both nonzero starts.
  EXPECT_TRUE(recent()->IsNextItemWithin10(1000, 2));
  EXPECT_FALSE(recent()->IsNextItemWithin10(1000, 88));
  EXPECT_TRUE(recent()->IsNextItemWithin10(100, 0));  // nothing qualifies
  EXPECT_FALSE(recent()->IsNextItemWithin10(100, 88));
}

TEST_F(ProgramListsTest, NextItemSearchTakesListOrderAndSkipsWhatCannotStart) {
  AddRecent(1, 0, 0, 5000);                // no start
  AddRecent(2, 0, 0x100000000ull, 5000);   // start beyond 32 bits
  AddRecent(3, 0, 1200, 5000);
  AddRecent(4, 0, 1100, 5000);             // sooner, but later in the list
  EXPECT_EQ(recent()->GetNextItemWithin5(1000, false), 3u);

  // Started long ago but still not under way: it qualifies.
  AddRecent(5, 0, 10, 20);
  // Any status other than 0 takes an item out of the search, which leaves item 5. Its end, 20, is
  // long past at 1000, but an end only has to be nonzero.
  manager_.GetProgramItem(3)->SetProgramItemStatus(11);
  manager_.GetProgramItem(4)->SetProgramItemStatus(11);
  EXPECT_EQ(recent()->GetNextItemWithin5(1000, false), 5u);
}

TEST_F(ProgramListsTest, TotalListRemovesEveryOccurrence) {
  for (uint64_t id : {5u, 6u, 5u}) total()->AddProgramItem(id);
  EXPECT_EQ(manager_.GetReferenceCount(5), 2);
  total()->SetTotalValueA(1);
  total()->SetTotalValueB(2);
  total()->SetTotalFlag(3);

  // One call drops both entries of 5 and gives back both references, hence the retired item; 6
  // keeps its place.
  total()->RemoveProgramItem(5);
  EXPECT_EQ(total()->GetProgramItemCount(), 1u);
  EXPECT_TRUE(manager_.IsRetired(5));
  total()->RemoveProgramItem(42);  // not held
  EXPECT_EQ(total()->GetProgramItemCount(), 1u);

  ITgroupProgramItem* out[2] = {};
  EXPECT_EQ(total()->GetAllProgramItems(out, 2), 1u);
  EXPECT_EQ(out[0], manager_.GetProgramItem(6));

  total()->Reset();
  EXPECT_EQ(total()->GetProgramItemCount(), 0u);
  EXPECT_TRUE(manager_.IsRetired(6));
  EXPECT_EQ(total()->GetTotalValueA(), 0u);
  EXPECT_EQ(total()->GetTotalValueB(), 0u);
  EXPECT_EQ(total()->GetTotalFlag(), 0u);
}

TEST_F(ProgramListsTest, GetAllProgramItemsFollowsTheListWithinCapacity) {
  ITgroupProgramItem* three = recent()->AddProgramItem(3);
  ITgroupProgramItem* one = recent()->AddProgramItem(1);
  recent()->AddProgramItem(3);
  ITgroupProgramItem* out[4] = {};
  EXPECT_EQ(recent()->GetAllProgramItems(out, 4), 3u);
  EXPECT_EQ(out[0], three);
  EXPECT_EQ(out[1], one);
  EXPECT_EQ(out[2], three);
  // The capacity caps what is written and the count returned: 2 of the 3 entries. A null array
  // gives 0 whatever the capacity.
  EXPECT_EQ(recent()->GetAllProgramItems(out, 2), 2u);
  EXPECT_EQ(recent()->GetAllProgramItems(nullptr, 5), 0u);
  EXPECT_EQ(total()->GetAllProgramItems(nullptr, 5), 0u);
}

TEST(ProgramListsFailureTest, NoItemMeansNothingAppended) {
  NoItems none;
  qz::CTgroupRecentProgramItemList recent(&none);
  qz::CTgroupTotalProgramItemList total(&none);
  EXPECT_EQ(recent.AddProgramItem(1), nullptr);
  EXPECT_EQ(total.AddProgramItem(1), nullptr);
  EXPECT_EQ(recent.GetProgramItemCount(), 0u);
  EXPECT_EQ(total.GetProgramItemCount(), 0u);
  // Nothing was appended, so Reset has nothing to release and the counter stays 0.
  recent.Reset();
  total.Reset();
  EXPECT_EQ(none.released, 0);

  // Without a manager an add gives null, and a search over the empty list still falls back to the
  // stored value.
  qz::CTgroupRecentProgramItemList orphan(nullptr);
  EXPECT_EQ(orphan.AddProgramItem(1), nullptr);
  orphan.SetNextItemWithin5(9);
  EXPECT_EQ(orphan.GetNextItemWithin5(0, false), 9u);
}

// Long lists with repeated ids, far past the first blocks of the search
// tree and the sweeps of removed slots: the search must keep finding the
// first qualifying item in list order as the items change under it, and a
// removal must take out exactly the id's occurrences.
TEST_F(ProgramListsTest, LongListsAgreeWithAWalk) {
  // A fixed seed, so a failing step number can be reached again.
  std::mt19937 random(15);
  // The model: the ids each list should hold, in order and with repeats.
  std::vector<uint64_t> recent_ids, total_ids;
  // Draws from 0 to n - 1; n must not be 0, since the unsigned subtraction would wrap.
  const auto draw = [&](uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(random); };
  for (int step = 0; step < 4000; ++step) {
    const uint64_t id = draw(300);
    // Values 3 to 5 fall to the default, so about half the steps change an item's fields under the
    // lists.
    switch (draw(6)) {
      case 0:
        ASSERT_NE(recent()->AddProgramItem(id), nullptr);
        recent_ids.push_back(id);
        break;
      case 1:
        ASSERT_NE(total()->AddProgramItem(id), nullptr);
        total_ids.push_back(id);
        break;
      case 2:
        total()->RemoveProgramItem(id);
        total_ids.erase(std::remove(total_ids.begin(), total_ids.end(), id), total_ids.end());
        break;
      default:
        if (ITgroupProgramItem* item = manager_.GetProgramItem(id)) {
          item->SetProgramItemStatus(draw(4) == 0 ? 10 : 0);
          item->SetStartTime(draw(8) == 0 ? 0 : draw(3000));
          item->SetEndTime(draw(8) == 0 ? 0 : 5000);
        }
        break;
    }
    const uint32_t now = draw(3000);
    uint64_t expected = 77;
    for (uint64_t held : recent_ids) {
      // Needs no null check: this test never removes from the recent list, so each id in it still
      // holds a reference.
      ITgroupProgramItem* item = manager_.GetProgramItem(held);
      if (item->GetProgramItemStatus() == 0 && item->GetStartTime() != 0 && item->GetEndTime() != 0 &&
          item->GetStartTime() < now + 600u) {
        expected = held;
        break;
      }
    }
    recent()->SetNextItemWithin10(77);
    ASSERT_EQ(recent()->GetNextItemWithin10(now, false), expected) << "step " << step;
    // A page of any size, as reads between removals see the list: the
    // first ids in order, past however many removed slots lie before them.
    const uint32_t capacity = draw(static_cast<uint32_t>(total_ids.size()) + 2);
    // One slot extra, so the array is not empty even at capacity 0.
    std::vector<ITgroupProgramItem*> items(capacity + 1);
    const size_t expected_count = std::min<size_t>(capacity, total_ids.size());
    ASSERT_EQ(total()->GetAllProgramItems(items.data(), capacity), expected_count) << "step " << step;
    for (size_t i = 0; i < expected_count; ++i) ASSERT_EQ(items[i]->GetProgramItemID(), total_ids[i]) << "step " << step;
    // Only these two lists take references here, so the count must equal the id's entries in both.
    // A negative count is read as 0, to match an id that neither list holds.
    ASSERT_EQ(std::max<int64_t>(manager_.GetReferenceCount(id), 0), std::count(recent_ids.begin(), recent_ids.end(), id) +
                                                  std::count(total_ids.begin(), total_ids.end(), id))
        << "step " << step;
  }
}

}  // namespace
