// Session state: embedded records, clock, URL templates, flag tables, match patterns, texts.
#include "datacenter/data_center.h"
#include "datacenter/unbuilt.h"

namespace qz {

IMyselfUser* CDataCenterImpl::GetMyselfUser() { DC_UNBUILT(nullptr); }
INetworkRoutingParam* CDataCenterImpl::GetNetworkRoutingParam() { DC_UNBUILT(nullptr); }
void CDataCenterImpl::SetServerTime(uint32_t serverTime) { server_clock_.SetServerTime(serverTime); }
uint32_t CDataCenterImpl::GetServerTime() { return server_clock_.GetServerTime(); }
int8_t CDataCenterImpl::GetTimeZone() { return CalcTimeZone(); }
IVoiceSession* CDataCenterImpl::GetVoiceSession() { DC_UNBUILT(nullptr); }
uint8_t CDataCenterImpl::GetIdFlag(uint32_t, uint8_t) { DC_UNBUILT(0); }
void CDataCenterImpl::SetIdFlag(uint32_t, uint8_t) { DC_UNBUILT(); }
void CDataCenterImpl::RemoveIdFlag(uint32_t) { DC_UNBUILT(); }
uint32_t CDataCenterImpl::ResetMarkedIds(const std::vector<uint32_t>&) { DC_UNBUILT(0); }
uint8_t CDataCenterImpl::GetMarkedIdFlag(uint32_t) { DC_UNBUILT(0); }
void CDataCenterImpl::SetMarkedIdFlag(uint32_t, uint8_t) { DC_UNBUILT(); }
void CDataCenterImpl::SetTransferTokenUrl(const char* text) { transfer_token_url_.Set(text); }
const char* CDataCenterImpl::GetTransferTokenUrl() { return transfer_token_url_.c_str(); }
void CDataCenterImpl::SetRefreshTokenUrl(const char* text) { refresh_token_url_.Set(text); }
const char* CDataCenterImpl::GetRefreshTokenUrl() { return refresh_token_url_.c_str(); }
void CDataCenterImpl::SetClubAuthUrl(const char* text) { club_auth_url_.Set(text); }
const char* CDataCenterImpl::GetClubAuthUrl() { return club_auth_url_.c_str(); }
void CDataCenterImpl::SetAccessTokenUrl(const char* text) { access_token_url_.Set(text); }
const char* CDataCenterImpl::GetAccessTokenUrl() { return access_token_url_.c_str(); }
bool CDataCenterImpl::IsMatchPattern(const char*) { DC_UNBUILT(false); }
void CDataCenterImpl::ClearMatchPattern() { DC_UNBUILT(); }
void CDataCenterImpl::AddMatchPattern(const char*) { DC_UNBUILT(); }
void CDataCenterImpl::SetMatchPatternVariable(const char*, const char*) { DC_UNBUILT(); }
void CDataCenterImpl::SetStoredTextA(const char*) { DC_UNBUILT(); }
const char* CDataCenterImpl::GetStoredTextA() { DC_UNBUILT(""); }
const char* CDataCenterImpl::GetStoredTextB() { DC_UNBUILT(""); }
void CDataCenterImpl::SetStoredTextB(const char*) { DC_UNBUILT(); }
void CDataCenterImpl::AddTextListA(const char*) { DC_UNBUILT(); }
void CDataCenterImpl::AddTextListB(const char*) { DC_UNBUILT(); }
uint32_t CDataCenterImpl::GetTextListACount() { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetTextListBCount() { DC_UNBUILT(0); }
void CDataCenterImpl::ClearTextLists() { DC_UNBUILT(); }
bool CDataCenterImpl::IsInTextListA(const char*) { DC_UNBUILT(false); }
bool CDataCenterImpl::IsInTextListB(const char*) { DC_UNBUILT(false); }

}  // namespace qz
