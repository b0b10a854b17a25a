// Education tasks.
#include "datacenter/data_center.h"
#include "datacenter/owned_store.h"
#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

// An id already present gives back its existing task, with nothing created or counted, so adding
// the same id twice leaves the counts alone.
IEducationTask* CDataCenterImpl::AddEducationTask(uint32_t taskId) {
  if (IEducationTask* known = GetEducationTask(taskId)) return known;
  CEducationTask* added = StoreOwned(education_tasks_, taskId, MakeOwned<CEducationTask>(taskId));
  // A failed store returns here, before any count has been touched.
  if (added == nullptr) {
    DC_TRACE("%s : new education task[%u] object failed.", "qz::CDataCenterImpl::AddEducationTask", taskId);
    return nullptr;
  }
  // The starting state is counted by hand, which balances the decrement in RemoveEducationTask; a
  // task starting in state 0 raises task_state_counts_[0] by one. The task then gets the counters
  // for its later changes.
  ++task_state_counts_[added->GetTaskState()];
  added->CountStateIn(task_state_counts_);
  return added;
}

IEducationTask* CDataCenterImpl::GetEducationTask(uint32_t taskId) { return FindOwned(education_tasks_, taskId); }

uint32_t CDataCenterImpl::GetEducationTaskCount() { return static_cast<uint32_t>(education_tasks_.size()); }

// Each task keeps its state's count current through its own setter.
uint32_t CDataCenterImpl::GetEducationTaskCountByState(uint8_t state) { return task_state_counts_[state]; }

void CDataCenterImpl::RemoveEducationTask(uint32_t taskId) {
  const auto found = education_tasks_.find(taskId);
  if (found == education_tasks_.end()) return;
  if (found->second != nullptr) {
    // The task's current state picks the counter to lower, so this has to come before the erase. A
    // null entry was never counted and is simply erased.
    --task_state_counts_[found->second->GetTaskState()];
    found->second->CountStateIn(nullptr);
  }
  education_tasks_.erase(found);
}

// Tasks are detached from the counters before they go. The counts are then zeroed outright, since
// clearing the map lowers none of them.
void CDataCenterImpl::RemoveAllEducationTask() {
  for (auto& entry : education_tasks_)
    if (entry.second != nullptr) entry.second->CountStateIn(nullptr);
  education_tasks_.clear();
  for (uint32_t& count : task_state_counts_) count = 0;
}

// The by-id forms let the host work on a task it has not looked up; an
// absent task reads as 0 and is never created by a setter.

uint8_t CDataCenterImpl::GetEducationTaskState(uint32_t taskId) {
  IEducationTask* task = GetEducationTask(taskId);
  // An existing task in state 0 gives the same answer as an absent one; GetEducationTask tells the
  // two apart.
  return task != nullptr ? task->GetTaskState() : 0;
}

void CDataCenterImpl::SetEducationTaskState(uint32_t taskId, uint8_t state) {
  // Going through the task's own setter keeps the per-state counts right; writing the state any
  // other way would leave them stale.
  if (IEducationTask* task = GetEducationTask(taskId)) task->SetTaskState(state);
}

uint32_t CDataCenterImpl::GetEducationTaskFirstValue(uint32_t taskId, const char* key) {
  IEducationTask* task = GetEducationTask(taskId);
  return task != nullptr ? task->GetTaskFirstValue(key) : 0;
}

void CDataCenterImpl::SetEducationTaskFirstValue(uint32_t taskId, const char* key, uint32_t value) {
  if (IEducationTask* task = GetEducationTask(taskId)) task->SetTaskFirstValue(key, value);
}

uint32_t CDataCenterImpl::GetEducationTaskSecondValue(uint32_t taskId, const char* key) {
  IEducationTask* task = GetEducationTask(taskId);
  return task != nullptr ? task->GetTaskSecondValue(key) : 0;
}

void CDataCenterImpl::SetEducationTaskSecondValue(uint32_t taskId, const char* key, uint32_t value) {
  if (IEducationTask* task = GetEducationTask(taskId)) task->SetTaskSecondValue(key, value);
}

}  // namespace qz
