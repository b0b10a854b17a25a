// Group profiles and live channels.
#include "datacenter/data_center.h"
#include "datacenter/owned_store.h"
#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

namespace {

// The room kinds of group message that only make sense while the classroom
// that produced them is open.
constexpr uint32_t kRoomMessageKinds[] = {119, 120};

}  // namespace

ITgroupSimpleInfo* CDataCenterImpl::AddTgroupSimpleInfo(uint32_t tgroupId) {
  if (CTgroupSimpleInfo* stored = FindOwned(tgroup_infos_, tgroupId)) return stored;
  // A null entry, should one be there, is replaced.
  CTgroupSimpleInfo* const info = StoreOwned(tgroup_infos_, tgroupId, MakeOwned<CTgroupSimpleInfo>());
  if (info == nullptr) {
    DC_TRACE("%s : new tgroup(%u) simple info object failed.", "qz::CDataCenterImpl::AddTgroupSimpleInfo", tgroupId);
    return nullptr;
  }
  info->SetTgroupID(tgroupId);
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
  return CopyOwned(tgroup_infos_, array, capacity, [](uint32_t) {});
}

ITgroupChannel* CDataCenterImpl::AddTgroupChannel(uint32_t tgroupId) {
  if (CTgroupChannel* stored = FindOwned(tgroup_channels_, tgroupId)) return stored;
  CTgroupChannel* const channel = StoreOwned(tgroup_channels_, tgroupId, MakeOwned<CTgroupChannel>());
  if (channel == nullptr) {
    DC_TRACE("%s : new tgroup(%u) channel object failed.", "qz::CDataCenterImpl::AddTgroupChannel", tgroupId);
    return nullptr;
  }
  channel->SetTgroupID(tgroupId);
  // The signed-in user as of now: a later change of the signed-in id does
  // not reach channels that already exist.
  channel->GetMyself()->SetUserID(myself_user_.GetUserID());
  channel_registry_.Track(tgroupId, *channel);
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

// The registry's index answers these; the walks stay for when it could not
// be kept (an allocation failed), and give the same answers. The store never
// holds a null channel, so the walks' null line cannot arise from the index.
bool CDataCenterImpl::IsExistActivityTgroupChannel() {
  if (channel_registry_.Fresh(tgroup_channels_)) return !channel_registry_.activity().empty();
  return FindTgroupChannel("qz::CDataCenterImpl::IsExistActivityTgroupChannel",
                           [](CTgroupChannel& channel) { return channel.IsActivity() != 0; }) != nullptr;
}

bool CDataCenterImpl::IsExistLiveTgroupChannel() {
  if (channel_registry_.Fresh(tgroup_channels_)) return channel_registry_.live_count() != 0;
  return FindTgroupChannel("qz::CDataCenterImpl::IsExistLiveTgroupChannel",
                           [](CTgroupChannel& channel) { return channel.IsLive() != 0; }) != nullptr;
}

// The walk asks every channel before the first lectured one, and each of
// those without a signed-in user id writes its line: the index writes the
// same lines, from the channels without an id below the first match.
bool CDataCenterImpl::IsExistMyselfLectureTgroupChannel() {
  if (channel_registry_.Fresh(tgroup_channels_)) {
    const std::set<uint32_t>& lectured = channel_registry_.lectured_by_myself();
    const bool found = !lectured.empty();
    for (const uint32_t key : channel_registry_.without_myself()) {
      if (found && key > *lectured.begin()) break;
      DC_TRACE("%s myself userid is zero.", "qz::CTgroupChannel::IsMyselfLecturer");
    }
    return found;
  }
  return FindTgroupChannel("qz::CDataCenterImpl::IsExistMyselfLectureTgroupChannel",
                           [](CTgroupChannel& channel) { return channel.IsMyselfLecturer(); }) != nullptr;
}

bool CDataCenterImpl::IsExistWatchingActivityTgroupChannel() {
  if (channel_registry_.Fresh(tgroup_channels_)) return channel_registry_.watching_activity_count() != 0;
  return FindTgroupChannel("qz::CDataCenterImpl::IsExistWatchingActivityTgroupChannel",
                           [](CTgroupChannel& channel) {
                             return channel.IsActivity() != 0 && channel.IsWatching() != 0;
                           }) != nullptr;
}

ITgroupChannel* CDataCenterImpl::GetFirstActivityTgroupChannel() {
  if (channel_registry_.Fresh(tgroup_channels_)) {
    const auto& activity = channel_registry_.activity();
    return activity.empty() ? nullptr : activity.begin()->second;
  }
  return FindTgroupChannel("qz::CDataCenterImpl::GetFirstActivityTgroupChannel",
                           [](CTgroupChannel& channel) { return channel.IsActivity() != 0; });
}

void CDataCenterImpl::RemoveTgroupChannel(uint32_t tgroupId) {
  const auto found = tgroup_channels_.find(tgroupId);
  if (found == tgroup_channels_.end()) return;
  for (const uint32_t kind : kRoomMessageKinds) RemoveTgroupMsgByKind(tgroupId, kind);
  if (found->second != nullptr) channel_registry_.Untrack(*found->second);
  tgroup_channels_.erase(found);
}

void CDataCenterImpl::RemoveAllTgroupChannel() {
  channel_registry_.UntrackAll(tgroup_channels_);
  tgroup_channels_.clear();
}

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
