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
// the host's setters on a borrowed channel keep it true. Likewise every
// roster user is filed under (user id, tgroup id), so that the channels
// whose rosters hold a user are found without asking every channel; a
// roster is keyed by the id it was added under, which no setter of the
// record changes.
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
  // Of the channels whose roster holds `userId`, the one with the lowest
  // key; null for none.
  CTgroupChannel* FirstRosterHolding(uint32_t userId) const;

  void OnChannelStateChanged(CTgroupChannel& channel, bool ids) override;
  void OnRosterChanged(CTgroupChannel& channel, uint32_t userId, bool joined) override;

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
  // Files or unfiles every user of the channel's roster; false if the
  // index could not grow.
  bool FileRoster(CTgroupChannel& channel);
  void UnfileRoster(CTgroupChannel& channel);
  static uint64_t RosterKey(uint32_t userId, uint32_t key) { return uint64_t{userId} << 32 | key; }
  void Clear();

  BTreeMap<uint32_t, CTgroupChannel*> activity_;
  std::set<uint32_t> lectured_by_myself_;
  std::set<uint32_t> without_myself_;
  // (user id << 32 | tgroup id) for every roster user of every channel.
  BTreeMap<uint64_t, CTgroupChannel*> rosters_;
  uint32_t live_count_ = 0;
  uint32_t watching_activity_count_ = 0;
  bool stale_ = false;
};

}  // namespace qz

#endif  // DATACENTER_DATACENTER_CHANNEL_REGISTRY_H_
