// Group profiles and live channels.
#include "datacenter/data_center.h"
#include "datacenter/unbuilt.h"

namespace qz {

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
