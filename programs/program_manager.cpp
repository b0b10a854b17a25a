#include "programs/program_manager.h"

#include <utility>

#include "frame/alloc.h"
#include "frame/clock.h"

namespace qz {

CTgroupProgramManager::CTgroupProgramManager() noexcept
    : recent_list_(this), total_list_(this), topic_list_(this), myself_topic_list_(this) {}

CTgroupProgramManager::~CTgroupProgramManager() { DeleteEverything(); }

void CTgroupProgramManager::Reset() { DeleteEverything(); }

void CTgroupProgramManager::DeleteEverything() {
  // The lists first: they give their references back, which moves items
  // into the retired map; then nothing survives, whatever its count.
  recent_list_.Reset();
  total_list_.Reset();
  topic_list_.Reset();
  myself_topic_list_.Reset();
  live_items_.clear();
  retired_items_.clear();
}

ITgroupProgramItem* CTgroupProgramManager::AddProgramItem(uint64_t id) {
  const auto live = live_items_.find(id);
  if (live != live_items_.end()) {
    live->second->AddReference();
    return live->second.get();
  }

  std::unique_ptr<CTgroupProgramItem> item;
  const auto retired = retired_items_.find(id);
  const bool revived = retired != retired_items_.end() && retired->second.item != nullptr;
  if (revived) {
    // Back as it was when retired; its count is 0 here.
    item = std::move(retired->second.item);
    item->AddReference();
  } else {
    item = MakeOwned<CTgroupProgramItem>();
    if (item == nullptr) return nullptr;
  }
  CTgroupProgramItem* added = item.get();
  // The slot first: the item moves in only once there is room for it.
  const auto slot = live_items_.try_emplace(id, nullptr).first;
  if (slot == live_items_.end()) {
    // Nothing may change on failure: a revived item goes back to rest.
    if (revived) {
      added->ReleaseReference();
      retired->second.item = std::move(item);
    }
    return nullptr;
  }
  slot->second = std::move(item);
  if (retired != retired_items_.end()) retired_items_.erase(retired);
  added->WatchTimes(&recent_list_, id);
  added->SetProgramItemID(id);
  return added;
}

void CTgroupProgramManager::ReleaseProgramItem(uint64_t id) {
  const auto live = live_items_.find(id);
  if (live == live_items_.end()) return;
  if (live->second->ReleaseReference() > 0) return;
  // Retired under the id its holders use, which is the item's own id unless
  // the host has changed it since the item was added.
  // The slot is made before the item moves into it, so that a failed
  // insertion leaves the item where it was: kept live with no reference
  // rather than deleted under a pointer the host may still use. The next
  // release of the id retires it.
  const uint64_t now = GetTick64();
  const auto slot = retired_items_.try_emplace(id, RetiredItem{now, nullptr}).first;
  if (slot == retired_items_.end()) return;
  live->second->SetProgramItemValid(false);
  slot->second.item = std::move(live->second);
  live_items_.erase(live);
}

ITgroupProgramItem* CTgroupProgramManager::GetProgramItem(uint64_t id) {
  PurgeRetiredItems();
  const auto live = live_items_.find(id);
  return live != live_items_.end() ? live->second.get() : nullptr;
}

uint32_t CTgroupProgramManager::GetProgramItems(const std::vector<uint64_t>& ids, ITgroupProgramItem** array,
                                                uint32_t capacity) {
  if (array == nullptr) return 0;
  uint32_t written = 0;
  for (auto id = ids.begin(); id != ids.end() && written < capacity; ++id) {
    ITgroupProgramItem* item = GetProgramItem(*id);
    if (item != nullptr) array[written++] = item;
  }
  return written;
}

// The walk is done at most once per interval, and the interval restarts
// after each walk: otherwise, once the tick has passed the first interval,
// every look-up (and a list's next-item search makes one per held id) would
// walk every retired item. A tick that has gone backwards pulls both the
// last walk and the retirement times back to it, so that nothing waits for
// the old reading to come round again.
void CTgroupProgramManager::PurgeRetiredItems() {
  const uint64_t now = GetTick64();
  if (last_purge_tick_ > now) last_purge_tick_ = now;
  if (now - last_purge_tick_ < kPurgeIntervalMs) return;
  for (auto entry = retired_items_.begin(); entry != retired_items_.end();) {
    if (entry->second.retired_at > now) entry->second.retired_at = now;
    if (now - entry->second.retired_at >= kRetireGraceMs) {
      entry = retired_items_.erase(entry);
    } else {
      ++entry;
    }
  }
  last_purge_tick_ = now;
}

int64_t CTgroupProgramManager::GetReferenceCount(uint64_t id) const {
  const auto live = live_items_.find(id);
  if (live != live_items_.end()) return live->second->GetReferenceCount();
  return retired_items_.count(id) != 0 ? 0 : -1;
}

}  // namespace qz
