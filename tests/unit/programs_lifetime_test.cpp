// A whole programme built through every kind of holder and taken down by
// every path: each reference taken is given back exactly once, and each item
// is deleted exactly once (the instance count here, double deletes under the
// sanitizers).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>

#include "programs/program_manager.h"
#include "tests/unit/programs_fixture.h"

namespace {

using programs_test::ProgramTest;

// Holders of each item id once Build has run:
//   recent list      1, 2, 2
//   total list       1, 3
//   topic 10         unit 100: 1, 4    unit 101: 4, 5
//   topic 11         unit 110: 6
//   topic 12         unit 120: 8
//   own topic 20     unit 200: 6, 7
void Build(ITgroupProgramManager* manager) {
  ITgroupRecentProgramItemList* recent = manager->GetRecentProgramItemList();
  for (uint64_t id : {1u, 2u, 2u}) recent->AddProgramItem(id);
  ITgroupTotalProgramItemList* total = manager->GetTotalProgramItemList();
  for (uint64_t id : {1u, 3u}) total->AddProgramItem(id);
  ITgroupProgramTopicList* topics = manager->GetProgramTopicList();
  ITgroupProgramTopic* ten = topics->AddTopic(10);
  for (uint64_t id : {1u, 4u}) ten->AddUnit(100)->AddProgramItem(id);
  for (uint64_t id : {4u, 5u}) ten->AddUnit(101)->AddProgramItem(id);
  topics->AddTopic(11)->AddUnit(110)->AddProgramItem(6);
  topics->AddTopic(12)->AddUnit(120)->AddProgramItem(8);
  ITgroupProgramUnit* own = manager->GetMyselfTopicList()->AddTopic(20)->AddUnit(200);
  for (uint64_t id : {6u, 7u}) own->AddProgramItem(id);
}

class ProgramLifetimeTest : public ProgramTest {
 protected:
  // Expects the reference count of each id given; 0 is a retired item.
  void ExpectCounts(const std::map<uint64_t, int64_t>& counts, const char* step) {
    for (const auto& entry : counts) {
      EXPECT_EQ(manager_.GetReferenceCount(entry.first), entry.second) << "item " << entry.first << " after " << step;
    }
  }
};

TEST_F(ProgramLifetimeTest, EveryHolderGivesBackExactlyWhatItTook) {
  Build(&manager_);
  ASSERT_EQ(ItemsAlive(), 8);
  ExpectCounts({{1, 3}, {2, 2}, {3, 1}, {4, 2}, {5, 1}, {6, 2}, {7, 1}, {8, 1}}, "building");

  manager_.GetProgramTopicList()->GetTopic(11)->GetUnit(110)->Reset();
  ExpectCounts({{6, 1}}, "unit reset");

  manager_.GetProgramTopicList()->GetTopic(12)->ClearUnits();
  ExpectCounts({{8, 0}}, "clearing units");

  manager_.GetProgramTopicList()->RemoveTopic(10);
  ExpectCounts({{1, 2}, {4, 0}, {5, 0}}, "topic removal");

  manager_.GetRecentProgramItemList()->Reset();
  ExpectCounts({{1, 1}, {2, 0}}, "recent list reset");

  manager_.GetTotalProgramItemList()->RemoveProgramItem(3);
  manager_.GetTotalProgramItemList()->Reset();
  ExpectCounts({{1, 0}, {3, 0}}, "total list reset");

  manager_.GetMyselfTopicList()->Reset();
  manager_.GetProgramTopicList()->Reset();
  ExpectCounts({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}, "topic list resets");
  EXPECT_EQ(manager_.GetLiveItemCount(), 0u);

  // Every item retired and nothing holds one: the next walk deletes them.
  EXPECT_EQ(ItemsAlive(), 8);
  SetTick(kStart + 5000);
  manager_.GetProgramItem(1);
  EXPECT_EQ(manager_.GetRetiredItemCount(), 0u);
  EXPECT_EQ(ItemsAlive(), 0);
}

TEST_F(ProgramLifetimeTest, ManagerResetDeletesEverythingOnceAndCanBeRebuilt) {
  Build(&manager_);
  manager_.GetTotalProgramItemList()->RemoveProgramItem(3);  // one retired item too
  ASSERT_TRUE(manager_.IsRetired(3));
  manager_.Reset();
  EXPECT_EQ(ItemsAlive(), 0);
  EXPECT_EQ(manager_.GetLiveItemCount() + manager_.GetRetiredItemCount(), 0u);

  Build(&manager_);
  ExpectCounts({{1, 3}, {2, 2}, {3, 1}, {4, 2}, {5, 1}, {6, 2}, {7, 1}, {8, 1}}, "rebuilding");
  manager_.Reset();
  manager_.Reset();  // twice is harmless
  EXPECT_EQ(ItemsAlive(), 0);
}

TEST_F(ProgramLifetimeTest, DestructionDeletesEverythingOnce) {
  {
    auto manager = std::unique_ptr<qz::CTgroupProgramManager>(new qz::CTgroupProgramManager);
    Build(manager.get());
    manager->GetRecentProgramItemList()->Reset();  // item 2 retired
    ASSERT_TRUE(manager->IsRetired(2));
    EXPECT_EQ(ItemsAlive(), 8);
  }
  EXPECT_EQ(ItemsAlive(), 0);
}

}  // namespace
