/*
 * Answers friend counts and group look-ups from a sorted member map, a tally table and a
 * per-status array that are updated together. Add and Remove work through File and Unfile, which
 * pair each membership with two tallies, one for the whole group and one for the status. The
 * listener calls must run before the record changes, because they read the old group and status
 * from it. If one of them fails, the index is emptied and ignores updates until Clear or Rebuild.
 */
#include "datacenter/friend_index.h"

#include <algorithm>
#include <iterator>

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

bool CFriendIndex::Rebuild(const Store& store) noexcept {
  // Clear also makes the index valid again; without that, Add would return true and file nothing.
  Clear();
  for (const auto& entry : store) {
    if (entry.second != nullptr && !Add(*entry.second)) {
      Invalidate();
      return false;
    }
  }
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
