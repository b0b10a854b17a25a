// Group profiles and live channels.
#include "datacenter/data_center.h"
#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

namespace {

// The room kinds of group message that only make sense while the classroom
// that produced them is open.
constexpr uint32_t kRoomMessageKinds[] = {119, 120};

// The entity stored under `id`, or a new one stored there (an entry left
// with a null pointer is replaced). Null, with the store unchanged, when
// memory runs out; `created` tells a new entity from a stored one.
template <typename T>
T* FindOrAdd(std::map<uint32_t, std::unique_ptr<T>>* store, uint32_t id, bool* created) {
  auto place = store->lower_bound(id);
  if (place != store->end() && place->first == id) {
    if (place->second != nullptr) return place->second.get();
    place = store->erase(place);
  }
  std::unique_ptr<T> entity = MakeOwned<T>();
  T* const added = entity.get();
  if (entity == nullptr || !TryInsert([&] { store->emplace_hint(place, id, std::move(entity)); })) return nullptr;
  *created = true;
  return added;
}

}  // namespace

ITgroupSimpleInfo* CDataCenterImpl::AddTgroupSimpleInfo(uint32_t tgroupId) {
  bool created = false;
  CTgroupSimpleInfo* const info = FindOrAdd(&tgroup_infos_, tgroupId, &created);
  if (info == nullptr) {
    DC_TRACE("%s : new tgroup(%u) simple info object failed.", "qz::CDataCenterImpl::AddTgroupSimpleInfo", tgroupId);
    return nullptr;
  }
  if (created) info->SetTgroupID(tgroupId);
  return info;
}

ITgroupSimpleInfo* CDataCenterImpl::GetTgroupSimpleInfo(uint32_t tgroupId, bool create) {
  const auto found = tgroup_infos_.find(tgroupId);
  if (found == tgroup_infos_.end()) return create ? AddTgroupSimpleInfo(tgroupId) : nullptr;
  if (found->second == nullptr) {
    DC_TRACE("%s : tgroup(%u) simple info object is null.", "qz::CDataCenterImpl::GetTgroupSimpleInfo", tgroupId);
    return nullptr;
  }
  return found->second.get();
}

void CDataCenterImpl::RemoveTgroupSimpleInfo(uint32_t tgroupId) { tgroup_infos_.erase(tgroupId); }

void CDataCenterImpl::RemoveAllTgroupSimpleInfo() { tgroup_infos_.clear(); }

uint32_t CDataCenterImpl::GetTgroupSimpleInfoCount() { return static_cast<uint32_t>(tgroup_infos_.size()); }

uint32_t CDataCenterImpl::GetAllTgroupSimpleInfo(ITgroupSimpleInfo** array, uint32_t capacity) {
  if (array == nullptr || capacity == 0) return 0;
  uint32_t written = 0;
  for (auto it = tgroup_infos_.begin(); it != tgroup_infos_.end() && written < capacity; ++it) {
    if (it->second != nullptr) array[written++] = it->second.get();
  }
  return written;
}

ITgroupChannel* CDataCenterImpl::AddTgroupChannel(uint32_t tgroupId) {
  bool created = false;
  CTgroupChannel* const channel = FindOrAdd(&tgroup_channels_, tgroupId, &created);
  if (channel == nullptr) {
    DC_TRACE("%s : new tgroup(%u) channel object failed.", "qz::CDataCenterImpl::AddTgroupChannel", tgroupId);
    return nullptr;
  }
  if (created) {
    channel->SetTgroupID(tgroupId);
    // TODO(classroom): the signed-in user's id into the channel's own
    // record, once the signed-in user lands.
  }
  return channel;
}

ITgroupChannel* CDataCenterImpl::GetTgroupChannel(uint32_t tgroupId) {
  const auto found = tgroup_channels_.find(tgroupId);
  if (found == tgroup_channels_.end()) return nullptr;
  if (found->second == nullptr) {
    DC_TRACE("%s : tgroup(%u) channel object is null.", "qz::CDataCenterImpl::GetTgroupChannel", tgroupId);
    return nullptr;
  }
  return found->second.get();
}

template <typename Predicate>
CTgroupChannel* CDataCenterImpl::FindTgroupChannel(const char* operation, Predicate predicate) {
  for (const auto& entry : tgroup_channels_) {
    if (entry.second == nullptr) {
      DC_TRACE("%s : tgroup channel ptr is null.", operation);
      continue;
    }
    if (predicate(*entry.second)) return entry.second.get();
  }
  return nullptr;
}

bool CDataCenterImpl::IsExistActivityTgroupChannel() {
  return FindTgroupChannel("qz::CDataCenterImpl::IsExistActivityTgroupChannel",
                           [](CTgroupChannel& channel) { return channel.IsActivity() != 0; }) != nullptr;
}

bool CDataCenterImpl::IsExistLiveTgroupChannel() {
  return FindTgroupChannel("qz::CDataCenterImpl::IsExistLiveTgroupChannel",
                           [](CTgroupChannel& channel) { return channel.IsLive() != 0; }) != nullptr;
}

bool CDataCenterImpl::IsExistMyselfLectureTgroupChannel() {
  return FindTgroupChannel("qz::CDataCenterImpl::IsExistMyselfLectureTgroupChannel",
                           [](CTgroupChannel& channel) { return channel.IsMyselfLecturer(); }) != nullptr;
}

bool CDataCenterImpl::IsExistWatchingActivityTgroupChannel() {
  return FindTgroupChannel("qz::CDataCenterImpl::IsExistWatchingActivityTgroupChannel",
                           [](CTgroupChannel& channel) {
                             return channel.IsActivity() != 0 && channel.IsWatching() != 0;
                           }) != nullptr;
}

ITgroupChannel* CDataCenterImpl::GetFirstActivityTgroupChannel() {
  return FindTgroupChannel("qz::CDataCenterImpl::GetFirstActivityTgroupChannel",
                           [](CTgroupChannel& channel) { return channel.IsActivity() != 0; });
}

void CDataCenterImpl::RemoveTgroupChannel(uint32_t tgroupId) {
  const auto found = tgroup_channels_.find(tgroupId);
  if (found == tgroup_channels_.end()) return;
  for (const uint32_t kind : kRoomMessageKinds) RemoveTgroupMsgByKind(tgroupId, kind);
  tgroup_channels_.erase(found);
}

void CDataCenterImpl::RemoveAllTgroupChannel() { tgroup_channels_.clear(); }

uint32_t CDataCenterImpl::GetTgroupChannelCount() { return static_cast<uint32_t>(tgroup_channels_.size()); }

uint32_t CDataCenterImpl::GetAllTgroupChannelId(uint32_t* array, uint32_t capacity) {
  if (array == nullptr || capacity == 0) return 0;
  uint32_t written = 0;
  for (auto it = tgroup_channels_.begin(); it != tgroup_channels_.end() && written < capacity; ++it) {
    array[written++] = it->first;
  }
  return written;
}

}  // namespace qz
