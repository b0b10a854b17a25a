// The recent and total programme-item lists of a class's course programme.
#ifndef DATACENTER_PROGRAMS_PROGRAM_LISTS_H_
#define DATACENTER_PROGRAMS_PROGRAM_LISTS_H_

#include <cstdint>

#include <vector>

#include "dc/Programs.h"
#include "programs/program_item.h"
#include "programs/program_item_ids.h"

namespace qz {

// The lessons near the present, in the order the host added them. Embedded
// in CTgroupProgramManager, which passes its holders' interface in.
//
// The next-item search is answered from a min tree over the held slots: each
// leaf holds the start of its lesson when the lesson could qualify (not under
// way, start and end set, start within 32 bits) and kNever otherwise, so the
// first qualifying slot is the leftmost leaf below the bound. The items tell
// the list when their status or times change.
class CTgroupRecentProgramItemList : public ITgroupRecentProgramItemList, public CProgramItemWatch {
 public:
  explicit CTgroupRecentProgramItemList(ITgroupProgramItemMgr* manager) noexcept : ids_(manager) {}

  // The recent count is left out: its setter stores 10 for 0 or 1, and a
  // list never reset nor set reports 0. A saved state restores it beside
  // this description.
  template <class V>
  static void VisitFields(V&& v) {
    v("RecentFlag", &ITgroupRecentProgramItemList::GetRecentFlag, &ITgroupRecentProgramItemList::SetRecentFlag);
  }

  void STDMETHODCALLTYPE Reset() override;
  ITgroupProgramItem* STDMETHODCALLTYPE AddProgramItem(uint64_t id) override;
  uint32_t STDMETHODCALLTYPE GetProgramItemCount() override { return ids_.Count(); }
  uint32_t STDMETHODCALLTYPE GetAllProgramItems(ITgroupProgramItem** array, uint32_t capacity) override {
    return ids_.GetAll(array, capacity);
  }
  uint64_t STDMETHODCALLTYPE GetNextItemWithin5(uint32_t now, bool useStored) override;
  void STDMETHODCALLTYPE SetNextItemWithin5(uint64_t id) override { next_within_5_ = id; }
  uint64_t STDMETHODCALLTYPE GetNextItemWithin10(uint32_t now, bool useStored) override;
  void STDMETHODCALLTYPE SetNextItemWithin10(uint64_t id) override { next_within_10_ = id; }
  bool STDMETHODCALLTYPE IsNextItemWithin10(uint32_t now, uint64_t id) override;
  uint8_t STDMETHODCALLTYPE GetRecentFlag() override { return recent_flag_; }
  void STDMETHODCALLTYPE SetRecentFlag(uint8_t flag) override { recent_flag_ = flag; }
  void STDMETHODCALLTYPE SetRecentCount(uint32_t count) override;
  uint32_t STDMETHODCALLTYPE GetRecentCount() override { return recent_count_; }
  ~CTgroupRecentProgramItemList() = default;

  void OnProgramItemTimesChanged(uint64_t key, CTgroupProgramItem& item) override;

 private:
  static constexpr uint32_t kNever = UINT32_MAX;
  static constexpr uint32_t kNoSlot = CProgramItemIds::kNoSlot;

  static uint32_t StartKey(ITgroupProgramItem& item);
  // Gives the leaf of `slot` its key, growing the tree when the slot is new;
  // false, changing nothing, if it cannot grow.
  bool SetLeaf(uint32_t slot, uint32_t key);
  // The leftmost slot whose key is below `bound`, or kNoSlot.
  uint32_t FirstSlotBelow(uint32_t bound) const;
  // The search as a walk over the held ids, for a list whose tree disagrees
  // with its manager.
  uint64_t WalkNextItem(uint32_t bound, uint64_t fallback);

  // The first held id, in list order, of a lesson not yet under way whose
  // start and end are set and whose start lies before now + minutes;
  // `fallback` when there is none.
  uint64_t FindNextItem(uint32_t now, uint32_t minutes, uint64_t fallback);

  CProgramItemIds ids_;
  std::vector<uint32_t> tree_;  // heap order: node 1 is the root, leaves from leaves_
  uint32_t leaves_ = 0;
  uint64_t next_within_5_ = 0;
  uint64_t next_within_10_ = 0;
  uint8_t recent_flag_ = 0;
  uint32_t recent_count_ = 0;
};

// The whole programme, in the order the host added it. Embedded in
// CTgroupProgramManager.
class CTgroupTotalProgramItemList : public ITgroupTotalProgramItemList {
 public:
  explicit CTgroupTotalProgramItemList(ITgroupProgramItemMgr* manager) noexcept : ids_(manager) {}

  template <class V>
  static void VisitFields(V&& v) {
    v("TotalValueA", &ITgroupTotalProgramItemList::GetTotalValueA, &ITgroupTotalProgramItemList::SetTotalValueA);
    v("TotalValueB", &ITgroupTotalProgramItemList::GetTotalValueB, &ITgroupTotalProgramItemList::SetTotalValueB);
    v("TotalFlag", &ITgroupTotalProgramItemList::GetTotalFlag, &ITgroupTotalProgramItemList::SetTotalFlag);
  }

  void STDMETHODCALLTYPE Reset() override;
  ITgroupProgramItem* STDMETHODCALLTYPE AddProgramItem(uint64_t id) override { return ids_.Add(id); }
  void STDMETHODCALLTYPE RemoveProgramItem(uint64_t id) override { ids_.Remove(id); }
  uint32_t STDMETHODCALLTYPE GetProgramItemCount() override { return ids_.Count(); }
  uint32_t STDMETHODCALLTYPE GetAllProgramItems(ITgroupProgramItem** array, uint32_t capacity) override {
    return ids_.GetAll(array, capacity);
  }
  uint32_t STDMETHODCALLTYPE GetTotalValueA() override { return total_value_a_; }
  void STDMETHODCALLTYPE SetTotalValueA(uint32_t value) override { total_value_a_ = value; }
  uint32_t STDMETHODCALLTYPE GetTotalValueB() override { return total_value_b_; }
  void STDMETHODCALLTYPE SetTotalValueB(uint32_t value) override { total_value_b_ = value; }
  uint8_t STDMETHODCALLTYPE GetTotalFlag() override { return total_flag_; }
  void STDMETHODCALLTYPE SetTotalFlag(uint8_t flag) override { total_flag_ = flag; }
  ~CTgroupTotalProgramItemList() = default;

 private:
  CProgramItemIds ids_;
  uint32_t total_value_a_ = 0;
  uint32_t total_value_b_ = 0;
  uint8_t total_flag_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_PROGRAMS_PROGRAM_LISTS_H_
