// Education tasks.
#include "datacenter/data_center.h"
#include "datacenter/owned_store.h"
#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

IEducationTask* CDataCenterImpl::AddEducationTask(uint32_t taskId) {
  if (IEducationTask* known = GetEducationTask(taskId)) return known;
  IEducationTask* added = StoreOwned(education_tasks_, taskId, MakeOwned<CEducationTask>(taskId));
  if (added == nullptr) DC_TRACE("%s : new education task[%u] object failed.", "qz::CDataCenterImpl::AddEducationTask", taskId);
  return added;
}

IEducationTask* CDataCenterImpl::GetEducationTask(uint32_t taskId) { return FindOwned(education_tasks_, taskId); }

uint32_t CDataCenterImpl::GetEducationTaskCount() { return static_cast<uint32_t>(education_tasks_.size()); }

uint32_t CDataCenterImpl::GetEducationTaskCountByState(uint8_t state) {
  uint32_t count = 0;
  for (const auto& entry : education_tasks_)
    if (entry.second != nullptr && entry.second->GetTaskState() == state) ++count;
  return count;
}

void CDataCenterImpl::RemoveEducationTask(uint32_t taskId) { education_tasks_.erase(taskId); }

void CDataCenterImpl::RemoveAllEducationTask() { education_tasks_.clear(); }

// The by-id forms let the host work on a task it has not looked up; an
// absent task reads as 0 and is never created by a setter.

uint8_t CDataCenterImpl::GetEducationTaskState(uint32_t taskId) {
  IEducationTask* task = GetEducationTask(taskId);
  return task != nullptr ? task->GetTaskState() : 0;
}

void CDataCenterImpl::SetEducationTaskState(uint32_t taskId, uint8_t state) {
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
