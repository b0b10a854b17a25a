// CTgroupProgramManager: the course programme of one channel.
#ifndef DATACENTER_PROGRAMS_PROGRAM_MANAGER_H_
#define DATACENTER_PROGRAMS_PROGRAM_MANAGER_H_

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "dc/Programs.h"
#include "frame/btree_map.h"
#include "programs/program_item.h"
#include "programs/program_lists.h"
#include "programs/program_topics.h"

namespace qz {

namespace state {
class CStateCodec;
}  // namespace state

// Owns every programme item of a channel and the four lists the host fills.
// The lists, topics and units hold item ids and go through the second
// interface to take and give back references. An item whose last reference
// goes is retired rather than deleted, so that pointers the host still has
// stay good for a grace period and a quick re-add finds the same item; a
// later look-up deletes what has been retired long enough.
//
// Embedded by value in its channel, which resets it with the programme bit.
class CTgroupProgramManager final : public ITgroupProgramManager, public ITgroupProgramItemMgr {
 public:
  // How long a retired item is kept at least, and how often look-ups walk
  // the retired items, in milliseconds of the module tick.
  static constexpr uint64_t kRetireGraceMs = 5000;
  static constexpr uint64_t kPurgeIntervalMs = 60000;

  CTgroupProgramManager() noexcept;
  CTgroupProgramManager(const CTgroupProgramManager&) = delete;
  CTgroupProgramManager& operator=(const CTgroupProgramManager&) = delete;

  // ITgroupProgramManager
  void STDMETHODCALLTYPE Reset() override;
  ITgroupRecentProgramItemList* STDMETHODCALLTYPE GetRecentProgramItemList() override { return &recent_list_; }
  ITgroupTotalProgramItemList* STDMETHODCALLTYPE GetTotalProgramItemList() override { return &total_list_; }
  ITgroupProgramTopicList* STDMETHODCALLTYPE GetProgramTopicList() override { return &topic_list_; }
  ITgroupMyselfTopicList* STDMETHODCALLTYPE GetMyselfTopicList() override { return &myself_topic_list_; }
  // Shared by both interfaces.
  ITgroupProgramItem* STDMETHODCALLTYPE GetProgramItem(uint64_t id) override;
  ITgroupProgramTopic* STDMETHODCALLTYPE GetProgramTopic(uint64_t topicId) override { return topic_list_.GetTopic(topicId); }

  // ITgroupProgramItemMgr
  ITgroupProgramItem* STDMETHODCALLTYPE AddProgramItem(uint64_t id) override;
  void STDMETHODCALLTYPE ReleaseProgramItem(uint64_t id) override;
  uint32_t STDMETHODCALLTYPE GetProgramItems(const std::vector<uint64_t>& ids, ITgroupProgramItem** array, uint32_t capacity) override;

  ~CTgroupProgramManager();

  // What the holders' references add up to, for tests: the count of a live
  // item, 0 for a retired one, and -1 for an id the manager does not have.
  int64_t GetReferenceCount(uint64_t id) const;
  bool IsRetired(uint64_t id) const { return retired_items_.count(id) != 0; }
  size_t GetLiveItemCount() const { return live_items_.size(); }
  size_t GetRetiredItemCount() const { return retired_items_.size(); }

 private:
  friend class state::CStateCodec;  // a saved state walks and refills the live items

  struct RetiredItem {
    uint64_t retired_at;
    std::unique_ptr<CTgroupProgramItem> item;
  };

  // Deletes the retired items whose grace period is over, at most once per
  // purge interval.
  void PurgeRetiredItems();
  // Steps 1 to 3 of Reset, shared with the destructor.
  void DeleteEverything();

  BTreeMap<uint64_t, std::unique_ptr<CTgroupProgramItem>> live_items_;
  uint64_t last_purge_tick_ = 0;
  BTreeMap<uint64_t, RetiredItem> retired_items_;
  CTgroupRecentProgramItemList recent_list_;
  CTgroupTotalProgramItemList total_list_;
  CTgroupProgramTopicList topic_list_;
  CTgroupMyselfTopicList myself_topic_list_;
};

}  // namespace qz

#endif  // DATACENTER_PROGRAMS_PROGRAM_MANAGER_H_
