// Official accounts and stage properties.
#include <utility>

#include "datacenter/data_center.h"
#include "datacenter/owned_store.h"
#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

// An account already stored comes back untouched, so adding it again keeps its messages. A failed
// allocation still goes on to StoreOwned as a null pointer, which lets the single trace line below
// cover both a failed allocation and a failed insert.
IOfficialAccount* CDataCenterImpl::AddOfficialAccount(uint32_t accountId) {
  if (IOfficialAccount* known = FindOwned(official_accounts_, accountId)) return known;
  std::unique_ptr<COfficialAccount> account = MakeOwned<COfficialAccount>(accountId);
  if (account != nullptr) account->SetOfficialAccountID(accountId);
  IOfficialAccount* added = StoreOwned(official_accounts_, accountId, std::move(account));
  if (added == nullptr) DC_TRACE("%s : new official account(%u) channel object failed.", "qz::CDataCenterImpl::AddOfficialAccount", accountId);
  return added;
}

// Looks in the map directly instead of through FindOwned, to tell two cases apart: an id that was
// never added gives null silently, while an entry holding no object gives null with a trace line.
// The map keeps ownership of the returned record.
IOfficialAccount* CDataCenterImpl::GetOfficialAccount(uint32_t accountId) {
  const auto found = official_accounts_.find(accountId);
  if (found == official_accounts_.end()) return nullptr;
  if (!found->second) {
    DC_TRACE("%s : official account(%u) channel object is null.", "qz::CDataCenterImpl::GetOfficialAccount", accountId);
    return nullptr;
  }
  return found->second.get();
}

// Erasing the entry destroys the account it owns, so pointers handed out earlier for this id must
// not be used afterwards. An unknown id changes nothing.
void CDataCenterImpl::RemoveOfficialAccount(uint32_t accountId) { official_accounts_.erase(accountId); }

void CDataCenterImpl::RemoveAllOfficialAccount() { official_accounts_.clear(); }

uint32_t CDataCenterImpl::GetOfficialAccountCount() { return static_cast<uint32_t>(official_accounts_.size()); }

// The early return skips the walk, so a null array or a zero capacity writes no trace lines. The
// callback receives the id of an entry that has no object.
uint32_t CDataCenterImpl::GetAllOfficialAccount(IOfficialAccount** array, uint32_t capacity) {
  if (array == nullptr || capacity == 0) return 0;
  return CopyOwned(official_accounts_, array, capacity, [](uint32_t accountId) {
    DC_TRACE("%s : official account(%u) channel object is null.", "qz::CDataCenterImpl::GetAllOfficialAccount", accountId);
  });
}

// The message operations below answer for an absent account with their
// empty result and write no line.

IOfficialAccountMsg* CDataCenterImpl::AddOfficialAccountMsg(uint32_t accountId, uint32_t messageId, uint32_t messageTime) {
  // The account is not created here: AddOfficialAccount has to come first, or the message is
  // dropped and the caller gets null.
  COfficialAccount* const account = FindOwned(official_accounts_, accountId);
  return account != nullptr ? account->AddOfficialAccountMsg(messageId, messageTime) : nullptr;
}

IOfficialAccountMsg* CDataCenterImpl::GetLastOfficialAccountMsg(uint32_t accountId) {
  COfficialAccount* const account = FindOwned(official_accounts_, accountId);
  return account != nullptr ? account->GetLastOfficialAccountMsg() : nullptr;
}

uint32_t CDataCenterImpl::GetOfficialAccountMsgOutside(uint32_t accountId, uint32_t low, uint32_t high, IOfficialAccountMsg** array, uint32_t capacity) {
  COfficialAccount* const account = FindOwned(official_accounts_, accountId);
  return account != nullptr ? account->GetOfficialAccountMsgOutsideDesc(low, high, array, capacity) : 0;
}

// The flag picks between the account's two queries over the same bound, and true selects the Desc
// one. The array comes before the bound in this signature but after it in the account's methods,
// so keep the swap when editing these calls.
uint32_t CDataCenterImpl::GetOfficialAccountMsgBefore(uint32_t accountId, IOfficialAccountMsg** array, uint32_t bound, uint32_t capacity, bool variant) {
  COfficialAccount* const account = FindOwned(official_accounts_, accountId);
  if (account == nullptr) return 0;
  return variant ? account->GetOfficialAccountMsgBeforeDesc(bound, array, capacity)
                 : account->GetOfficialAccountMsgBefore(bound, array, capacity);
}

IOfficialAccountMsg* CDataCenterImpl::GetOfficialAccountMsg(uint32_t accountId, uint32_t messageId) {
  COfficialAccount* const account = FindOwned(official_accounts_, accountId);
  return account != nullptr ? account->GetOfficialAccountMsg(messageId) : nullptr;
}

void CDataCenterImpl::RemoveOfficialAccountMsg(uint32_t accountId, uint32_t messageId) {
  COfficialAccount* const account = FindOwned(official_accounts_, accountId);
  if (account != nullptr) account->RemoveOfficialAccountMsg(messageId);
}

void CDataCenterImpl::ClearOfficialAccountMsg(uint32_t accountId) {
  COfficialAccount* const account = FindOwned(official_accounts_, accountId);
  if (account != nullptr) account->ClearOfficialAccountMsg();
}

uint32_t CDataCenterImpl::GetOfficialAccountMsgCount(uint32_t accountId) {
  COfficialAccount* const account = FindOwned(official_accounts_, accountId);
  return account != nullptr ? account->GetOfficialAccountMsgCount() : 0;
}

void CDataCenterImpl::SetStagePropertyText(const char* text) { stage_property_text_.Set(text); }

const char* CDataCenterImpl::GetStagePropertyText() { return stage_property_text_.c_str(); }

// Clearing first means that a Set which stores nothing leaves an empty tag behind instead of the
// previous one. IsSameStagePropertyTag then stops matching the old tag.
void CDataCenterImpl::SetStagePropertyTag(const char* text) {
  stage_property_tag_.Clear();
  stage_property_tag_.Set(text);
}

// Three containers take part: the records by id, the list that gives the order, and a set that
// answers quickly whether an id is listed. The list and the set must hold the same ids.
IStagePropertyInfo* CDataCenterImpl::AddStagePropertyId(uint32_t propertyId) {
  // The record first, so that a listed id always has one.
  IStagePropertyInfo* const info = GetStagePropertyInfo(propertyId);
  if (info == nullptr) return nullptr;
  // A listed id keeps its place: adding 7, 9 and 7 again leaves the list as 7, 9.
  if (stage_property_id_set_.count(propertyId) != 0) return info;
  if (!TryInsert([&] { stage_property_ids_.push_back(propertyId); })) return nullptr;
  // If the set cannot grow, the id just pushed is taken off again, so list and set still agree.
  // The record itself stays stored but unlisted, and a later call will find it.
  if (!TryInsert([&] { stage_property_id_set_.insert(propertyId); })) {
    stage_property_ids_.pop_back();
    return nullptr;
  }
  return info;
}

// This getter also creates: asking for an unknown id stores a record for it. It does not list the
// id, so the count and GetAllStagePropertyInfo are unaffected until AddStagePropertyId is called.
IStagePropertyInfo* CDataCenterImpl::GetStagePropertyInfo(uint32_t propertyId) {
  if (IStagePropertyInfo* known = FindOwned(stage_properties_, propertyId)) return known;
  // Made on first sight: null only when memory runs out.
  std::unique_ptr<CStagePropertyInfo> info = MakeOwned<CStagePropertyInfo>();
  if (info != nullptr) info->SetStagePropertyID(propertyId);
  return StoreOwned(stage_properties_, propertyId, std::move(info));
}

uint32_t CDataCenterImpl::GetStagePropertyIdCount() { return static_cast<uint32_t>(stage_property_ids_.size()); }

// Fills the array in the order the ids were listed. With ids 7, 9, 4 and a capacity of 2 it writes
// the records of 7 and 9 and returns 2.
uint32_t CDataCenterImpl::GetAllStagePropertyInfo(IStagePropertyInfo** array, uint32_t capacity) {
  if (array == nullptr) return 0;
  uint32_t count = 0;
  for (const uint32_t id : stage_property_ids_) {
    if (count >= capacity) break;
    IStagePropertyInfo* const info = GetStagePropertyInfo(id);
    if (info != nullptr) array[count++] = info;
  }
  return count;
}

// Both go together: an id left in the set would make AddStagePropertyId return early and never
// list it again. The records are kept, so pointers to them stay valid and a re-added id gets its
// old record back.
void CDataCenterImpl::ClearStagePropertyId() {
  stage_property_ids_.clear();
  stage_property_id_set_.clear();
}

// An empty text never matches, even while the stored tag is empty too, so two unset tags do not
// count as the same.
bool CDataCenterImpl::IsSameStagePropertyTag(const char* text) {
  if (text == nullptr || *text == '\0') return false;
  return stage_property_tag_ == text;
}

}  // namespace qz
