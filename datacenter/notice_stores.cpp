// System and common notices, verify requests and watched-by notices.
#include <cstring>

#include "datacenter/data_center.h"
#include "datacenter/owned_store.h"
#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

// Files notices and requests in maps that own them, so a pointer handed out lasts only as long as
// its entry. Adding a system notice, common notice or verify request that is already filed returns
// the existing object, while each watched-by call builds a new message. Keys of system notices
// compare by strcmp, so case counts, and methods taking such a key turn null away before any
// look-up.
bool CDataCenterImpl::NoticeKeyLess::operator()(const CText& a, const char* b) const {
  return std::strcmp(a.c_str(), b) < 0;
}
bool CDataCenterImpl::NoticeKeyLess::operator()(const char* a, const CText& b) const {
  return std::strcmp(a, b.c_str()) < 0;
}

ITgroupVerifyMsg* CDataCenterImpl::AddTgroupVerifyMsg(uint32_t tgroupId, uint64_t key, uint64_t requestId) {
  auto list = verify_msgs_.find(tgroupId);
  bool list_added = false;
  if (list == verify_msgs_.end()) {
    std::unique_ptr<CTgroupVerifyMsgList> created = MakeOwned<CTgroupVerifyMsgList>();
    // The iterator is set inside the insertion, so on success it points at the new list just as a
    // found one would.
    if (!created || !TryInsert([&] { list = verify_msgs_.emplace(tgroupId, std::move(created)).first; })) return nullptr;
    list_added = true;
  }
  // A request already filed is returned as it is, whatever the key.
  CTgroupVerifyMsgItem* message = list->second->Find(requestId);
  if (message != nullptr) return message;
  message = list->second->Add(static_cast<int64_t>(key));
  if (message == nullptr) {
    // Only a list made by this call is taken out again; one that was there before stays with its
    // requests.
    if (list_added) verify_msgs_.erase(list);
    return nullptr;
  }
  // Add was given only the key, so the remaining fields are filled in here; the key doubles as the
  // message time.
  message->SetRequestID(requestId);
  message->SetMessageTime(key);
  message->SetVerifyTgroupID(tgroupId);
  return message;
}

ITgroupVerifyMsg* CDataCenterImpl::GetTgroupVerifyMsg(uint32_t tgroupId, uint64_t requestId) {
  if (requestId == 0) return nullptr;
  const auto list = verify_msgs_.find(tgroupId);
  if (list == verify_msgs_.end() || !list->second) {
    // Only the low 32 bits of the id are logged: 4294967301 appears as 5. A request missing from
    // an existing list is not traced here.
    DC_TRACE("%s find Tgroup system message[id:%u] failed", "qz::CDataCenterImpl::GetTgroupVerifyMsg", static_cast<uint32_t>(requestId));
    return nullptr;
  }
  return list->second->Find(requestId);
}

IWatchedByNotifyMsg* CDataCenterImpl::AddWatchedByNotifyMsg(uint32_t userId, uint64_t key) {
  std::unique_ptr<CWatchedByNotifyMsgItem> message = MakeOwned<CWatchedByNotifyMsgItem>();
  if (!message) return nullptr;
  message->SetMessageTime(key);
  message->SetNotifyUserID(userId);
  // Taken before the insertion, because the move leaves `message` null.
  CWatchedByNotifyMsgItem* const added = message.get();
  // operator[] makes the user's container on first use; a failed insertion
  // of the message may leave it empty, which nothing can observe.
  if (!TryInsert([&] { watched_by_msgs_[userId].emplace(static_cast<int64_t>(key), std::move(message)); })) return nullptr;
  return added;
}

ISysNotice* CDataCenterImpl::AddSystemNotice(const char* noticeKey) {
  if (noticeKey == nullptr) return nullptr;
  if (ISysNotice* known = FindOwned(system_notices_, noticeKey)) return known;
  std::unique_ptr<CSystemNotice> notice = MakeOwned<CSystemNotice>(noticeKey);
  // The map key is a copy apart from the notice's own; if either cannot be made, the call ends
  // before the map is touched.
  CText key;
  if (!notice || !notice->has_key() || !key.Set(noticeKey)) return nullptr;
  CSystemNotice* const added = notice.get();
  if (!TryInsert([&] { system_notices_.emplace(std::move(key), std::move(notice)); })) return nullptr;
  return added;
}

bool CDataCenterImpl::RemoveSystemNotice(const char* noticeKey) {
  if (noticeKey == nullptr) return false;
  const auto found = system_notices_.find(noticeKey);
  if (found == system_notices_.end()) return false;
  system_notices_.erase(found);
  return true;
}

ISysNotice* CDataCenterImpl::GetSystemNotice(const char* noticeKey) {
  return noticeKey != nullptr ? FindOwned(system_notices_, noticeKey) : nullptr;
}

void CDataCenterImpl::RemoveAllSystemNotice() { system_notices_.clear(); }

ICommonNotice* CDataCenterImpl::AddCommonNotice(uint32_t noticeId) {
  if (ICommonNotice* known = FindOwned(common_notices_, noticeId)) return known;
  // StoreOwned takes a null entity too, so a failed creation needs no check of its own.
  return StoreOwned(common_notices_, noticeId, MakeOwned<CCommonNotice>(noticeId));
}

bool CDataCenterImpl::RemoveCommonNotice(uint32_t noticeId) { return common_notices_.erase(noticeId) != 0; }

ICommonNotice* CDataCenterImpl::GetCommonNotice(uint32_t noticeId) { return FindOwned(common_notices_, noticeId); }

void CDataCenterImpl::RemoveAllCommonNotice() { common_notices_.clear(); }

}  // namespace qz
