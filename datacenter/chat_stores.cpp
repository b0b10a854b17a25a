// One-to-one and group chat histories.
#include "datacenter/data_center.h"
#include "datacenter/unbuilt.h"

namespace qz {

uint64_t CDataCenterImpl::MakeSingleMsgKey(uint32_t, uint32_t) { DC_UNBUILT(0); }
bool CDataCenterImpl::BindSingleMsgSeq(uint32_t, uint32_t, uint32_t) { DC_UNBUILT(false); }
uint32_t CDataCenterImpl::GetSingleMsgSeq(uint32_t, uint64_t) { DC_UNBUILT(0); }
uint64_t CDataCenterImpl::GetSingleMsgKey(uint32_t, uint32_t) { DC_UNBUILT(0); }
ISingleMsg* CDataCenterImpl::AddSingleMsg(uint32_t, uint64_t) { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::GetSingleMsgCount(uint32_t) { DC_UNBUILT(0); }
ISingleMsg* CDataCenterImpl::GetLastSingleMsg(uint32_t) { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::GetSingleMsgList(uint32_t, ISingleMsg**, uint64_t, uint32_t, bool) { DC_UNBUILT(0); }
ISingleMsg* CDataCenterImpl::GetSingleMsg(uint32_t, uint64_t) { DC_UNBUILT(nullptr); }
void CDataCenterImpl::RemoveSingleMsg(uint32_t, uint64_t) { DC_UNBUILT(); }
void CDataCenterImpl::DetachSingleMsgBySeq(uint32_t, uint64_t, uint32_t) { DC_UNBUILT(); }
bool CDataCenterImpl::IsExistSingleMsg(uint32_t, uint32_t, uint32_t) { DC_UNBUILT(false); }
void CDataCenterImpl::SetSingleMsgValue(uint32_t, uint64_t, uint32_t) { DC_UNBUILT(); }
bool CDataCenterImpl::CheckSingleMsgSeq(uint32_t, uint32_t) { DC_UNBUILT(false); }
ISingleMsg* CDataCenterImpl::AddSingleMsgNow(uint32_t, uint64_t) { DC_UNBUILT(nullptr); }
ISingleMsg* CDataCenterImpl::CreateSingleMsg(uint32_t) { DC_UNBUILT(nullptr); }
void CDataCenterImpl::ClearSingleMsg(uint32_t) { DC_UNBUILT(); }
uint64_t CDataCenterImpl::MakeTgroupMsgKey(uint32_t, uint32_t) { DC_UNBUILT(0); }
bool CDataCenterImpl::BindTgroupMsgSeq(uint32_t, uint32_t, uint32_t) { DC_UNBUILT(false); }
uint32_t CDataCenterImpl::GetTgroupMsgSeq(uint32_t, uint64_t) { DC_UNBUILT(0); }
uint64_t CDataCenterImpl::GetTgroupMsgKey(uint32_t, uint32_t) { DC_UNBUILT(0); }
ITgroupMsg* CDataCenterImpl::AddTgroupMsg(uint32_t, uint64_t) { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::GetTgroupMsgList(uint32_t, ITgroupMsg**, uint64_t, uint32_t, bool, bool) { DC_UNBUILT(0); }
ITgroupMsg* CDataCenterImpl::GetTgroupMsg(uint32_t, uint64_t) { DC_UNBUILT(nullptr); }
ITgroupMsg* CDataCenterImpl::GetLastTgroupMsg(uint32_t) { DC_UNBUILT(nullptr); }
void CDataCenterImpl::RemoveTgroupMsg(uint32_t, uint64_t) { DC_UNBUILT(); }
bool CDataCenterImpl::IsExistTgroupMsg(uint32_t, uint32_t, uint32_t) { DC_UNBUILT(false); }
void CDataCenterImpl::SetTgroupMsgValue(uint32_t, uint64_t, uint32_t) { DC_UNBUILT(); }
bool CDataCenterImpl::CheckTgroupMsgSeq(uint32_t, uint32_t) { DC_UNBUILT(false); }
ITgroupMsg* CDataCenterImpl::CreateTgroupMsg(uint32_t) { DC_UNBUILT(nullptr); }
void CDataCenterImpl::RemoveTgroupMsgByKind(uint32_t, uint32_t) { DC_UNBUILT(); }
void CDataCenterImpl::RemoveTgroupMsgByRef(uint32_t, uint32_t) { DC_UNBUILT(); }
void CDataCenterImpl::ClearTgroupMsg(uint32_t) { DC_UNBUILT(); }

}  // namespace qz
