#include "datacenter/friend_index.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <utility>

#include "frame/alloc.h"

namespace qz {

uint32_t CFriendIndex::Tally(uint32_t groupId, uint32_t slot) const {
  const auto found = tallies_.find(TallyKey(groupId, slot));
  return found != tallies_.end() ? found->second : 0;
}

bool CFriendIndex::Bump(uint32_t groupId, uint32_t slot) noexcept {
  // A slot not yet present starts at 0 and becomes 1. For group 3, status 5 has key 3 * 512 + 5 =
  // 1541 and the whole group 1792, so they never collide.
  return TryInsert([&] { ++tallies_[TallyKey(groupId, slot)]; });
}

void CFriendIndex::Drop(uint32_t groupId, uint32_t slot) noexcept {
  const auto found = tallies_.find(TallyKey(groupId, slot));
  if (found != tallies_.end() && --found->second == 0) tallies_.erase(found);
}

bool CFriendIndex::File(CFriendUser& user, uint32_t groupId, uint8_t status) noexcept {
  const uint64_t key = MemberKey(groupId, user.StoreKey());
  // Only a failed insert is detected, not a key already there, so the record must not yet be filed
  // under this group.
  if (members_.try_emplace(key, &user).first == members_.end()) return false;
  if (!Bump(groupId, kWholeGroup)) {
    members_.erase(key);
    return false;
  }
  if (!Bump(groupId, status)) {
    Drop(groupId, kWholeGroup);
    members_.erase(key);
    return false;
  }
  return true;
}

void CFriendIndex::Unfile(const CFriendUser& user, uint32_t groupId, uint8_t status) noexcept {
  members_.erase(MemberKey(groupId, user.StoreKey()));
  Drop(groupId, kWholeGroup);
  Drop(groupId, status);
}

bool CFriendIndex::Add(CFriendUser& user) noexcept {
  if (!valid_) return true;
  if (!File(user, user.GroupId(), user.Status())) return false;
  // These plain counters cannot fail, so they move only after File has succeeded and need no
  // undoing.
  ++by_status_[user.Status()];
  ++size_;
  return true;
}

void CFriendIndex::Remove(const CFriendUser& user) noexcept {
  if (!valid_) return;
  Unfile(user, user.GroupId(), user.Status());
  --by_status_[user.Status()];
  --size_;
}

void CFriendIndex::Clear() noexcept {
  members_.clear();
  tallies_.clear();
  std::fill(std::begin(by_status_), std::end(by_status_), 0u);
  size_ = 0;
  valid_ = true;
}

void CFriendIndex::Invalidate() noexcept {
  Clear();
  // Clear marks the index valid, so the flag has to be lowered after it.
  valid_ = false;
}

// The store comes in ascending key, so a stable sort of its records by group
// id alone gives the filings in (group id, key) order: the member map is then
// filled by appending at its end, and each group's tallies are counted over
// its run, instead of a descent and two hash updates per record. The sort is
// a byte-wise radix pass over the group id, skipping the bytes that every
// record shares (most clients' group ids differ in their low byte only).
bool CFriendIndex::Rebuild(const Store& store) noexcept {
  if (!BeginRebuild(store.size())) return false;
  for (const auto& entry : store)
    if (entry.second != nullptr) Stage(*entry.second);
  return FinishRebuild();
}

bool CFriendIndex::BeginRebuild(std::size_t capacity) noexcept {
  Clear();
  staging_.reset(new (std::nothrow) Staging);
  if (staging_ != nullptr) staging_->filings.reset(new (std::nothrow) Filing[2 * capacity + 1]);
  if (staging_ == nullptr || staging_->filings == nullptr) {
    staging_.reset();
    Invalidate();
    return false;
  }
  staging_->capacity = capacity;
  return true;
}

void CFriendIndex::Stage(CFriendUser& user) noexcept {
  if (staging_ == nullptr) return;  // no rebuild begun: Finish fails
  Staging& staging = *staging_;
  if (staging.count == staging.capacity) {
    staging.overflowed = true;
    return;
  }
  const uint32_t groupId = user.GroupId();
  for (int byte = 0; byte < 4; ++byte) ++staging.histogram[byte][(groupId >> (8 * byte)) & 0xFFu];
  staging.filings[staging.count++] = Filing{MemberKey(groupId, user.StoreKey()), &user, user.Status()};
}

bool CFriendIndex::FinishRebuild() noexcept {
  const std::unique_ptr<Staging> staging = std::move(staging_);
  if (staging == nullptr || staging->overflowed) {
    Invalidate();
    return false;
  }
  const std::size_t count = staging->count;
  Filing* filings = staging->filings.get();
  Filing* spare = filings + staging->capacity;
  for (int byte = 0; byte < 4 && count > 0; ++byte) {
    const uint32_t* counts = staging->histogram[byte];
    const int shift = 32 + 8 * byte;
    if (counts[(filings[0].key >> shift) & 0xFFu] == count) continue;  // one value: order kept
    std::size_t starts[256];
    std::size_t at = 0;
    for (int digit = 0; digit < 256; ++digit) {
      starts[digit] = at;
      at += counts[digit];
    }
    for (std::size_t i = 0; i < count; ++i) spare[starts[(filings[i].key >> shift) & 0xFFu]++] = filings[i];
    std::swap(filings, spare);
  }

  // Statuses seen in the current group's run, with their counts.
  uint32_t inRun[256] = {};
  uint8_t seen[256];
  for (std::size_t first = 0; first < count;) {
    const uint32_t groupId = static_cast<uint32_t>(filings[first].key >> 32);
    std::size_t seenCount = 0;
    std::size_t end = first;
    for (; end < count && (filings[end].key >> 32) == groupId; ++end) {
      const uint8_t status = filings[end].status;
      if (inRun[status]++ == 0) seen[seenCount++] = status;
      if (members_.try_emplace(filings[end].key, filings[end].user).first == members_.end()) {
        Invalidate();
        return false;
      }
    }
    const bool tallied = TryInsert([&] {
      tallies_.emplace(TallyKey(groupId, kWholeGroup), static_cast<uint32_t>(end - first));
      for (std::size_t i = 0; i < seenCount; ++i) tallies_.emplace(TallyKey(groupId, seen[i]), inRun[seen[i]]);
    });
    for (std::size_t i = 0; i < seenCount; ++i) {
      by_status_[seen[i]] += inRun[seen[i]];
      inRun[seen[i]] = 0;
    }
    if (!tallied) {
      Invalidate();
      return false;
    }
    first = end;
  }
  size_ = static_cast<uint32_t>(count);
  return true;
}

CFriendUser* CFriendIndex::FirstInGroup(uint32_t groupId) const {
  const auto first = members_.lower_bound(MemberKey(groupId, 0));
  // For an empty group 4 the search may land on a member of group 5, which the upper 32 bits
  // reveal.
  return first != members_.end() && (first->first >> 32) == groupId ? first->second : nullptr;
}

// The new filing is made before the old one goes, so that running out of
// memory half way leaves nothing to undo but the index itself.
void CFriendIndex::OnFriendGroupChanging(CFriendUser& user, uint32_t groupId) {
  if (!valid_) return;
  if (!File(user, groupId, user.Status())) {
    Invalidate();
    return;
  }
  Unfile(user, user.GroupId(), user.Status());
}

void CFriendIndex::OnFriendStatusChanging(CFriendUser& user, uint8_t status) {
  if (!valid_) return;
  if (!Bump(user.GroupId(), status)) {
    Invalidate();
    return;
  }
  // The member map and whole-group tally stay put, as neither depends on status.
  Drop(user.GroupId(), user.Status());
  --by_status_[user.Status()];
  ++by_status_[status];
}

}  // namespace qz
