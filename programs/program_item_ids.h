// CProgramItemIds: the item ids that a list or a unit of the programme holds.
#ifndef DATACENTER_PROGRAMS_PROGRAM_ITEM_IDS_H_
#define DATACENTER_PROGRAMS_PROGRAM_ITEM_IDS_H_

#include <cstdint>
#include <vector>

#include "dc/Programs.h"
#include "frame/btree_map.h"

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
// outnumber the held ids, so a sweep is paid for by the removals before it.
// Reads step over the marked slots without sweeping: each slot points at a
// slot at or after it that was live when last looked at (itself while it is
// live), and a read follows and shortens those pointers, as a disjoint-set
// forest does, so that a run of removed slots is jumped over rather than
// walked again by the next read. Reading the first k costs O(log n + k)
// amortised however the removals fell.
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
  // Writes the items of the first held ids, in order, until `capacity` are
  // written; ids the manager has no live item for are skipped.
  uint32_t GetAll(ITgroupProgramItem** array, uint32_t capacity);

  // The held ids in order, swept first. Slot numbers index it until the
  // next Remove.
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
  // The first live slot at or after `slot`, or ids_.size().
  uint32_t NextLive(uint32_t slot);

  ITgroupProgramItemMgr* manager_;
  std::vector<uint64_t> ids_;
  std::vector<uint32_t> next_;  // per slot: the next slot of the same id
  std::vector<uint32_t> skip_;  // per slot: itself while live, else a later slot (or ids_.size())
  // The newest slot of each held id. A tree rather than a hash: 16 or so
  // bytes an id instead of a 32-byte node and its bucket.
  BTreeMap<uint64_t, uint32_t> heads_;
  uint32_t live_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_PROGRAMS_PROGRAM_ITEM_IDS_H_
