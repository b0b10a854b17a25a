// Session state: embedded records, clock, URL templates, flag tables, match patterns, texts.
//
// None of this is touched by ClearAllData: it belongs to the signed-in
// session, not to the stores the host refills.
#include <utility>

#include "datacenter/data_center.h"
#include "frame/alloc.h"

namespace qz {

namespace {

// Shared by both flag tables. An id already present is overwritten, otherwise a new entry is made.
// When memory for a new entry runs out the table stays as it was, and the setters return nothing
// to say so.
void SetFlag(std::map<uint32_t, uint8_t>& table, uint32_t id, uint8_t value) {
  TryInsert([&] { table[id] = value; });
}

}  // namespace

// Points at a member of the data center, so it is never null and must not be used after the data
// center is gone. AddTgroupChannel copies the user id from this record, so set the id before
// adding channels.
IMyselfUser* CDataCenterImpl::GetMyselfUser() { return &myself_user_; }
INetworkRoutingParam* CDataCenterImpl::GetNetworkRoutingParam() { return &routing_param_; }
void CDataCenterImpl::SetServerTime(uint32_t serverTime) { server_clock_.SetServerTime(serverTime); }
uint32_t CDataCenterImpl::GetServerTime() { return server_clock_.GetServerTime(); }
int8_t CDataCenterImpl::GetTimeZone() { return CalcTimeZone(); }
IVoiceSession* CDataCenterImpl::GetVoiceSession() { return &voice_session_; }

// The default answers only for an id with no entry. After SetIdFlag(7, 0), GetIdFlag(7, 1) gives
// 0; after RemoveIdFlag(7) it gives 1.
uint8_t CDataCenterImpl::GetIdFlag(uint32_t id, uint8_t defaultValue) {
  const auto found = id_flags_.find(id);
  return found != id_flags_.end() ? found->second : defaultValue;
}
void CDataCenterImpl::SetIdFlag(uint32_t id, uint8_t value) { SetFlag(id_flags_, id, value); }
void CDataCenterImpl::RemoveIdFlag(uint32_t id) { id_flags_.erase(id); }

// Replaces the whole table, including values written by SetMarkedIdFlag. For {5, 5, 9} two entries
// are stored and 3 is returned. An empty list empties the table and also returns 0.
uint32_t CDataCenterImpl::ResetMarkedIds(const std::vector<uint32_t>& ids) {
  // The new table is built aside: when memory runs out the old one stays,
  // and the result 0 says that nothing was marked.
  std::map<uint32_t, uint8_t> marked;
  if (!TryInsert([&] {
        for (uint32_t id : ids) marked[id] = 1;
      }))
    return 0;
  // The swap allocates nothing, so it cannot fail halfway; the old entries are freed with the
  // local map on return.
  marked_ids_.swap(marked);
  // The host counts what it passed, repeats included.
  return static_cast<uint32_t>(ids.size());
}
// An absent id reads as 0, the same as an id stored with 0.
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

void CDataCenterImpl::AddTextListA(const char* text) { text_list_a_.Add(text); }
void CDataCenterImpl::AddTextListB(const char* text) { text_list_b_.Add(text); }
// Counts additions, not distinct texts: adding "x", "x" and "y" gives 3.
uint32_t CDataCenterImpl::GetTextListACount() { return text_list_a_.Count(); }
uint32_t CDataCenterImpl::GetTextListBCount() { return text_list_b_.Count(); }
// Both lists are emptied together, and their counts start again from 0.
void CDataCenterImpl::ClearTextLists() {
  text_list_a_.Clear();
  text_list_b_.Clear();
}
// Compares whole texts exactly, case included, through a hash lookup; null gives false.
bool CDataCenterImpl::IsInTextListA(const char* text) { return text_list_a_.Holds(text); }
bool CDataCenterImpl::IsInTextListB(const char* text) { return text_list_b_.Holds(text); }

}  // namespace qz
