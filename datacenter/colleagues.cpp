// Colleagues, companies, departments and watching users.
#include "datacenter/data_center.h"
#include "datacenter/unbuilt.h"

namespace qz {

ICompany* CDataCenterImpl::GetCurrentCompany() { DC_UNBUILT(nullptr); }
bool CDataCenterImpl::SetCurrentCompany(uint32_t) { DC_UNBUILT(false); }
ICompany* CDataCenterImpl::AddCompany(uint32_t, bool) { DC_UNBUILT(nullptr); }
bool CDataCenterImpl::RemoveCompany(uint32_t) { DC_UNBUILT(false); }
void CDataCenterImpl::RemoveAllCompany() { DC_UNBUILT(); }
ICompany* CDataCenterImpl::GetCompany(uint32_t) { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::GetAllCompany(ICompany**, uint32_t) { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetCompanyCount() { DC_UNBUILT(0); }
IQZUser* CDataCenterImpl::AddQZUser(uint32_t) { DC_UNBUILT(nullptr); }
IQZUser* CDataCenterImpl::GetQZUser(uint32_t) { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::GetQZUserCount() { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetAllQZUser(IQZUser**, uint32_t) { DC_UNBUILT(0); }
IWatchingUser* CDataCenterImpl::AddWatchingUser(uint32_t) { DC_UNBUILT(nullptr); }
IWatchingUser* CDataCenterImpl::GetWatchingUser(uint32_t) { DC_UNBUILT(nullptr); }
void CDataCenterImpl::RemoveWatchingUser(uint32_t) { DC_UNBUILT(); }
bool CDataCenterImpl::IsWatchingUser(uint32_t) { DC_UNBUILT(false); }
uint32_t CDataCenterImpl::GetWatchingUserCount() { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetAllWatchingUser(IWatchingUser**, uint32_t) { DC_UNBUILT(0); }
void CDataCenterImpl::AddQZDepartment(uint32_t, const char*) { DC_UNBUILT(); }
const char* CDataCenterImpl::GetQZDepartmentName(uint32_t) { DC_UNBUILT(""); }

}  // namespace qz
