// Channel operations over the lists, the live info, the content board, the
// function holders and the small tables, which arrive with those members.
#include "channel/tgroup_channel.h"
#include "datacenter/unbuilt.h"

namespace qz {

// Live info and lecturer.
bool CTgroupChannel::HasLecturer() { DC_UNBUILT(false); }
const char* CTgroupChannel::GetLiveTextA() { DC_UNBUILT(""); }
uint32_t CTgroupChannel::GetLecturerID() { DC_UNBUILT(0); }
ITgroupLiveInfo* CTgroupChannel::GetLiveInfo() { DC_UNBUILT(nullptr); }
ITgroupLecturer* CTgroupChannel::GetLecturer() { DC_UNBUILT(nullptr); }

// Mic list.
ITGroupMicList* CTgroupChannel::GetMicList() { DC_UNBUILT(nullptr); }
bool CTgroupChannel::IsUserInMicOrder(uint32_t) { DC_UNBUILT(false); }

// Hand-up list.
ITGroupHandupList* CTgroupChannel::GetHandupList() { DC_UNBUILT(nullptr); }

// Double-video and invitation lists.
ITgroupDoubleVideoUserList* CTgroupChannel::GetDoubleVideoUserList() { DC_UNBUILT(nullptr); }
uint32_t CTgroupChannel::GetVideoUserIndex(uint32_t) { DC_UNBUILT(0); }
uint32_t CTgroupChannel::GetVideoUserCount() { DC_UNBUILT(0); }
uint32_t CTgroupChannel::GetVideoUserIDs(uint32_t*, uint32_t) { DC_UNBUILT(0); }
ITgroupInvitedVideoUserList* CTgroupChannel::GetInvitedVideoUserList() { DC_UNBUILT(nullptr); }
ITgroupInvitedMicUserList* CTgroupChannel::GetInvitedMicUserList() { DC_UNBUILT(nullptr); }

// Content board.
ITgroupContentBoard* CTgroupChannel::GetContentBoard() { DC_UNBUILT(nullptr); }

// Function holders and designated users.
bool CTgroupChannel::IsMyselfDesignatedUserA() { DC_UNBUILT(false); }
uint32_t CTgroupChannel::GetDesignatedUserA() { DC_UNBUILT(0); }
void CTgroupChannel::SetDesignatedUserA(uint32_t) { DC_UNBUILT(); }
bool CTgroupChannel::IsMyselfDesignatedUserB() { DC_UNBUILT(false); }
uint32_t CTgroupChannel::GetDesignatedUserB() { DC_UNBUILT(0); }
void CTgroupChannel::SetDesignatedUserB(uint32_t) { DC_UNBUILT(); }
uint8_t CTgroupChannel::GetPptState() { DC_UNBUILT(0); }
void CTgroupChannel::SetPptState(uint8_t) { DC_UNBUILT(); }
ITgroupPptUser* CTgroupChannel::GetPptUser() { DC_UNBUILT(nullptr); }
bool CTgroupChannel::IsMyselfPptUser() { DC_UNBUILT(false); }
void CTgroupChannel::SetPptValue(uint32_t) { DC_UNBUILT(); }
uint32_t CTgroupChannel::GetPptValue() { DC_UNBUILT(0); }
uint8_t CTgroupChannel::GetWBState() { DC_UNBUILT(0); }
void CTgroupChannel::SetWBState(uint8_t) { DC_UNBUILT(); }
ITgroupWBUser* CTgroupChannel::GetWBUser() { DC_UNBUILT(nullptr); }
bool CTgroupChannel::IsMyselfWBUser() { DC_UNBUILT(false); }
uint8_t CTgroupChannel::GetDSState() { DC_UNBUILT(0); }
void CTgroupChannel::SetDSState(uint8_t) { DC_UNBUILT(); }
ITgroupDSUser* CTgroupChannel::GetDSUser() { DC_UNBUILT(nullptr); }
bool CTgroupChannel::IsMyselfDSUser() { DC_UNBUILT(false); }
uint8_t CTgroupChannel::GetLSState() { DC_UNBUILT(0); }
void CTgroupChannel::SetLSState(uint8_t) { DC_UNBUILT(); }
ITgroupLSUser* CTgroupChannel::GetLSUser() { DC_UNBUILT(nullptr); }
bool CTgroupChannel::IsMyselfLSUser() { DC_UNBUILT(false); }
uint8_t CTgroupChannel::GetVSState() { DC_UNBUILT(0); }
void CTgroupChannel::SetVSState(uint8_t) { DC_UNBUILT(); }
ITgroupVSUser* CTgroupChannel::GetVSUser() { DC_UNBUILT(nullptr); }
bool CTgroupChannel::IsMyselfVSUser() { DC_UNBUILT(false); }
uint8_t CTgroupChannel::GetVFileState() { DC_UNBUILT(0); }
void CTgroupChannel::SetVFileState(uint8_t) { DC_UNBUILT(); }
ITgroupVFileUser* CTgroupChannel::GetVFileUser() { DC_UNBUILT(nullptr); }
bool CTgroupChannel::IsMyselfVFileUser() { DC_UNBUILT(false); }
void CTgroupChannel::SetVFileStateB(uint8_t) { DC_UNBUILT(); }
uint8_t CTgroupChannel::GetVFileStateB() { DC_UNBUILT(0); }
uint8_t CTgroupChannel::GetVRState() { DC_UNBUILT(0); }
void CTgroupChannel::SetVRState(uint8_t) { DC_UNBUILT(); }
ITgroupVRUser* CTgroupChannel::GetVRUser() { DC_UNBUILT(nullptr); }
bool CTgroupChannel::IsMyselfVRUser() { DC_UNBUILT(false); }
uint8_t CTgroupChannel::GetVRStateB() { DC_UNBUILT(0); }
void CTgroupChannel::SetVRStateB(uint8_t) { DC_UNBUILT(); }
void CTgroupChannel::SetVRText(const char*) { DC_UNBUILT(); }
const char* CTgroupChannel::GetVRText() { DC_UNBUILT(""); }
uint8_t CTgroupChannel::GetMPState() { DC_UNBUILT(0); }
void CTgroupChannel::SetMPState(uint8_t) { DC_UNBUILT(); }
ITgroupMPUser* CTgroupChannel::GetMPUser() { DC_UNBUILT(nullptr); }
bool CTgroupChannel::IsMyselfMPUser() { DC_UNBUILT(false); }
uint8_t CTgroupChannel::GetACState() { DC_UNBUILT(0); }
void CTgroupChannel::SetACState(uint8_t) { DC_UNBUILT(); }
uint32_t CTgroupChannel::GetACValue() { DC_UNBUILT(0); }
void CTgroupChannel::SetACValue(uint32_t) { DC_UNBUILT(); }
bool CTgroupChannel::IsACActive() { DC_UNBUILT(false); }
ITgroupACUser* CTgroupChannel::GetACUser() { DC_UNBUILT(nullptr); }
bool CTgroupChannel::IsMyselfACUser() { DC_UNBUILT(false); }

// Channel lists and tables.
void CTgroupChannel::AddIdPair(uint32_t, uint32_t) { DC_UNBUILT(); }
void CTgroupChannel::ClearIdPairs() { DC_UNBUILT(); }
uint32_t CTgroupChannel::GetIdPairCount() { DC_UNBUILT(0); }
uint32_t CTgroupChannel::GetIdPairs(uint32_t*, uint32_t*, uint32_t) { DC_UNBUILT(0); }
uint32_t CTgroupChannel::GetCurrentMode() { DC_UNBUILT(0); }
void CTgroupChannel::SetCurrentMode(uint32_t) { DC_UNBUILT(); }
void CTgroupChannel::ClearModeList() { DC_UNBUILT(); }
uint32_t CTgroupChannel::GetModeListCount() { DC_UNBUILT(0); }
uint32_t CTgroupChannel::GetModeList(uint32_t*, uint32_t) { DC_UNBUILT(0); }
void CTgroupChannel::AddMode(uint32_t) { DC_UNBUILT(); }
void CTgroupChannel::RemoveMode(uint32_t) { DC_UNBUILT(); }
void CTgroupChannel::SetIdListB(const std::vector<uint32_t>&) { DC_UNBUILT(); }
void CTgroupChannel::ClearIdListB() { DC_UNBUILT(); }
uint32_t CTgroupChannel::GetIdListBCount() { DC_UNBUILT(0); }
uint32_t CTgroupChannel::GetIdListB(uint32_t*, uint32_t) { DC_UNBUILT(0); }
void CTgroupChannel::SetIdListA(const std::vector<uint32_t>&) { DC_UNBUILT(); }
void CTgroupChannel::ClearIdListA() { DC_UNBUILT(); }
uint32_t CTgroupChannel::GetIdListACount() { DC_UNBUILT(0); }
uint32_t CTgroupChannel::GetIdListA(uint32_t*, uint32_t) { DC_UNBUILT(0); }
void CTgroupChannel::AddTextItem(const char*) { DC_UNBUILT(); }
uint32_t CTgroupChannel::GetTextItemCount() { DC_UNBUILT(0); }
const char* CTgroupChannel::GetTextItem(int32_t) { DC_UNBUILT(""); }
void CTgroupChannel::AddNumberItem(uint32_t) { DC_UNBUILT(); }
uint32_t CTgroupChannel::GetNumberItemCount() { DC_UNBUILT(0); }
uint32_t CTgroupChannel::GetNumberItem(int32_t) { DC_UNBUILT(0); }
void CTgroupChannel::ClearTextItems() { DC_UNBUILT(); }
void CTgroupChannel::ClearNumberItems() { DC_UNBUILT(); }
void CTgroupChannel::SetKeyedValue(uint32_t, uint32_t) { DC_UNBUILT(); }
uint32_t CTgroupChannel::GetKeyedValue(uint32_t) { DC_UNBUILT(0); }
void CTgroupChannel::AddPairEntry(const char*, const char*, const char*) { DC_UNBUILT(); }
void CTgroupChannel::RemovePairEntry(const char*, const char*) { DC_UNBUILT(); }
void CTgroupChannel::RemovePairEntryByValue(const char*) { DC_UNBUILT(); }
void CTgroupChannel::ClearPairEntries() { DC_UNBUILT(); }
bool CTgroupChannel::HasPairEntry(const char*, const char*) { DC_UNBUILT(false); }
void CTgroupChannel::ClearKeyedValues() { DC_UNBUILT(); }
}  // namespace qz
