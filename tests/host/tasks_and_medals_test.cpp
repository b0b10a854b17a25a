// The education-task store and the medal store through IDataCenter.
#include <gtest/gtest.h>

#include "tests/support/host_fixture.h"

namespace {

// Exercises two stores with the same find-or-create add but different lifetimes: tasks go with
// ClearAllData, medals stay through it and through Uninit. Tasks can be reached through the record
// or by id through `dc`, and the tests write one way and read the other. Two of the tests end by
// checking that `trace` holds no lines, so these operations are expected to be silent.
class TasksAndMedals : public dctest::HostTest {};

TEST_F(TasksAndMedals, TasksAreFoundOrCreatedCountedAndRemoved) {
  IEducationTask* task = dc->AddEducationTask(3);
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(dc->AddEducationTask(3), task);
  EXPECT_EQ(dc->GetEducationTask(3), task);
  EXPECT_EQ(dc->GetEducationTask(4), nullptr);
  // Task 3 is left alone and counts under state 0, the state of a new task. The counts by state, 1
  // + 0 + 2, add up to the total of 3.
  dc->AddEducationTask(4)->SetTaskState(2);
  dc->AddEducationTask(5)->SetTaskState(2);
  EXPECT_EQ(dc->GetEducationTaskCount(), 3u);
  EXPECT_EQ(dc->GetEducationTaskCountByState(2), 2u);
  EXPECT_EQ(dc->GetEducationTaskCountByState(0), 1u);
  EXPECT_EQ(dc->GetEducationTaskCountByState(1), 0u);

  dc->RemoveEducationTask(4);
  dc->RemoveEducationTask(40);
  EXPECT_EQ(dc->GetEducationTask(4), nullptr);
  EXPECT_EQ(dc->GetEducationTaskCount(), 2u);
  dc->RemoveAllEducationTask();
  EXPECT_EQ(dc->GetEducationTaskCount(), 0u);
  dc->AddEducationTask(6);
  dc->ClearAllData();
  EXPECT_EQ(dc->GetEducationTaskCount(), 0u);
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(TasksAndMedals, ByIdFormsReachTheTaskAndNeverCreateOne) {
  EXPECT_EQ(dc->GetEducationTaskState(8), 0);
  // Setting by id on an absent task is dropped without creating it, and reading gives 0.
  dc->SetEducationTaskState(8, 4);
  dc->SetEducationTaskFirstValue(8, "k", 1);
  dc->SetEducationTaskSecondValue(8, "k", 1);
  EXPECT_EQ(dc->GetEducationTask(8), nullptr);
  EXPECT_EQ(dc->GetEducationTaskFirstValue(8, "k"), 0u);
  EXPECT_EQ(dc->GetEducationTaskSecondValue(8, "k"), 0u);

  IEducationTask* task = dc->AddEducationTask(8);
  dc->SetEducationTaskState(8, 4);
  // Both values use the key "done" but hold 7 and 9, so the first and second values are kept
  // apart.
  dc->SetEducationTaskFirstValue(8, "done", 7);
  dc->SetEducationTaskSecondValue(8, "done", 9);
  EXPECT_EQ(task->GetTaskState(), 4);
  EXPECT_EQ(dc->GetEducationTaskState(8), 4);
  EXPECT_EQ(task->GetTaskFirstValue("done"), 7u);
  EXPECT_EQ(task->GetTaskSecondValue("done"), 9u);
  EXPECT_EQ(dc->GetEducationTaskFirstValue(8, "done"), 7u);
  EXPECT_EQ(dc->GetEducationTaskSecondValue(8, "done"), 9u);
  // A null key reads as 0, even on an existing task.
  EXPECT_EQ(dc->GetEducationTaskFirstValue(8, nullptr), 0u);
}

TEST_F(TasksAndMedals, MedalsAreFoundOrCreatedAndOutliveClearAllData) {
  EXPECT_EQ(dc->GetMedalConfigInfo(10), nullptr);
  IMedalConfigInfo* medal = dc->AddMedalConfigInfo(10);
  ASSERT_NE(medal, nullptr);
  // A new medal already carries the id it was added with as its value.
  EXPECT_EQ(medal->GetMedalValue(), 10u);
  medal->SetMedalName("Star");
  EXPECT_EQ(dc->AddMedalConfigInfo(10), medal);
  EXPECT_EQ(dc->GetMedalConfigInfo(10), medal);

  dc->ClearAllData();
  EXPECT_EQ(dc->Uninit(), 0u);
  EXPECT_EQ(dc->GetMedalConfigInfo(10), medal);
  EXPECT_STREQ(medal->GetMedalName(), "Star");
  dc->AddMedalConfigInfo(11);
  EXPECT_TRUE(trace.lines().empty());
}

}  // namespace
