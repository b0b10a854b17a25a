// CProgramItemIds: the item ids that a list or a unit of the programme holds.
#ifndef DATACENTER_PROGRAMS_PROGRAM_ITEM_IDS_H_
#define DATACENTER_PROGRAMS_PROGRAM_ITEM_IDS_H_

#include <cstdint>
#include <vector>

#include "dc/Programs.h"

namespace qz {

// Ids in the order added, duplicates allowed. Every id held is one reference
// on the manager's item: taken when the id goes in, given back when it comes
// out through Remove or ReleaseAll. Destruction frees the ids and gives
// nothing back, since the owners release first and the manager may already
// be tearing itself down.
class CProgramItemIds {
 public:
  explicit CProgramItemIds(ITgroupProgramItemMgr* manager) noexcept : manager_(manager) {}
  CProgramItemIds(const CProgramItemIds&) = delete;
  CProgramItemIds& operator=(const CProgramItemIds&) = delete;

  // Takes a reference and appends the id; null, holding nothing more, when
  // there is no manager, no item, or no room for the id.
  ITgroupProgramItem* Add(uint64_t id);
  // Drops every occurrence of the id, one reference given back for each.
  void Remove(uint64_t id);
  // Empties the ids, giving back one reference per id in order.
  void ReleaseAll();
  uint32_t Count() const { return static_cast<uint32_t>(ids_.size()); }
  uint32_t GetAll(ITgroupProgramItem** array, uint32_t capacity) const;

  const std::vector<uint64_t>& ids() const { return ids_; }
  ITgroupProgramItemMgr* manager() const { return manager_; }

 private:
  ITgroupProgramItemMgr* manager_;
  std::vector<uint64_t> ids_;
};

}  // namespace qz

#endif  // DATACENTER_PROGRAMS_PROGRAM_ITEM_IDS_H_
