// CProgramItemIds: the item ids that a list or a unit of the programme holds.
#ifndef DATACENTER_PROGRAMS_PROGRAM_ITEM_IDS_H_
#define DATACENTER_PROGRAMS_PROGRAM_ITEM_IDS_H_

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "dc/Programs.h"

namespace qz {

// Ids in the order added, duplicates allowed. Every id held is one reference
// on the manager's item: taken when the id goes in, given back when it comes
// out through Remove or ReleaseAll. Destruction frees the ids and gives
// nothing back, since the owners release first and the manager may already
// be tearing itself down.
//
// The slots of one id are chained from a per-id head, so that removing an
// id costs its occurrences, not the list: a removed slot is only marked, and
// the marks are swept out (in place, without allocating) once they
// outnumber the held ids or before the whole sequence is handed out.
class CProgramItemIds {
 public:
  static constexpr uint32_t kNoSlot = UINT32_MAX;

  explicit CProgramItemIds(ITgroupProgramItemMgr* manager) noexcept : manager_(manager) {}
  CProgramItemIds(const CProgramItemIds&) = delete;
  CProgramItemIds& operator=(const CProgramItemIds&) = delete;

  // Takes a reference and appends the id; null, holding nothing more, when
  // there is no manager, no item, or no room for the id.
  ITgroupProgramItem* Add(uint64_t id);
  // Takes back the last Add: the id comes out and its reference goes back.
  void UndoAdd();
  // Drops every occurrence of the id, one reference given back for each.
  void Remove(uint64_t id);
  // Empties the ids, giving back one reference per id in order.
  void ReleaseAll();
  uint32_t Count() const { return live_; }
  uint32_t GetAll(ITgroupProgramItem** array, uint32_t capacity);

  // The held ids in order. Slot numbers index it until the next Remove.
  const std::vector<uint64_t>& ids() {
    Sweep();
    return ids_;
  }
  // The first slot holding `id` and the slot after `slot` holding the same
  // id, kNoSlot at the end; the chain is in no particular order.
  uint32_t FirstSlot(uint64_t id) const {
    const auto head = heads_.find(id);
    return head != heads_.end() ? head->second : kNoSlot;
  }
  uint32_t NextSlot(uint32_t slot) const { return next_[slot]; }
  ITgroupProgramItemMgr* manager() const { return manager_; }

 private:
  // Removes the marked slots, keeping the order, and rechains the rest.
  void Sweep();

  ITgroupProgramItemMgr* manager_;
  std::vector<uint64_t> ids_;
  std::vector<uint32_t> next_;   // per slot: the next slot of the same id
  std::vector<uint8_t> removed_;  // per slot: 1 once Remove has taken it
  std::unordered_map<uint64_t, uint32_t> heads_;
  uint32_t live_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_PROGRAMS_PROGRAM_ITEM_IDS_H_
