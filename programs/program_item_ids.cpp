#include "programs/program_item_ids.h"

#include "frame/alloc.h"

namespace qz {

namespace {

// Room for one more element, growing geometrically: the push_back that
// follows cannot fail.
template <typename T>
void ReserveOneMore(std::vector<T>& v) {
  if (v.size() == v.capacity()) v.reserve(v.empty() ? 4 : 2 * v.size());
}

}  // namespace

ITgroupProgramItem* CProgramItemIds::Add(uint64_t id) {
  if (manager_ == nullptr) return nullptr;
  ITgroupProgramItem* item = manager_->AddProgramItem(id);
  if (item == nullptr) return nullptr;
  const uint32_t slot = static_cast<uint32_t>(ids_.size());
  bool ok = slot < kNoSlot && TryInsert([&] {
    ReserveOneMore(ids_);
    ReserveOneMore(next_);
    ReserveOneMore(skip_);
  });
  const auto head = ok ? heads_.try_emplace(id, kNoSlot).first : heads_.end();
  if (head == heads_.end()) {
    // The reference was taken for an id we cannot hold: give it back, or
    // the item would outlive every holder.
    manager_->ReleaseProgramItem(id);
    return nullptr;
  }
  ids_.push_back(id);
  next_.push_back(head->second);
  skip_.push_back(slot);
  head->second = slot;
  ++live_;
  return item;
}

void CProgramItemIds::UndoAdd() {
  const uint32_t slot = static_cast<uint32_t>(ids_.size() - 1);
  const uint64_t id = ids_[slot];
  const auto head = heads_.find(id);
  if (next_[slot] == kNoSlot) {
    heads_.erase(head);
  } else {
    head->second = next_[slot];
  }
  // Marked slots that pointed at this one now point at the end, which is
  // where the next slot will be.
  ids_.pop_back();
  next_.pop_back();
  skip_.pop_back();
  --live_;
  if (manager_ != nullptr) manager_->ReleaseProgramItem(id);
}

void CProgramItemIds::Remove(uint64_t id) {
  const auto head = heads_.find(id);
  if (head == heads_.end()) return;
  uint32_t removed = 0;
  for (uint32_t slot = head->second; slot != kNoSlot; slot = next_[slot]) {
    skip_[slot] = slot + 1;
    ++removed;
  }
  heads_.erase(head);
  live_ -= removed;
  if (ids_.size() - live_ > live_) Sweep();
  if (manager_ == nullptr) return;
  for (; removed > 0; --removed) manager_->ReleaseProgramItem(id);
}

uint32_t CProgramItemIds::NextLive(uint32_t slot) {
  const uint32_t end = static_cast<uint32_t>(ids_.size());
  while (slot < end) {
    const uint32_t to = skip_[slot];
    if (to == slot) return slot;
    // Halving: this slot skips to where its target skipped to, then the
    // walk goes on from there.
    if (to < end) skip_[slot] = skip_[to];
    slot = skip_[slot];
  }
  return end;
}

// An id's slots are all live or all marked (Remove takes every one), so a
// live chain links live slots only, and renumbering keeps each chain's
// order. The new number of each live slot is parked in skip_ (at most the
// slot itself, where a marked slot's skip_ lies beyond it), so the sweep
// needs no memory of its own; skip_ is rebuilt afterwards.
void CProgramItemIds::Sweep() {
  if (ids_.size() == live_) return;
  const uint32_t end = static_cast<uint32_t>(ids_.size());
  uint32_t kept = 0;
  for (uint32_t slot = 0; slot < end; ++slot) {
    if (skip_[slot] == slot) skip_[slot] = kept++;
  }
  for (uint32_t slot = 0; slot < end; ++slot) {
    const uint32_t to = skip_[slot];
    if (to > slot) continue;  // marked
    ids_[to] = ids_[slot];
    next_[to] = next_[slot] == kNoSlot ? kNoSlot : skip_[next_[slot]];
  }
  for (auto head = heads_.begin(); head != heads_.end(); ++head) head->second = skip_[head->second];
  ids_.resize(kept);
  next_.resize(kept);
  skip_.resize(kept);
  for (uint32_t slot = 0; slot < kept; ++slot) skip_[slot] = slot;
}

void CProgramItemIds::ReleaseAll() {
  Sweep();
  std::vector<uint64_t> released;
  released.swap(ids_);
  next_.clear();
  skip_.clear();
  heads_.clear();
  live_ = 0;
  if (manager_ == nullptr) return;
  for (uint64_t id : released) manager_->ReleaseProgramItem(id);
}

uint32_t CProgramItemIds::GetAll(ITgroupProgramItem** array, uint32_t capacity) {
  if (array == nullptr || manager_ == nullptr) return 0;
  // Each id is a look-up through the manager, as GetProgramItems makes
  // them, but only as far as the page reaches.
  uint32_t written = 0;
  for (uint32_t slot = NextLive(0); slot < ids_.size() && written < capacity; slot = NextLive(slot + 1)) {
    ITgroupProgramItem* item = manager_->GetProgramItem(ids_[slot]);
    if (item != nullptr) array[written++] = item;
  }
  return written;
}

}  // namespace qz
