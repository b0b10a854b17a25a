// Education tasks.
#include "datacenter/data_center.h"
#include "datacenter/unbuilt.h"

namespace qz {

IEducationTask* CDataCenterImpl::AddEducationTask(uint32_t) { DC_UNBUILT(nullptr); }
IEducationTask* CDataCenterImpl::GetEducationTask(uint32_t) { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::GetEducationTaskCount() { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetEducationTaskCountByState(uint8_t) { DC_UNBUILT(0); }
void CDataCenterImpl::RemoveEducationTask(uint32_t) { DC_UNBUILT(); }
void CDataCenterImpl::RemoveAllEducationTask() { DC_UNBUILT(); }
uint8_t CDataCenterImpl::GetEducationTaskState(uint32_t) { DC_UNBUILT(0); }
void CDataCenterImpl::SetEducationTaskState(uint32_t, uint8_t) { DC_UNBUILT(); }
uint32_t CDataCenterImpl::GetEducationTaskFirstValue(uint32_t, const char*) { DC_UNBUILT(0); }
void CDataCenterImpl::SetEducationTaskFirstValue(uint32_t, const char*, uint32_t) { DC_UNBUILT(); }
uint32_t CDataCenterImpl::GetEducationTaskSecondValue(uint32_t, const char*) { DC_UNBUILT(0); }
void CDataCenterImpl::SetEducationTaskSecondValue(uint32_t, const char*, uint32_t) { DC_UNBUILT(); }

}  // namespace qz
