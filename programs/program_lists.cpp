#include "programs/program_lists.h"

namespace qz {

namespace {

// What a reset recent list reports, and what the host gets for asking for
// fewer than two lessons.
constexpr uint32_t kDefaultRecentCount = 10;

}  // namespace

void CTgroupRecentProgramItemList::Reset() {
  recent_flag_ = 0;
  next_within_5_ = 0;
  next_within_10_ = 0;
  recent_count_ = kDefaultRecentCount;
  ids_.ReleaseAll();
}

uint64_t CTgroupRecentProgramItemList::GetNextItemWithin5(uint32_t now, bool useStored) {
  if (useStored) return next_within_5_;
  return FindNextItem(now, 5, next_within_5_);
}

uint64_t CTgroupRecentProgramItemList::GetNextItemWithin10(uint32_t now, bool useStored) {
  if (useStored) return next_within_10_;
  return FindNextItem(now, 10, next_within_10_);
}

bool CTgroupRecentProgramItemList::IsNextItemWithin10(uint32_t now, uint64_t id) {
  return FindNextItem(now, 10, 0) == id;
}

void CTgroupRecentProgramItemList::SetRecentCount(uint32_t count) {
  recent_count_ = count <= 1 ? kDefaultRecentCount : count;
}

// The first match in list order wins, not the soonest start. A lesson whose
// start has passed still qualifies while its status says it has not begun.
uint64_t CTgroupRecentProgramItemList::FindNextItem(uint32_t now, uint32_t minutes, uint64_t fallback) {
  ITgroupProgramItemMgr* manager = ids_.manager();
  if (manager == nullptr) return fallback;
  // Programme times are 32-bit seconds on the wire; the bound is kept in
  // the same width.
  const uint32_t bound = now + 60u * minutes;
  for (uint64_t id : ids_.ids()) {
    ITgroupProgramItem* item = manager->GetProgramItem(id);
    if (item == nullptr || item->GetProgramItemStatus() != 0) continue;
    const uint64_t start = item->GetStartTime();
    if (start == 0 || item->GetEndTime() == 0) continue;
    if (start <= UINT32_MAX && static_cast<uint32_t>(start) < bound) return id;
  }
  return fallback;
}

void CTgroupTotalProgramItemList::Reset() {
  total_value_a_ = 0;
  total_value_b_ = 0;
  total_flag_ = 0;
  ids_.ReleaseAll();
}

}  // namespace qz
