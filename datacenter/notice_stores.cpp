// System and common notices, verify requests and watched-by notices.
#include "datacenter/data_center.h"
#include "datacenter/unbuilt.h"

namespace qz {

ITgroupVerifyMsg* CDataCenterImpl::AddTgroupVerifyMsg(uint32_t, uint64_t, uint64_t) { DC_UNBUILT(nullptr); }
ITgroupVerifyMsg* CDataCenterImpl::GetTgroupVerifyMsg(uint32_t, uint64_t) { DC_UNBUILT(nullptr); }
IWatchedByNotifyMsg* CDataCenterImpl::AddWatchedByNotifyMsg(uint32_t, uint64_t) { DC_UNBUILT(nullptr); }
ISysNotice* CDataCenterImpl::AddSystemNotice(const char*) { DC_UNBUILT(nullptr); }
bool CDataCenterImpl::RemoveSystemNotice(const char*) { DC_UNBUILT(false); }
ISysNotice* CDataCenterImpl::GetSystemNotice(const char*) { DC_UNBUILT(nullptr); }
void CDataCenterImpl::RemoveAllSystemNotice() { DC_UNBUILT(); }
ICommonNotice* CDataCenterImpl::AddCommonNotice(uint32_t) { DC_UNBUILT(nullptr); }
bool CDataCenterImpl::RemoveCommonNotice(uint32_t) { DC_UNBUILT(false); }
ICommonNotice* CDataCenterImpl::GetCommonNotice(uint32_t) { DC_UNBUILT(nullptr); }
void CDataCenterImpl::RemoveAllCommonNotice() { DC_UNBUILT(); }

}  // namespace qz
