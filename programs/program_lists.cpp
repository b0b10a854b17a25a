#include "programs/program_lists.h"

#include <algorithm>

#include "frame/alloc.h"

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
  tree_.clear();
  leaves_ = 0;
  ids_.ReleaseAll();
}

ITgroupProgramItem* CTgroupRecentProgramItemList::AddProgramItem(uint64_t id) {
  ITgroupProgramItem* item = ids_.Add(id);
  if (item == nullptr) return nullptr;
  if (!SetLeaf(ids_.Count() - 1, StartKey(*item))) {
    ids_.UndoAdd();
    return nullptr;
  }
  return item;
}

void CTgroupRecentProgramItemList::OnProgramItemTimesChanged(uint64_t key, CTgroupProgramItem& item) {
  const uint32_t start = StartKey(item);
  for (uint32_t slot = ids_.FirstSlot(key); slot != kNoSlot; slot = ids_.NextSlot(slot)) SetLeaf(slot, start);
}

uint32_t CTgroupRecentProgramItemList::StartKey(ITgroupProgramItem& item) {
  if (item.GetProgramItemStatus() != 0) return kNever;
  const uint64_t start = item.GetStartTime();
  if (start == 0 || item.GetEndTime() == 0 || start > UINT32_MAX) return kNever;
  return static_cast<uint32_t>(start);
}

bool CTgroupRecentProgramItemList::SetLeaf(uint32_t slot, uint32_t key) {
  if (slot >= leaves_) {
    // Doubling: the tree is rebuilt from the old leaves, amortised over the
    // slots that filled it.
    const uint32_t leaves = leaves_ == 0 ? 16 : leaves_ * 2;
    std::vector<uint32_t> grown;
    if (!TryInsert([&] { grown.assign(size_t{2} * leaves, kNever); })) return false;
    for (uint32_t i = 0; i < leaves_; ++i) grown[leaves + i] = tree_[leaves_ + i];
    for (uint32_t node = leaves - 1; node > 0; --node) grown[node] = std::min(grown[2 * node], grown[2 * node + 1]);
    tree_.swap(grown);
    leaves_ = leaves;
  }
  uint32_t node = leaves_ + slot;
  tree_[node] = key;
  for (node /= 2; node > 0; node /= 2) tree_[node] = std::min(tree_[2 * node], tree_[2 * node + 1]);
  return true;
}

uint32_t CTgroupRecentProgramItemList::FirstSlotBelow(uint32_t bound) const {
  if (leaves_ == 0 || tree_[1] >= bound) return kNoSlot;
  uint32_t node = 1;
  while (node < leaves_) node = tree_[2 * node] < bound ? 2 * node : 2 * node + 1;
  return node - leaves_;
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
  const std::vector<uint64_t>& ids = ids_.ids();
  if (ids.empty()) return fallback;
  const uint32_t slot = FirstSlotBelow(bound);
  // The walk would have looked the ids up through the manager, which purges
  // its retired items on a look-up; one look-up does the same. Every held id
  // has its live item, as the list holds a reference on it.
  const uint64_t probe = slot != kNoSlot ? ids[slot] : ids.front();
  ITgroupProgramItem* item = manager->GetProgramItem(probe);
  if (item == nullptr || (slot != kNoSlot && StartKey(*item) >= bound)) return WalkNextItem(bound, fallback);
  return slot != kNoSlot ? probe : fallback;
}

uint64_t CTgroupRecentProgramItemList::WalkNextItem(uint32_t bound, uint64_t fallback) {
  ITgroupProgramItemMgr* manager = ids_.manager();
  for (uint64_t id : ids_.ids()) {
    ITgroupProgramItem* item = manager->GetProgramItem(id);
    if (item != nullptr && StartKey(*item) < bound) return id;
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
