// CFriendIndex: the friend store's counts and group member lists, kept
// current as records come, go and change, so that a count is a few hash
// look-ups and a group's members one ordered range, at any store size.
//
// Each stored record is filed by (group id, store key) and tallied by
// (group id, status) and by status. The records tell the index of their own
// changes (CFriendUserListener); the store tells it of additions and
// removals. An update that cannot get memory leaves the index invalid: the
// store then answers by walking the records, and rebuilds the index when it
// next can.
#ifndef DATACENTER_DATACENTER_FRIEND_INDEX_H_
#define DATACENTER_DATACENTER_FRIEND_INDEX_H_

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "frame/btree_map.h"
#include "people/friend_user.h"

namespace qz {

class CFriendIndex final : public CFriendUserListener {
 public:
  using Store = BTreeMap<uint32_t, std::unique_ptr<CFriendUser>>;

  CFriendIndex() = default;
  CFriendIndex(const CFriendIndex&) = delete;
  CFriendIndex& operator=(const CFriendIndex&) = delete;

  // Files a record just stored. False when memory ran out; the index is
  // then as it was. An invalid index takes nothing (a rebuild will).
  bool Add(CFriendUser& user) noexcept;
  // Takes a record out, before the store erases it.
  void Remove(const CFriendUser& user) noexcept;
  // The store was emptied: an empty index is valid again.
  void Clear() noexcept;

  // Whether the answers below are current. While not, the store walks.
  bool valid() const { return valid_; }
  // Indexes every record of `store` afresh; false (and still invalid)
  // when memory ran out.
  bool Rebuild(const Store& store) noexcept;
  // The same in steps, for a store being filled: BeginRebuild with the
  // number of records to come, Stage each as it is stored (in ascending
  // store key, while the record is at hand), FinishRebuild. Begin and
  // Finish give false (the index invalid) when memory ran out; Finish also
  // when more records were staged than announced.
  bool BeginRebuild(std::size_t capacity) noexcept;
  void Stage(CFriendUser& user) noexcept;
  bool FinishRebuild() noexcept;

  uint32_t size() const { return size_; }
  uint32_t CountInGroup(uint32_t groupId) const { return Tally(groupId, kWholeGroup); }
  uint32_t CountInGroupWithStatus(uint32_t groupId, uint8_t status) const { return Tally(groupId, status); }
  uint32_t CountWithStatus(uint8_t status) const { return by_status_[status]; }

  // The group's members in ascending store key, until `visit` returns false.
  template <typename Visit>
  void ForEachInGroup(uint32_t groupId, Visit visit) const {
    for (auto it = members_.lower_bound(MemberKey(groupId, 0)); it != members_.end() && (it->first >> 32) == groupId; ++it)
      if (!visit(it->second)) return;
  }
  // The member of the group with the lowest store key, or null.
  CFriendUser* FirstInGroup(uint32_t groupId) const;

  void OnFriendGroupChanging(CFriendUser& user, uint32_t groupId) override;
  void OnFriendStatusChanging(CFriendUser& user, uint8_t status) override;

 private:
  // The tally slot that counts a whole group; slots 0..255 count a status.
  static constexpr uint32_t kWholeGroup = 256;

  static uint64_t MemberKey(uint64_t groupId, uint32_t key) { return (groupId << 32) | key; }
  static uint64_t TallyKey(uint32_t groupId, uint32_t slot) { return (static_cast<uint64_t>(groupId) << 9) | slot; }

  uint32_t Tally(uint32_t groupId, uint32_t slot) const;
  // One more in the slot; false when memory ran out (the tally unchanged).
  bool Bump(uint32_t groupId, uint32_t slot) noexcept;
  // One fewer in the slot, which goes when it reaches zero.
  void Drop(uint32_t groupId, uint32_t slot) noexcept;
  // Files the record under `groupId` with `status`, all or nothing.
  bool File(CFriendUser& user, uint32_t groupId, uint8_t status) noexcept;
  void Unfile(const CFriendUser& user, uint32_t groupId, uint8_t status) noexcept;
  // Gives up on the index after a failed update.
  void Invalidate() noexcept;

  // A rebuild's filings, in store order until FinishRebuild sorts them by
  // group id (a radix sort over each byte of it, into the spare half).
  struct Filing {
    uint64_t key;  // MemberKey(group id, store key)
    CFriendUser* user;
    uint8_t status;  // read once, while the record is at hand
  };
  struct Staging {
    std::unique_ptr<Filing[]> filings;  // room for twice the capacity
    std::size_t capacity = 0;
    std::size_t count = 0;
    bool overflowed = false;
    uint32_t histogram[4][256] = {};  // the group ids' bytes
  };

  BTreeMap<uint64_t, CFriendUser*> members_;  // by (group id, store key)
  std::unique_ptr<Staging> staging_;  // during a rebuild only
  std::unordered_map<uint64_t, uint32_t> tallies_;  // by (group id, slot); no zeros kept
  uint32_t by_status_[256] = {};
  uint32_t size_ = 0;
  bool valid_ = true;
};

}  // namespace qz

#endif  // DATACENTER_DATACENTER_FRIEND_INDEX_H_
