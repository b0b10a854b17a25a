// The recent-contacts list.
#include "datacenter/data_center.h"
#include "datacenter/unbuilt.h"

namespace qz {

IRecentAccess* CDataCenterImpl::GetRecentAccessByType(uint8_t, uint32_t) { DC_UNBUILT(nullptr); }
IRecentAccess* CDataCenterImpl::GetRecentAccess(uint32_t, uint32_t) { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::GetRecentAccessCount() { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetAllRecentAccess(IRecentAccess**, uint32_t) { DC_UNBUILT(0); }
IRecentAccess* CDataCenterImpl::AddRecentUser(uint32_t, uint32_t) { DC_UNBUILT(nullptr); }
void CDataCenterImpl::RemoveRecentUser(uint32_t) { DC_UNBUILT(); }
IRecentAccess* CDataCenterImpl::GetRecentUser(uint32_t) { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::GetRecentUserCount() { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetAllRecentUser(IRecentAccess**, uint32_t) { DC_UNBUILT(0); }
IRecentAccess* CDataCenterImpl::AddRecentTgroup(uint32_t, uint32_t) { DC_UNBUILT(nullptr); }
void CDataCenterImpl::RemoveRecentTgroup(uint32_t) { DC_UNBUILT(); }
IRecentAccess* CDataCenterImpl::GetRecentTgroup(uint32_t) { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::GetRecentTgroupCount() { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetAllRecentTgroup(IRecentAccess**, uint32_t) { DC_UNBUILT(0); }
IRecentAccess* CDataCenterImpl::AddRecentOfficialAccount(uint32_t, uint32_t) { DC_UNBUILT(nullptr); }
IRecentAccess* CDataCenterImpl::GetRecentOfficialAccount(uint32_t) { DC_UNBUILT(nullptr); }
IRecentAccess* CDataCenterImpl::AddRecentNotify(uint32_t) { DC_UNBUILT(nullptr); }
IRecentAccess* CDataCenterImpl::GetRecentNotify() { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::SetRecentAccessMark(uint8_t, uint32_t, bool) { DC_UNBUILT(0); }

}  // namespace qz
