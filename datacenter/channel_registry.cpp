/*
 * Keeps indexes over the channels, by state bits and by roster membership, so that questions about
 * them need no walk over the whole store. Each channel carries in indexed_state the bits it is
 * currently filed under, and a change is applied as the difference from them. When an insertion
 * fails, stale_ is set and updates are skipped until Fresh rebuilds everything from the store.
 */
#include "datacenter/channel_registry.h"

#include "frame/alloc.h"

namespace qz {

uint8_t CChannelRegistry::FlagStateOf(CTgroupChannel& channel) {
  uint8_t state = 0;
  const bool activity = channel.IsActivity() != 0;
  if (activity) state |= kActivity;
  if (channel.IsLive() != 0) state |= kLive;
  if (activity && channel.IsWatching() != 0) state |= kWatchingActivity;
  return state;
}

// With no own user id the lecturer test is skipped, so kWithoutMyself and kLecturedByMyself are
// never both set.
uint8_t CChannelRegistry::StateOf(CTgroupChannel& channel) {
  uint8_t state = FlagStateOf(channel);
  if (channel.MyselfUserID() == 0) {
    state |= kWithoutMyself;
  } else if (channel.LecturedByMyself()) {
    state |= kLecturedByMyself;
  }
  return state;
}

// Only bits that differ are touched, which keeps the two counts exact: going from kActivity and
// kLive to kLive alone erases the activity_ entry and leaves live_count_ as it was. The new state
// is recorded even if an insertion failed, so on false the caller must leave the index stale.
bool CChannelRegistry::Apply(CTgroupChannel& channel, uint8_t state) {
  const uint32_t key = channel.watch_key();
  const uint8_t before = channel.indexed_state;
  const uint8_t changed = before ^ state;
  if (changed == 0) return true;
  bool ok = true;
  const auto move = [&](uint8_t bit, std::set<uint32_t>& set) {
    if ((changed & bit) == 0) return;
    if (state & bit) {
      if (!TryInsert([&] { set.insert(key); })) ok = false;
    } else {
      set.erase(key);
    }
  };
  if (changed & kActivity) {
    if (state & kActivity) {
      if (activity_.try_emplace(key, &channel).first == activity_.end()) ok = false;
    } else {
      activity_.erase(key);
    }
  }
  move(kLecturedByMyself, lectured_by_myself_);
  move(kWithoutMyself, without_myself_);
  if (changed & kLive) state & kLive ? ++live_count_ : --live_count_;
  if (changed & kWatchingActivity) state & kWatchingActivity ? ++watching_activity_count_ : --watching_activity_count_;
  channel.indexed_state = state;
  return ok;
}

void CChannelRegistry::OnChannelStateChanged(CTgroupChannel& channel, bool ids) {
  if (stale_) return;
  // A flag setter leaves the id-borne bits as indexed, which spares reading
  // the lecturer's record, far off in the channel.
  const uint8_t state =
      ids ? StateOf(channel) : static_cast<uint8_t>((channel.indexed_state & (kLecturedByMyself | kWithoutMyself)) | FlagStateOf(channel));
  if (!Apply(channel, state)) stale_ = true;
}

void CChannelRegistry::OnRosterChanged(CTgroupChannel& channel, uint32_t userId, bool joined) {
  if (stale_) return;
  const uint64_t key = RosterKey(userId, channel.watch_key());
  if (!joined) {
    rosters_.erase(key);
  } else if (rosters_.try_emplace(key, &channel).first == rosters_.end()) {
    stale_ = true;
  }
}

// The user id fills the upper 32 bits of a roster key, so the search lands on the user's lowest
// channel key. If user 7 is in no roster, it may land on an entry of user 8, which the shift
// rejects.
CTgroupChannel* CChannelRegistry::FirstRosterHolding(uint32_t userId) const {
  const auto first = rosters_.lower_bound(RosterKey(userId, 0));
  return first != rosters_.end() && first->first >> 32 == userId ? first->second : nullptr;
}

bool CChannelRegistry::FileRoster(CTgroupChannel& channel) {
  bool ok = true;
  channel.ForEachChannelUserId([&](uint32_t userId) {
    if (ok && rosters_.try_emplace(RosterKey(userId, channel.watch_key()), &channel).first == rosters_.end()) ok = false;
  });
  return ok;
}

void CChannelRegistry::UnfileRoster(CTgroupChannel& channel) {
  channel.ForEachChannelUserId([&](uint32_t userId) { rosters_.erase(RosterKey(userId, channel.watch_key())); });
}

void CChannelRegistry::Track(uint32_t key, CTgroupChannel& channel) {
  channel.WatchState(this, key);
  // Starting from 0 makes every set bit count as a change.
  channel.indexed_state = 0;
  OnChannelStateChanged(channel, true);
  // A channel arrives with an empty roster, unless it was filled before.
  if (!stale_ && !FileRoster(channel)) stale_ = true;
}

void CChannelRegistry::Untrack(CTgroupChannel& channel) {
  // Erasing never allocates; a stale index is rebuilt from scratch anyway.
  if (!stale_) {
    // This must precede the WatchState call below, as the entries are found through the channel's
    // watch_key().
    Apply(channel, 0);
    UnfileRoster(channel);
  }
  channel.WatchState(nullptr, 0);
}

void CChannelRegistry::UntrackAll(const Store& store) {
  for (const auto& entry : store) {
    if (entry.second != nullptr) entry.second->WatchState(nullptr, 0);
  }
  Clear();
  stale_ = false;
}

void CChannelRegistry::Clear() {
  activity_.clear();
  rosters_.clear();
  lectured_by_myself_.clear();
  without_myself_.clear();
  live_count_ = 0;
  watching_activity_count_ = 0;
}

bool CChannelRegistry::Fresh(const Store& store) {
  if (!stale_) return true;
  Clear();
  for (const auto& entry : store) {
    if (entry.second == nullptr) continue;
    // Must go with Clear: leftover bits would look already filed and be skipped.
    entry.second->indexed_state = 0;
    // On failure stale_ stays set, so the next call starts over.
    if (!Apply(*entry.second, StateOf(*entry.second)) || !FileRoster(*entry.second)) return false;
  }
  stale_ = false;
  return true;
}

}  // namespace qz
