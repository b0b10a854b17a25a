// Session state: embedded records, clock, URL templates, flag tables, match patterns, texts.
//
// None of this is touched by ClearAllData: it belongs to the signed-in
// session, not to the stores the host refills.
#include <utility>

#include "datacenter/data_center.h"
#include "frame/alloc.h"

namespace qz {

namespace {

void AppendText(std::vector<CText>& list, const char* text) {
  if (text == nullptr) return;
  CText owned;
  if (!owned.Set(text)) return;
  TryInsert([&] { list.push_back(std::move(owned)); });
}

bool ListHolds(const std::vector<CText>& list, const char* text) {
  if (text == nullptr) return false;
  for (const CText& held : list)
    if (held == text) return true;
  return false;
}

void SetFlag(std::map<uint32_t, uint8_t>& table, uint32_t id, uint8_t value) {
  TryInsert([&] { table[id] = value; });
}

}  // namespace

IMyselfUser* CDataCenterImpl::GetMyselfUser() { return &myself_user_; }
INetworkRoutingParam* CDataCenterImpl::GetNetworkRoutingParam() { return &routing_param_; }
void CDataCenterImpl::SetServerTime(uint32_t serverTime) { server_clock_.SetServerTime(serverTime); }
uint32_t CDataCenterImpl::GetServerTime() { return server_clock_.GetServerTime(); }
int8_t CDataCenterImpl::GetTimeZone() { return CalcTimeZone(); }
IVoiceSession* CDataCenterImpl::GetVoiceSession() { return &voice_session_; }

uint8_t CDataCenterImpl::GetIdFlag(uint32_t id, uint8_t defaultValue) {
  const auto found = id_flags_.find(id);
  return found != id_flags_.end() ? found->second : defaultValue;
}
void CDataCenterImpl::SetIdFlag(uint32_t id, uint8_t value) { SetFlag(id_flags_, id, value); }
void CDataCenterImpl::RemoveIdFlag(uint32_t id) { id_flags_.erase(id); }

uint32_t CDataCenterImpl::ResetMarkedIds(const std::vector<uint32_t>& ids) {
  marked_ids_.clear();
  for (uint32_t id : ids) SetFlag(marked_ids_, id, 1);
  // The host counts what it passed, repeats included.
  return static_cast<uint32_t>(ids.size());
}
uint8_t CDataCenterImpl::GetMarkedIdFlag(uint32_t id) {
  const auto found = marked_ids_.find(id);
  return found != marked_ids_.end() ? found->second : 0;
}
void CDataCenterImpl::SetMarkedIdFlag(uint32_t id, uint8_t value) { SetFlag(marked_ids_, id, value); }

void CDataCenterImpl::SetTransferTokenUrl(const char* text) { transfer_token_url_.Set(text); }
const char* CDataCenterImpl::GetTransferTokenUrl() { return transfer_token_url_.c_str(); }
void CDataCenterImpl::SetRefreshTokenUrl(const char* text) { refresh_token_url_.Set(text); }
const char* CDataCenterImpl::GetRefreshTokenUrl() { return refresh_token_url_.c_str(); }
void CDataCenterImpl::SetClubAuthUrl(const char* text) { club_auth_url_.Set(text); }
const char* CDataCenterImpl::GetClubAuthUrl() { return club_auth_url_.c_str(); }
void CDataCenterImpl::SetAccessTokenUrl(const char* text) { access_token_url_.Set(text); }
const char* CDataCenterImpl::GetAccessTokenUrl() { return access_token_url_.c_str(); }

bool CDataCenterImpl::IsMatchPattern(const char* text) { return match_patterns_.IsMatch(text); }
void CDataCenterImpl::ClearMatchPattern() { match_patterns_.Clear(); }
void CDataCenterImpl::AddMatchPattern(const char* text) { match_patterns_.Add(text); }
void CDataCenterImpl::SetMatchPatternVariable(const char* name, const char* value) { match_patterns_.SetVariable(name, value); }

void CDataCenterImpl::SetStoredTextA(const char* text) { stored_text_a_.Set(text); }
const char* CDataCenterImpl::GetStoredTextA() { return stored_text_a_.c_str(); }
const char* CDataCenterImpl::GetStoredTextB() { return stored_text_b_.c_str(); }
void CDataCenterImpl::SetStoredTextB(const char* text) { stored_text_b_.Set(text); }

void CDataCenterImpl::AddTextListA(const char* text) { AppendText(text_list_a_, text); }
void CDataCenterImpl::AddTextListB(const char* text) { AppendText(text_list_b_, text); }
uint32_t CDataCenterImpl::GetTextListACount() { return static_cast<uint32_t>(text_list_a_.size()); }
uint32_t CDataCenterImpl::GetTextListBCount() { return static_cast<uint32_t>(text_list_b_.size()); }
void CDataCenterImpl::ClearTextLists() {
  text_list_a_.clear();
  text_list_b_.clear();
}
bool CDataCenterImpl::IsInTextListA(const char* text) { return ListHolds(text_list_a_, text); }
bool CDataCenterImpl::IsInTextListB(const char* text) { return ListHolds(text_list_b_, text); }

}  // namespace qz
