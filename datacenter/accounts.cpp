// Official accounts and stage properties.
#include "datacenter/data_center.h"
#include "datacenter/unbuilt.h"

namespace qz {

IOfficialAccount* CDataCenterImpl::AddOfficialAccount(uint32_t) { DC_UNBUILT(nullptr); }
IOfficialAccount* CDataCenterImpl::GetOfficialAccount(uint32_t) { DC_UNBUILT(nullptr); }
void CDataCenterImpl::RemoveOfficialAccount(uint32_t) { DC_UNBUILT(); }
void CDataCenterImpl::RemoveAllOfficialAccount() { DC_UNBUILT(); }
uint32_t CDataCenterImpl::GetOfficialAccountCount() { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetAllOfficialAccount(IOfficialAccount**, uint32_t) { DC_UNBUILT(0); }
IOfficialAccountMsg* CDataCenterImpl::AddOfficialAccountMsg(uint32_t, uint32_t, uint32_t) { DC_UNBUILT(nullptr); }
IOfficialAccountMsg* CDataCenterImpl::GetLastOfficialAccountMsg(uint32_t) { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::GetOfficialAccountMsgOutside(uint32_t, uint32_t, uint32_t, IOfficialAccountMsg**, uint32_t) { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetOfficialAccountMsgBefore(uint32_t, IOfficialAccountMsg**, uint32_t, uint32_t, bool) { DC_UNBUILT(0); }
IOfficialAccountMsg* CDataCenterImpl::GetOfficialAccountMsg(uint32_t, uint32_t) { DC_UNBUILT(nullptr); }
void CDataCenterImpl::RemoveOfficialAccountMsg(uint32_t, uint32_t) { DC_UNBUILT(); }
void CDataCenterImpl::ClearOfficialAccountMsg(uint32_t) { DC_UNBUILT(); }
uint32_t CDataCenterImpl::GetOfficialAccountMsgCount(uint32_t) { DC_UNBUILT(0); }
void CDataCenterImpl::SetStagePropertyText(const char*) { DC_UNBUILT(); }
const char* CDataCenterImpl::GetStagePropertyText() { DC_UNBUILT(""); }
void CDataCenterImpl::SetStagePropertyTag(const char*) { DC_UNBUILT(); }
IStagePropertyInfo* CDataCenterImpl::AddStagePropertyId(uint32_t) { DC_UNBUILT(nullptr); }
IStagePropertyInfo* CDataCenterImpl::GetStagePropertyInfo(uint32_t) { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::GetStagePropertyIdCount() { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetAllStagePropertyInfo(IStagePropertyInfo**, uint32_t) { DC_UNBUILT(0); }
void CDataCenterImpl::ClearStagePropertyId() { DC_UNBUILT(); }
bool CDataCenterImpl::IsSameStagePropertyTag(const char*) { DC_UNBUILT(false); }

}  // namespace qz
