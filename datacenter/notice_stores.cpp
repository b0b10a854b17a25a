// System and common notices, verify requests and watched-by notices.
#include <cstring>

#include "datacenter/data_center.h"
#include "datacenter/unbuilt.h"
#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

bool CDataCenterImpl::NoticeKeyLess::operator()(const CText& a, const char* b) const {
  return std::strcmp(a.c_str(), b) < 0;
}
bool CDataCenterImpl::NoticeKeyLess::operator()(const char* a, const CText& b) const {
  return std::strcmp(a, b.c_str()) < 0;
}

ITgroupVerifyMsg* CDataCenterImpl::AddTgroupVerifyMsg(uint32_t, uint64_t, uint64_t) { DC_UNBUILT(nullptr); }
ITgroupVerifyMsg* CDataCenterImpl::GetTgroupVerifyMsg(uint32_t, uint64_t) { DC_UNBUILT(nullptr); }
IWatchedByNotifyMsg* CDataCenterImpl::AddWatchedByNotifyMsg(uint32_t, uint64_t) { DC_UNBUILT(nullptr); }

ISysNotice* CDataCenterImpl::AddSystemNotice(const char* noticeKey) {
  if (noticeKey == nullptr) return nullptr;
  const auto found = system_notices_.find(noticeKey);
  if (found != system_notices_.end()) return found->second.get();
  std::unique_ptr<CSystemNotice> notice = MakeOwned<CSystemNotice>(noticeKey);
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
  if (noticeKey == nullptr) return nullptr;
  const auto found = system_notices_.find(noticeKey);
  return found != system_notices_.end() ? found->second.get() : nullptr;
}

void CDataCenterImpl::RemoveAllSystemNotice() { system_notices_.clear(); }

ICommonNotice* CDataCenterImpl::AddCommonNotice(uint32_t noticeId) {
  const auto found = common_notices_.find(noticeId);
  if (found != common_notices_.end()) return found->second.get();
  std::unique_ptr<CCommonNotice> notice = MakeOwned<CCommonNotice>(noticeId);
  if (!notice) return nullptr;
  CCommonNotice* const added = notice.get();
  if (!TryInsert([&] { common_notices_.emplace(noticeId, std::move(notice)); })) return nullptr;
  return added;
}

bool CDataCenterImpl::RemoveCommonNotice(uint32_t noticeId) { return common_notices_.erase(noticeId) != 0; }

ICommonNotice* CDataCenterImpl::GetCommonNotice(uint32_t noticeId) {
  const auto found = common_notices_.find(noticeId);
  return found != common_notices_.end() ? found->second.get() : nullptr;
}

void CDataCenterImpl::RemoveAllCommonNotice() { common_notices_.clear(); }

}  // namespace qz
