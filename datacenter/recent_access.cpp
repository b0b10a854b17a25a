// The recent-contacts list: one store of recent-access records of every
// kind, keyed by kind * 2^32 + id, so that each kind is one key range. The
// store counts its entries per kind as they come and go (a record's kind is
// a constant of its class, so the count cannot change behind its back).
#include "datacenter/data_center.h"
#include "datacenter/owned_store.h"
#include "frame/alloc.h"
#include "frame/trace.h"
#include "messages/recent_access.h"

namespace qz {

namespace {

using RecentStore = BTreeMap<uint64_t, std::unique_ptr<CRecentAccess>>;

enum class AddOutcome { kFound, kNullEntry, kCreated, kFailed };

// The shape every Add... shares: an existing record only takes the new
// access value; otherwise a record of kind Record is made, given the value
// and filed under its own key. The caller writes its kind's trace line for
// kNullEntry and kFailed.
template <typename Record>
IRecentAccess* FindOrCreateRecent(RecentStore& store, uint32_t* counts, uint32_t kind, uint32_t id, uint32_t value,
                                  AddOutcome* outcome) {
  const auto found = store.find(MakeRecentKey(kind, id));
  if (found != store.end()) {
    if (!found->second) {
      *outcome = AddOutcome::kNullEntry;
      return nullptr;
    }
    found->second->SetAccessValue(value);
    *outcome = AddOutcome::kFound;
    return found->second.get();
  }
  std::unique_ptr<Record> record = MakeOwned<Record>(id);
  if (record != nullptr) record->SetAccessValue(value);
  const uint64_t key = record != nullptr ? record->GetRecentKey() : 0;
  IRecentAccess* const added = StoreOwned(store, key, std::move(record));
  *outcome = added != nullptr ? AddOutcome::kCreated : AddOutcome::kFailed;
  if (added != nullptr) ++counts[kind];
  return added;
}

void EraseRecent(RecentStore& store, uint32_t* counts, uint32_t kind, uint32_t id) {
  if (store.erase(MakeRecentKey(kind, id)) != 0) --counts[kind];
}

// Visits the non-null records of one kind, in ascending id, until `visit`
// returns false.
template <typename Visit>
void ForEachRecentOfKind(const RecentStore& store, uint32_t kind, Visit visit) {
  const auto end = store.lower_bound(MakeRecentKey(kind + 1, 0));
  for (auto it = store.lower_bound(MakeRecentKey(kind, 0)); it != end; ++it) {
    if (it->second && it->second->GetRecentType() == kind && !visit(it->second.get())) return;
  }
}

uint32_t CopyRecentOfKind(const RecentStore& store, uint32_t kind, IRecentAccess** array, uint32_t capacity) {
  if (array == nullptr) return 0;
  uint32_t count = 0;
  ForEachRecentOfKind(store, kind, [&](IRecentAccess* record) {
    if (count >= capacity) return false;
    array[count++] = record;
    return true;
  });
  return count;
}

}  // namespace

IRecentAccess* CDataCenterImpl::GetRecentAccessByType(uint8_t kind, uint32_t id) {
  switch (kind) {
    case kRecentUser:
      return GetRecentUser(id);
    case kRecentTgroup:
      return GetRecentTgroup(id);
    case kRecentOfficialAccount:
      return GetRecentOfficialAccount(id);
    case kRecentNotify:
      return GetRecentNotify();
    default:
      return nullptr;
  }
}

IRecentAccess* CDataCenterImpl::GetRecentAccess(uint32_t id, uint32_t kind) { return FindOwned(recent_access_, MakeRecentKey(kind, id)); }

uint32_t CDataCenterImpl::GetRecentAccessCount() { return static_cast<uint32_t>(recent_access_.size()); }

uint32_t CDataCenterImpl::GetAllRecentAccess(IRecentAccess** array, uint32_t capacity) {
  if (array == nullptr) return 0;
  return CopyOwned(recent_access_, array, capacity, [](uint64_t) {});
}

IRecentAccess* CDataCenterImpl::AddRecentUser(uint32_t userId, uint32_t accessValue) {
  AddOutcome outcome;
  IRecentAccess* const record = FindOrCreateRecent<CRecentAccessUser>(recent_access_, recent_counts_, kRecentUser, userId, accessValue, &outcome);
  switch (outcome) {
    case AddOutcome::kNullEntry:
      DC_TRACE("%s : find the recent user[id:%u] success, but the ptr is null", "qz::CDataCenterImpl::AddRecentUser", userId);
      break;
    case AddOutcome::kFailed:
      DC_TRACE("%s : new the recent user[id:%u] object failed", "qz::CDataCenterImpl::AddRecentUser", userId);
      break;
    case AddOutcome::kCreated:
      // A conversation with someone who is not a contact still needs a user
      // record to draw; it becomes a stranger. Without memory for that
      // record the new entry goes again, so that a failure changes nothing.
      if (GetFriend(userId) == nullptr && AddFriend(kStrangerGroupId, userId) == nullptr) {
        EraseRecent(recent_access_, recent_counts_, kRecentUser, userId);
        DC_TRACE("%s : new the recent user[id:%u] object failed", "qz::CDataCenterImpl::AddRecentUser", userId);
        return nullptr;
      }
      break;
    case AddOutcome::kFound:
      break;
  }
  return record;
}

void CDataCenterImpl::RemoveRecentUser(uint32_t userId) { EraseRecent(recent_access_, recent_counts_, kRecentUser, userId); }

IRecentAccess* CDataCenterImpl::GetRecentUser(uint32_t userId) { return GetRecentAccess(userId, kRecentUser); }

uint32_t CDataCenterImpl::GetRecentUserCount() { return recent_counts_[kRecentUser]; }

uint32_t CDataCenterImpl::GetAllRecentUser(IRecentAccess** array, uint32_t capacity) {
  return CopyRecentOfKind(recent_access_, kRecentUser, array, capacity);
}

IRecentAccess* CDataCenterImpl::AddRecentTgroup(uint32_t tgroupId, uint32_t accessValue) {
  // The list draws the tgroup from its profile, so the profile must exist
  // even when the recent record does already. A new record is not made
  // without one (no memory for the profile).
  if (AddTgroupSimpleInfo(tgroupId) == nullptr && GetRecentTgroup(tgroupId) == nullptr) {
    DC_TRACE("%s : new the recent tgroup[id:%u] object failed", "qz::CDataCenterImpl::AddRecentTgroup", tgroupId);
    return nullptr;
  }
  AddOutcome outcome;
  IRecentAccess* const record = FindOrCreateRecent<CRecentAccessTgroup>(recent_access_, recent_counts_, kRecentTgroup, tgroupId, accessValue, &outcome);
  if (outcome == AddOutcome::kNullEntry) {
    DC_TRACE("%s : find the recent tgroup[id:%u] success, but the ptr is null", "qz::CDataCenterImpl::AddRecentTgroup", tgroupId);
  } else if (outcome == AddOutcome::kFailed) {
    DC_TRACE("%s : new the recent tgroup[id:%u] object failed", "qz::CDataCenterImpl::AddRecentTgroup", tgroupId);
  }
  return record;
}

void CDataCenterImpl::RemoveRecentTgroup(uint32_t tgroupId) { EraseRecent(recent_access_, recent_counts_, kRecentTgroup, tgroupId); }

IRecentAccess* CDataCenterImpl::GetRecentTgroup(uint32_t tgroupId) { return GetRecentAccess(tgroupId, kRecentTgroup); }

uint32_t CDataCenterImpl::GetRecentTgroupCount() { return recent_counts_[kRecentTgroup]; }

uint32_t CDataCenterImpl::GetAllRecentTgroup(IRecentAccess** array, uint32_t capacity) {
  return CopyRecentOfKind(recent_access_, kRecentTgroup, array, capacity);
}

IRecentAccess* CDataCenterImpl::AddRecentOfficialAccount(uint32_t accountId, uint32_t accessValue) {
  AddOutcome outcome;
  IRecentAccess* const record =
      FindOrCreateRecent<CRecentAccessOfficialAccount>(recent_access_, recent_counts_, kRecentOfficialAccount, accountId, accessValue, &outcome);
  if (outcome == AddOutcome::kNullEntry) {
    DC_TRACE("%s : find the recent official account[id:%u] success, but the ptr is null", "qz::CDataCenterImpl::AddRecentOfficialAccount", accountId);
  } else if (outcome == AddOutcome::kFailed) {
    DC_TRACE("%s : new the recent official account[id:%u] object failed", "qz::CDataCenterImpl::AddRecentOfficialAccount", accountId);
  }
  return record;
}

IRecentAccess* CDataCenterImpl::GetRecentOfficialAccount(uint32_t accountId) {
  return GetRecentAccess(accountId, kRecentOfficialAccount);
}

IRecentAccess* CDataCenterImpl::AddRecentNotify(uint32_t accessValue) {
  AddOutcome outcome;
  IRecentAccess* const record = FindOrCreateRecent<CRecentAccessNotify>(recent_access_, recent_counts_, kRecentNotify, kRecentNotifyId, accessValue, &outcome);
  if (outcome == AddOutcome::kNullEntry) {
    DC_TRACE("%s : find the recent notify success, but the ptr is null", "qz::CDataCenterImpl::AddRecentNotify");
  } else if (outcome == AddOutcome::kFailed) {
    DC_TRACE("%s : new the recent notify object failed", "qz::CDataCenterImpl::AddRecentNotify");
  }
  return record;
}

IRecentAccess* CDataCenterImpl::GetRecentNotify() { return GetRecentAccess(kRecentNotifyId, kRecentNotify); }

uint32_t CDataCenterImpl::SetRecentAccessMark(uint8_t kind, uint32_t id, bool mark) {
  IRecentAccess* const record = GetRecentAccessByType(kind, id);
  if (record != nullptr) record->SetRecentMark(mark);
  return 0;
}

}  // namespace qz
