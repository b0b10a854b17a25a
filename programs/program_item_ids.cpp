#include "programs/program_item_ids.h"

#include <algorithm>

#include "frame/alloc.h"

namespace qz {

ITgroupProgramItem* CProgramItemIds::Add(uint64_t id) {
  if (manager_ == nullptr) return nullptr;
  ITgroupProgramItem* item = manager_->AddProgramItem(id);
  if (item == nullptr) return nullptr;
  if (!TryInsert([&] { ids_.push_back(id); })) {
    // The reference was taken for an id we cannot hold: give it back, or
    // the item would outlive every holder.
    manager_->ReleaseProgramItem(id);
    return nullptr;
  }
  return item;
}

void CProgramItemIds::Remove(uint64_t id) {
  const auto kept_end = std::remove(ids_.begin(), ids_.end(), id);
  const auto removed = std::distance(kept_end, ids_.end());
  ids_.erase(kept_end, ids_.end());
  if (manager_ == nullptr) return;
  for (auto i = removed; i > 0; --i) manager_->ReleaseProgramItem(id);
}

void CProgramItemIds::ReleaseAll() {
  std::vector<uint64_t> released;
  released.swap(ids_);
  if (manager_ == nullptr) return;
  for (uint64_t id : released) manager_->ReleaseProgramItem(id);
}

uint32_t CProgramItemIds::GetAll(ITgroupProgramItem** array, uint32_t capacity) const {
  if (array == nullptr || manager_ == nullptr) return 0;
  return manager_->GetProgramItems(ids_, array, capacity);
}

}  // namespace qz
