/*
 * Keeps a sequence of ids in step with the references held on the manager's items. Add takes the
 * reference before the id goes in, while the removal paths settle the arrays and heads before
 * giving any back. Sweeping renumbers the slots, so a slot number must not be kept across it.
 */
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
  // All allocation happens in here, so the push_backs below cannot leave the arrays at different
  // lengths. An id already held keeps its head, as emplace does not overwrite.
  bool ok = slot < kNoSlot && TryInsert([&] {
    ReserveOneMore(ids_);
    ReserveOneMore(next_);
    ReserveOneMore(removed_);
    heads_.emplace(id, kNoSlot);
  });
  if (!ok) {
    // The reference was taken for an id we cannot hold: give it back, or
    // the item would outlive every holder.
    manager_->ReleaseProgramItem(id);
    return nullptr;
  }
  uint32_t& head = heads_[id];
  ids_.push_back(id);
  // Links to the former head: an id at slots 0 and 2 has head 2, next_[2] = 0 and next_[0] =
  // kNoSlot.
  next_.push_back(head);
  removed_.push_back(0);
  head = slot;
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
  ids_.pop_back();
  next_.pop_back();
  removed_.pop_back();
  --live_;
  if (manager_ != nullptr) manager_->ReleaseProgramItem(id);
}

void CProgramItemIds::Remove(uint64_t id) {
  const auto head = heads_.find(id);
  if (head == heads_.end()) return;
  uint32_t removed = 0;
  for (uint32_t slot = head->second; slot != kNoSlot; slot = next_[slot]) {
    removed_[slot] = 1;
    ++removed;
  }
  heads_.erase(head);
  live_ -= removed;
  // With ten slots and 4 live, 6 are marked and the sweep runs; at 5 and 5 it waits.
  if (ids_.size() - live_ > live_) Sweep();
  if (manager_ == nullptr) return;
  for (; removed > 0; --removed) manager_->ReleaseProgramItem(id);
}

void CProgramItemIds::Sweep() {
  if (ids_.size() == live_) return;
  size_t kept = 0;
  for (size_t slot = 0; slot < ids_.size(); ++slot) {
    if (!removed_[slot]) ids_[kept++] = ids_[slot];
  }
  ids_.resize(kept);
  next_.resize(kept);
  removed_.assign(kept, 0);
  for (auto& head : heads_) head.second = kNoSlot;
  // Going backwards leaves each head at its id's lowest slot. The look-up cannot miss, as Remove
  // erases a head only when it marks all slots of that id.
  for (size_t slot = kept; slot-- > 0;) {
    uint32_t& head = heads_.find(ids_[slot])->second;
    next_[slot] = head;
    head = static_cast<uint32_t>(slot);
  }
}

void CProgramItemIds::ReleaseAll() {
  // Marked slots already gave their references back in Remove, so they must go before the loop
  // below.
  Sweep();
  std::vector<uint64_t> released;
  released.swap(ids_);
  next_.clear();
  removed_.clear();
  heads_.clear();
  live_ = 0;
  if (manager_ == nullptr) return;
  for (uint64_t id : released) manager_->ReleaseProgramItem(id);
}

uint32_t CProgramItemIds::GetAll(ITgroupProgramItem** array, uint32_t capacity) {
  if (array == nullptr || manager_ == nullptr) return 0;
  return manager_->GetProgramItems(ids(), array, capacity);
}

}  // namespace qz
