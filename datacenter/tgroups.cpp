// Education tasks, group profiles and live channels.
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
ITgroupSimpleInfo* CDataCenterImpl::AddTgroupSimpleInfo(uint32_t) { DC_UNBUILT(nullptr); }
ITgroupSimpleInfo* CDataCenterImpl::GetTgroupSimpleInfo(uint32_t, bool) { DC_UNBUILT(nullptr); }
void CDataCenterImpl::RemoveTgroupSimpleInfo(uint32_t) { DC_UNBUILT(); }
void CDataCenterImpl::RemoveAllTgroupSimpleInfo() { DC_UNBUILT(); }
uint32_t CDataCenterImpl::GetTgroupSimpleInfoCount() { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetAllTgroupSimpleInfo(ITgroupSimpleInfo**, uint32_t) { DC_UNBUILT(0); }
ITgroupChannel* CDataCenterImpl::AddTgroupChannel(uint32_t) { DC_UNBUILT(nullptr); }
ITgroupChannel* CDataCenterImpl::GetTgroupChannel(uint32_t) { DC_UNBUILT(nullptr); }
bool CDataCenterImpl::IsExistActivityTgroupChannel() { DC_UNBUILT(false); }
bool CDataCenterImpl::IsExistLiveTgroupChannel() { DC_UNBUILT(false); }
bool CDataCenterImpl::IsExistMyselfLectureTgroupChannel() { DC_UNBUILT(false); }
bool CDataCenterImpl::IsExistWatchingActivityTgroupChannel() { DC_UNBUILT(false); }
ITgroupChannel* CDataCenterImpl::GetFirstActivityTgroupChannel() { DC_UNBUILT(nullptr); }
void CDataCenterImpl::RemoveTgroupChannel(uint32_t) { DC_UNBUILT(); }
void CDataCenterImpl::RemoveAllTgroupChannel() { DC_UNBUILT(); }
uint32_t CDataCenterImpl::GetTgroupChannelCount() { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetAllTgroupChannelId(uint32_t*, uint32_t) { DC_UNBUILT(0); }

}  // namespace qz
