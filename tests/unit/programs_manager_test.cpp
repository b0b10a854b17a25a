#include "programs/program_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/unit/programs_fixture.h"

namespace {

using programs_test::ProgramTest;

class ProgramManagerTest : public ProgramTest {
 protected:
  ITgroupProgramItemMgr& holders() { return manager_; }
};

TEST_F(ProgramManagerTest, CountsOneReferencePerAddAndRetiresAtZero) {
  ITgroupProgramItem* item = holders().AddProgramItem(7);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetProgramItemID(), 7u);
  EXPECT_EQ(holders().AddProgramItem(7), item);
  EXPECT_EQ(manager_.GetReferenceCount(7), 2);
  EXPECT_EQ(manager_.GetProgramItem(7), item);
  // Both interfaces give the same look-up.
  EXPECT_EQ(holders().GetProgramItem(7), item);

  item->SetProgramItemValid(true);
  holders().ReleaseProgramItem(7);
  EXPECT_EQ(manager_.GetReferenceCount(7), 1);
  EXPECT_EQ(manager_.GetProgramItem(7), item);

  holders().ReleaseProgramItem(7);
  EXPECT_TRUE(manager_.IsRetired(7));
  EXPECT_FALSE(item->IsProgramItemValid());
  EXPECT_EQ(manager_.GetProgramItem(7), nullptr);
  EXPECT_EQ(ItemsAlive(), 1);  // retired, not yet deleted
}

TEST_F(ProgramManagerTest, ReleasingWhatIsNotHeldChangesNothing) {
  holders().ReleaseProgramItem(3);  // never added
  EXPECT_EQ(manager_.GetReferenceCount(3), -1);
  EXPECT_EQ(ItemsAlive(), 0);

  holders().AddProgramItem(5);
  holders().ReleaseProgramItem(5);
  holders().ReleaseProgramItem(5);  // already retired: the count stays at 0
  holders().ReleaseProgramItem(5);
  EXPECT_EQ(manager_.GetReferenceCount(5), 0);
  holders().AddProgramItem(5);
  EXPECT_EQ(manager_.GetReferenceCount(5), 1);
}

TEST_F(ProgramManagerTest, RevivalInsideTheGracePeriodKeepsTheItem) {
  ITgroupProgramItem* item = holders().AddProgramItem(7);
  item->SetProgramItemTextA("Algebra");
  item->SetStartTime(1200);
  item->SetProgramItemID(70);  // the host may renumber; holders still say 7
  holders().ReleaseProgramItem(7);
  ASSERT_TRUE(manager_.IsRetired(7));

  SetTick(kStart + 4000);
  EXPECT_EQ(holders().AddProgramItem(7), item);
  EXPECT_FALSE(manager_.IsRetired(7));
  EXPECT_EQ(manager_.GetReferenceCount(7), 1);
  EXPECT_STREQ(item->GetProgramItemTextA(), "Algebra");
  EXPECT_EQ(item->GetStartTime(), 1200u);
  EXPECT_EQ(item->GetProgramItemID(), 7u);

  // Live again: a walk long after the first retirement leaves it alone.
  SetTick(kStart + 200000);
  EXPECT_EQ(manager_.GetProgramItem(7), item);
  EXPECT_EQ(ItemsAlive(), 1);
}

// The last walk lies far back, so a look-up walks the retired items; an
// item retired less than 5 s ago stays.
TEST_F(ProgramManagerTest, RetiredItemSurvivesAWalkBeforeFiveSeconds) {
  holders().AddProgramItem(1);
  holders().ReleaseProgramItem(1);

  SetTick(kStart + 4999);
  EXPECT_EQ(manager_.GetProgramItem(42), nullptr);
  EXPECT_TRUE(manager_.IsRetired(1));
  EXPECT_EQ(ItemsAlive(), 1);
}

// The first look-up at least 5 s after the retirement deletes the item.
TEST_F(ProgramManagerTest, RetiredItemIsDeletedAtFiveSeconds) {
  holders().AddProgramItem(1);
  holders().ReleaseProgramItem(1);
  SetTick(kStart + 5000);
  EXPECT_EQ(manager_.GetProgramItem(42), nullptr);
  EXPECT_FALSE(manager_.IsRetired(1));
  EXPECT_EQ(manager_.GetReferenceCount(1), -1);
  EXPECT_EQ(ItemsAlive(), 0);
}

// After a walk the next one waits a full minute, so an item that was too
// young at one walk goes at the walk a minute later, not at the next
// look-up.
TEST_F(ProgramManagerTest, WalksAtMostOnceAMinute) {
  holders().AddProgramItem(1);
  holders().AddProgramItem(2);
  holders().ReleaseProgramItem(1);  // retired at kStart
  SetTick(kStart + 3000);
  holders().ReleaseProgramItem(2);  // retired at kStart + 3000

  SetTick(kStart + 5000);
  manager_.GetProgramItem(42);  // walks: 1 is old enough, 2 is not
  EXPECT_FALSE(manager_.IsRetired(1));
  EXPECT_TRUE(manager_.IsRetired(2));
  EXPECT_EQ(ItemsAlive(), 1);

  SetTick(kStart + 30000);
  manager_.GetProgramItem(42);
  EXPECT_TRUE(manager_.IsRetired(2));  // old enough, but no walk is due
  // Past its grace period, still revivable as long as no walk deleted it.
  ITgroupProgramItem* second = holders().AddProgramItem(2);
  EXPECT_EQ(second, manager_.GetProgramItem(2));
  holders().ReleaseProgramItem(2);  // retired again at kStart + 30000

  SetTick(kStart + 64999);
  manager_.GetProgramItem(42);
  EXPECT_TRUE(manager_.IsRetired(2));
  EXPECT_EQ(ItemsAlive(), 1);

  SetTick(kStart + 65000);
  manager_.GetProgramItem(42);  // a minute since the last walk
  EXPECT_FALSE(manager_.IsRetired(2));
  EXPECT_EQ(ItemsAlive(), 0);
}

TEST_F(ProgramManagerTest, GetProgramItemsSkipsIdsWithoutLiveItem) {
  ITgroupProgramItem* one = holders().AddProgramItem(1);
  ITgroupProgramItem* two = holders().AddProgramItem(2);
  holders().AddProgramItem(9);
  holders().ReleaseProgramItem(9);

  ITgroupProgramItem* out[3] = {};
  EXPECT_EQ(holders().GetProgramItems({1, 9, 2}, out, 2), 2u);
  EXPECT_EQ(out[0], one);
  EXPECT_EQ(out[1], two);
  EXPECT_EQ(out[2], nullptr);
  EXPECT_EQ(holders().GetProgramItems({2, 2, 1}, out, 3), 3u);
  EXPECT_EQ(out[2], one);
  EXPECT_EQ(holders().GetProgramItems({1, 2}, out, 1), 1u);
  EXPECT_EQ(holders().GetProgramItems({1, 2}, nullptr, 3), 0u);
  EXPECT_EQ(holders().GetProgramItems({}, out, 3), 0u);
}

TEST_F(ProgramManagerTest, ResetDeletesLiveAndRetiredItemsAtOnce) {
  holders().AddProgramItem(1);
  holders().AddProgramItem(1);  // count 2, no list holds it
  holders().AddProgramItem(2);
  holders().ReleaseProgramItem(2);  // retired a moment ago
  manager_.GetRecentProgramItemList()->AddProgramItem(3);
  manager_.GetProgramTopicList()->AddTopic(4)->AddUnit(40)->AddProgramItem(3);
  ASSERT_EQ(ItemsAlive(), 3);

  manager_.Reset();
  EXPECT_EQ(ItemsAlive(), 0);
  EXPECT_EQ(manager_.GetLiveItemCount(), 0u);
  EXPECT_EQ(manager_.GetRetiredItemCount(), 0u);
  EXPECT_EQ(manager_.GetRecentProgramItemList()->GetProgramItemCount(), 0u);
  EXPECT_EQ(manager_.GetProgramTopicList()->GetTopicCount(), 0u);

  // Usable afterwards: an id comes back as a fresh item.
  ITgroupProgramItem* again = holders().AddProgramItem(1);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(manager_.GetReferenceCount(1), 1);
  EXPECT_STREQ(again->GetProgramItemTextA(), "");
}

TEST_F(ProgramManagerTest, HandsOutItsListsAndTheTopicListsTopics) {
  EXPECT_NE(manager_.GetRecentProgramItemList(), nullptr);
  EXPECT_NE(manager_.GetTotalProgramItemList(), nullptr);
  EXPECT_NE(manager_.GetMyselfTopicList(), nullptr);
  ITgroupProgramTopic* topic = manager_.GetProgramTopicList()->AddTopic(12);
  EXPECT_EQ(manager_.GetProgramTopic(12), topic);
  EXPECT_EQ(manager_.GetProgramTopic(13), nullptr);
  // The own topic list's topics are not the topic list's.
  manager_.GetMyselfTopicList()->AddTopic(13);
  EXPECT_EQ(manager_.GetProgramTopic(13), nullptr);
}

}  // namespace
