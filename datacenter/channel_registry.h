// CChannelRegistry: what the data center's questions over all channels ask,
// kept indexed as the channels change.
#ifndef DATACENTER_DATACENTER_CHANNEL_REGISTRY_H_
#define DATACENTER_DATACENTER_CHANNEL_REGISTRY_H_

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "channel/tgroup_channel.h"
#include "frame/btree_map.h"

namespace qz {

// Tgroup ids (the store's keys) of the channels in an activity, lectured by
// the signed-in user and with no signed-in user id, and counts of the live
// ones and of the watched ones in an activity. Each channel tells the
// registry when its activity, watching, live, own or lecturer id moves, so
// the host's setters on a borrowed channel keep it true.
//
// Should the index fail to grow, it is marked stale; the data center then
// answers by walking the channels until a rebuild succeeds.
class CChannelRegistry final : public CChannelStateWatch {
 public:
  using Store = std::map<uint32_t, std::unique_ptr<CTgroupChannel>>;

  CChannelRegistry() = default;
  CChannelRegistry(const CChannelRegistry&) = delete;
  CChannelRegistry& operator=(const CChannelRegistry&) = delete;

  // Starts watching a channel just stored under `key`.
  void Track(uint32_t key, CTgroupChannel& channel);
  // Stops watching a channel about to be destroyed.
  void Untrack(CTgroupChannel& channel);
  // Stops watching every channel of `store`, which is about to be emptied.
  void UntrackAll(const Store& store);

  // True when the index answers for `store`, rebuilding it first if an
  // earlier update failed.
  bool Fresh(const Store& store);

  // The channels in an activity, by key, with their channels.
  const BTreeMap<uint32_t, CTgroupChannel*>& activity() const { return activity_; }
  const std::set<uint32_t>& lectured_by_myself() const { return lectured_by_myself_; }
  const std::set<uint32_t>& without_myself() const { return without_myself_; }
  uint32_t live_count() const { return live_count_; }
  uint32_t watching_activity_count() const { return watching_activity_count_; }

  void OnChannelStateChanged(CTgroupChannel& channel, bool ids) override;

 private:
  enum : uint8_t {
    kActivity = 1,
    kLive = 2,
    kWatchingActivity = 4,
    kLecturedByMyself = 8,
    kWithoutMyself = 16,
  };

  static uint8_t FlagStateOf(CTgroupChannel& channel);
  static uint8_t StateOf(CTgroupChannel& channel);
  // Moves the channel's entries from its indexed state to `state`; false if
  // a set could not grow.
  bool Apply(CTgroupChannel& channel, uint8_t state);
  void Clear();

  BTreeMap<uint32_t, CTgroupChannel*> activity_;
  std::set<uint32_t> lectured_by_myself_;
  std::set<uint32_t> without_myself_;
  uint32_t live_count_ = 0;
  uint32_t watching_activity_count_ = 0;
  bool stale_ = false;
};

}  // namespace qz

#endif  // DATACENTER_DATACENTER_CHANNEL_REGISTRY_H_
