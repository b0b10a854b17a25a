// Friend groups, friends and strangers.
//
// One store holds friends and strangers alike; a stranger is a record in
// group 0xFFFFFFFF, which is also an ordinary friend group once the first
// stranger has been added.
#include <cstdio>
#include <cstring>
#include <utility>

#include "datacenter/data_center.h"
#include "datacenter/owned_store.h"
#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

namespace {

using FriendStore = CFriendIndex::Store;

// Whether a setter kept `wanted` (a null text is ignored by the setters).
bool HoldsText(const char* held, const char* wanted) { return wanted == nullptr || std::strcmp(held, wanted) == 0; }

// The statuses a count selects: one of up to three given (or none of them,
// when excluding). No filter selects every status.
struct StatusFilter {
  // Only the first count entries carry meaning. The shorter overloads below pad the rest with 0,
  // which is a value a user's status can also have, so count has to be right.
  uint8_t statuses[3];
  int count;
  bool exclude;

  // The comparison at the end works as an exclusive or: a listed status passes when exclude is
  // false, an unlisted one when it is true. With statuses {1, 2, 0}, count 2 and exclude set,
  // status 0 passes, because the padding slot is never compared.
  bool Selects(uint8_t status) const {
    bool listed = false;
    for (int i = 0; i < count; ++i) listed = listed || statuses[i] == status;
    return listed != exclude;
  }
};

// A null filter accepts the record without reading its status.
bool Selects(const StatusFilter* filter, IUser& user) { return filter == nullptr || filter->Selects(user.GetUserStatus()); }

// The records of a set that the filter selects, from the set's size and
// its number of records with a given status.
template <typename WithStatus>
uint32_t CountSelected(const StatusFilter* filter, uint32_t total, WithStatus with_status) {
  // With no filter the status counts are never asked for, so the unfiltered callers pay only for
  // the total.
  if (filter == nullptr) return total;
  uint32_t listed = 0;
  for (int i = 0; i < filter->count; ++i) {
    bool repeated = false;
    // A host may pass the same status twice, and adding its count twice would inflate the sum. For
    // {3, 3, 5} with four records in status 3 and one in status 5, the second 3 is skipped and
    // listed is 5, not 9.
    for (int j = 0; j < i; ++j) repeated = repeated || filter->statuses[j] == filter->statuses[i];
    if (!repeated) listed += with_status(filter->statuses[i]);
  }
  // The subtraction is unsigned, so it needs listed to be no larger than total. That holds as long
  // as with_status counts within the same set that total describes and each status is added once.
  // With total 10 and listed 5, excluding also gives 5.
  return filter->exclude ? total - listed : listed;
}

// The walks below answer only while the index cannot (memory ran out).
uint32_t WalkFriends(const FriendStore& friends, const char* operation, bool includeStrangers, const StatusFilter* filter) {
  uint32_t count = 0;
  for (const auto& entry : friends) {
    CFriendUser* user = entry.second.get();
    if (user == nullptr) {
      DC_TRACE("%s the friend user[%u] object ptr is null", operation, entry.first);
      continue;
    }
    // The group test comes first, so a stranger left out by the caller is dropped before its
    // status is looked at.
    if ((includeStrangers || user->GetGroupID() != kStrangerGroupId) && Selects(filter, *user)) ++count;
  }
  return count;
}

// The stranger group gets no special treatment here: passing its id counts the strangers like the
// members of any other group.
uint32_t WalkGroup(const FriendStore& friends, const char* operation, uint32_t groupId, const StatusFilter* filter) {
  uint32_t count = 0;
  for (const auto& entry : friends) {
    CFriendUser* user = entry.second.get();
    if (user == nullptr) {
      DC_TRACE("%s the friend in groupid[%u] user[%u] object ptr is null", operation, groupId, entry.first);
      continue;
    }
    if (user->GetGroupID() == groupId && Selects(filter, *user)) ++count;
  }
  return count;
}

// An index that has given up is rebuilt from the store on the next query, not at the moment it
// fails. One count may therefore cost a full rebuild, and while rebuilding keeps failing each
// query tries again before its caller falls back to a walk. This is why the index is taken by
// non-const reference.
bool IndexReady(CFriendIndex& index, const FriendStore& friends) { return index.valid() || index.Rebuild(friends); }

uint32_t CountFriends(CFriendIndex& index, const FriendStore& friends, const char* operation, bool includeStrangers,
                      const StatusFilter* filter) {
  if (!IndexReady(index, friends)) return WalkFriends(friends, operation, includeStrangers, filter);
  // Friends are not counted directly but as everything minus the stranger group. With 10 records
  // of which 3 are strangers, the total handed on is 7.
  const uint32_t strangers = includeStrangers ? 0 : index.CountInGroup(kStrangerGroupId);
  return CountSelected(filter, index.size() - strangers, [&](uint8_t status) {
    // Strangers must be taken off each status count just as they were taken off the total, or the
    // exclude case would subtract records the total no longer holds. If status 1 has 4 records and
    // 2 are strangers, it counts 2, and excluding it from the 7 friends leaves 5.
    return index.CountWithStatus(status) - (includeStrangers ? 0 : index.CountInGroupWithStatus(kStrangerGroupId, status));
  });
}

uint32_t CountInGroup(CFriendIndex& index, const FriendStore& friends, const char* operation, uint32_t groupId,
                      const StatusFilter* filter) {
  if (!IndexReady(index, friends)) return WalkGroup(friends, operation, groupId, filter);
  return CountSelected(filter, index.CountInGroup(groupId), [&](uint8_t status) { return index.CountInGroupWithStatus(groupId, status); });
}

}  // namespace

// Unlike RemoveFriend, which keeps the record as a stranger, this destroys it, so a pointer to it
// must not be used afterwards. An unknown id is ignored.
void CDataCenterImpl::EraseFriend(uint32_t userId) {
  const auto found = friends_.find(userId);
  if (found == friends_.end()) return;
  // The index has to let go while the record still exists; after the erase there would be nothing
  // left to pass to Remove, and the index would keep a dangling pointer.
  if (found->second != nullptr) friend_index_.Remove(*found->second);
  friends_.erase(found);
}

// Adding a known id returns the group already stored, untouched, so callers such as AddFriend can
// use this as find-or-create.
IFriendGroup* CDataCenterImpl::AddFriendGroup(uint32_t groupId) {
  if (IFriendGroup* known = GetFriendGroup(groupId)) return known;
  std::unique_ptr<CFriendGroup> group = MakeOwned<CFriendGroup>();
  // The id is set before the store takes the group over, so a listed group already carries its own
  // key.
  if (group != nullptr) group->SetGroupID(groupId);
  IFriendGroup* added = StoreOwned(friend_groups_, groupId, std::move(group));
  if (added == nullptr) {
    DC_TRACE("%s new friend group[id:%u] failed when add friend group", "qz::CDataCenterImpl::AddFriendGroup", groupId);
  }
  return added;
}

bool CDataCenterImpl::RemoveFriendGroup(uint32_t groupId) {
  const auto found = friend_groups_.find(groupId);
  if (found == friend_groups_.end()) {
    // The id is printed signed, so the stranger group 4294967295 shows up as -1.
    DC_TRACE("%s cannot find the group %d.", "qz::CDataCenterImpl::RemoveFriendGroup", static_cast<int32_t>(groupId));
    return false;
  }
  // The members stay, in group 0, which marks no group (so group 0 itself
  // has nothing to move). Each move takes the member out of the group's
  // range in the index; should the index give up half way, the walk
  // finishes the job.
  while (groupId != 0) {
    // Validity is tested again on every turn because the SetGroupID below notifies the index,
    // which may run out of memory during that very call.
    if (!friend_index_.valid()) {
      // Changing the group does not disturb this iteration, since the store is keyed by user id.
      for (const auto& entry : friends_)
        if (entry.second != nullptr && entry.second->GetGroupID() == groupId) entry.second->SetGroupID(0);
      break;
    }
    // The first member is asked for afresh each time instead of stepping an iterator, because
    // every move alters the range being read. The loop ends only because each member leaves the
    // group; with id 0 the same member would come back forever.
    CFriendUser* member = friend_index_.FirstInGroup(groupId);
    if (member == nullptr) break;
    member->SetGroupID(0);
  }
  friend_groups_.erase(found);
  return true;
}

IFriendGroup* CDataCenterImpl::GetFriendGroup(uint32_t groupId) { return FindOwned(friend_groups_, groupId); }

uint32_t CDataCenterImpl::GetAllFriendGroup(IFriendGroup** array, uint32_t capacity) {
  if (array == nullptr) {
    DC_TRACE("%s the output friend group array is null when get all friend groups", "qz::CDataCenterImpl::GetAllFriendGroup");
    return 0;
  }
  // A group entry is never null: the store only ever receives created groups.
  return CopyOwned(friend_groups_, array, capacity, [](uint32_t) {});
}

uint32_t CDataCenterImpl::GetFriendGroupCount() { return static_cast<uint32_t>(friend_groups_.size()); }

IFriendUser* CDataCenterImpl::AddFriend(uint32_t groupId, uint32_t userId) {
  if (AddFriendGroup(groupId) == nullptr) {
    DC_TRACE("%s find or create the friend group[id:%u] failed for add friend[id:%u]", "qz::CDataCenterImpl::AddFriend", groupId, userId);
    return nullptr;
  }
  if (IFriendUser* known = GetFriend(userId)) {
    known->SetGroupID(groupId);
    return known;
  }
  std::unique_ptr<CFriendUser> user = friend_pool_.New(0, userId);
  if (user != nullptr) user->SetGroupID(groupId);
  CFriendUser* added = StoreOwned(friends_, userId, std::move(user));
  if (added != nullptr && !friend_index_.Add(*added)) {
    friends_.erase(userId);
    added = nullptr;
  }
  if (added == nullptr) {
    DC_TRACE("%s new friend[id:%u] object failed", "qz::CDataCenterImpl::AddFriend", userId);
    return nullptr;
  }
  added->Listen(&friend_index_);
  return added;
}

// The record is kept, so pointers to it stay valid and GetFriend still finds it. Removing someone
// who is already a stranger also returns true.
bool CDataCenterImpl::RemoveFriend(uint32_t userId) {
  const auto found = friends_.find(userId);
  if (found == friends_.end()) {
    DC_TRACE_AT(kTraceWarning, "%s the friend[id:%u] is not find when remove", "qz::CDataCenterImpl::RemoveFriend", userId);
    return false;
  }
  if (found->second == nullptr) {
    DC_TRACE("%s the friend user[%u] object ptr is null", "qz::CDataCenterImpl::RemoveFriend", userId);
    return false;
  }
  // A former friend stays known, as a stranger: its chat history and
  // recent-contact entry still name it.
  found->second->SetGroupID(kStrangerGroupId);
  return true;
}

IFriendUser* CDataCenterImpl::GetFriend(uint32_t userId) { return FindOwned(friends_, userId); }

// Returns the number of pointers written, which stops at capacity without any sign that more were
// left. The records remain owned by the store.
uint32_t CDataCenterImpl::GetAllFriend(IFriendUser** array, uint32_t capacity, bool includeStrangers) {
  if (array == nullptr) {
    DC_TRACE("%s the output friend array is null when get all friends", "qz::CDataCenterImpl::GetAllFriend");
    return 0;
  }
  uint32_t copied = 0;
  for (auto entry = friends_.begin(); entry != friends_.end() && copied < capacity; ++entry) {
    CFriendUser* user = entry->second.get();
    if (user == nullptr) {
      DC_TRACE("%s the friend user[%u] object ptr is null", "qz::CDataCenterImpl::GetAllFriend", entry->first);
      continue;
    }
    if (includeStrangers || user->GetGroupID() != kStrangerGroupId) array[copied++] = user;
  }
  return copied;
}

uint32_t CDataCenterImpl::GetAllFriendCount(bool includeStrangers) {
  return CountFriends(friend_index_, friends_, "qz::CDataCenterImpl::GetAllFriendCount", includeStrangers, nullptr);
}

uint32_t CDataCenterImpl::GetAllFriendCountByStatus(uint8_t status1, uint8_t status2, uint8_t status3, bool exclude, bool includeStrangers) {
  const StatusFilter filter{{status1, status2, status3}, 3, exclude};
  return CountFriends(friend_index_, friends_, "qz::CDataCenterImpl::GetAllFriendCountByStatus", includeStrangers, &filter);
}

uint32_t CDataCenterImpl::GetAllFriendCountByStatus(uint8_t status1, uint8_t status2, bool exclude, bool includeStrangers) {
  // The third status is padding; count 2 keeps it from selecting users whose status is 0.
  const StatusFilter filter{{status1, status2, 0}, 2, exclude};
  return CountFriends(friend_index_, friends_, "qz::CDataCenterImpl::GetAllFriendCountByStatus", includeStrangers, &filter);
}

uint32_t CDataCenterImpl::GetAllFriendCountByStatus(uint8_t status, bool exclude, bool includeStrangers) {
  const StatusFilter filter{{status, 0, 0}, 1, exclude};
  return CountFriends(friend_index_, friends_, "qz::CDataCenterImpl::GetAllFriendCountByStatus", includeStrangers, &filter);
}

uint32_t CDataCenterImpl::GetFriendCountByGroup(uint32_t groupId) {
  // Only a group present in the group store is counted. MoveFriendToGroup can put users into a
  // group that has not been added; until AddFriendGroup creates it, they appear in
  // GetAllFriendCount but this returns 0.
  if (GetFriendGroup(groupId) == nullptr) return 0;
  return CountInGroup(friend_index_, friends_, "qz::CDataCenterImpl::GetFriendCountByGroup", groupId, nullptr);
}

uint32_t CDataCenterImpl::GetFriendCountByGroupAndStatus(uint32_t groupId, uint8_t status1, uint8_t status2, uint8_t status3, bool exclude) {
  if (GetFriendGroup(groupId) == nullptr) return 0;
  const StatusFilter filter{{status1, status2, status3}, 3, exclude};
  return CountInGroup(friend_index_, friends_, "qz::CDataCenterImpl::GetFriendCountByGroupAndStatus", groupId, &filter);
}

uint32_t CDataCenterImpl::GetFriendCountByGroupAndStatus(uint32_t groupId, uint8_t status1, uint8_t status2, bool exclude) {
  if (GetFriendGroup(groupId) == nullptr) return 0;
  const StatusFilter filter{{status1, status2, 0}, 2, exclude};
  return CountInGroup(friend_index_, friends_, "qz::CDataCenterImpl::GetFriendCountByGroupAndStatus", groupId, &filter);
}

uint32_t CDataCenterImpl::GetFriendCountByGroupAndStatus(uint32_t groupId, uint8_t status, bool exclude) {
  if (GetFriendGroup(groupId) == nullptr) return 0;
  const StatusFilter filter{{status, 0, 0}, 1, exclude};
  return CountInGroup(friend_index_, friends_, "qz::CDataCenterImpl::GetFriendCountByGroupAndStatus", groupId, &filter);
}

uint32_t CDataCenterImpl::GetFriendByGroup(uint32_t groupId, IFriendUser** array, uint32_t capacity) {
  if (GetFriendGroup(groupId) == nullptr) {
    DC_TRACE("%s find the friend group[id:%u] failed when get all friends in it", "qz::CDataCenterImpl::GetFriendByGroup", groupId);
    return 0;
  }
  if (array == nullptr) return 0;
  uint32_t copied = 0;
  if (IndexReady(friend_index_, friends_)) {
    friend_index_.ForEachInGroup(groupId, [&](CFriendUser* user) {
      // The test precedes the write, so a capacity of 0 writes nothing and a full array is never
      // overrun; returning false tells the index to stop.
      if (copied >= capacity) return false;
      array[copied++] = user;
      return true;
    });
    return copied;
  }
  // Without the index, membership can only be read from the records themselves, so the whole store
  // is searched until the array is full.
  for (auto entry = friends_.begin(); entry != friends_.end() && copied < capacity; ++entry) {
    CFriendUser* user = entry->second.get();
    if (user == nullptr) {
      DC_TRACE("%s the friend in groupid[%u] user[%u] object ptr is null", "qz::CDataCenterImpl::GetFriendByGroup", groupId, entry->first);
      continue;
    }
    if (user->GetGroupID() == groupId) array[copied++] = user;
  }
  return copied;
}

// Moving into the stranger group has the same effect on the record as RemoveFriend, and moving a
// stranger out of it makes a friend. False means only that the user id is unknown.
bool CDataCenterImpl::MoveFriendToGroup(uint32_t userId, uint32_t groupId) {
  const auto found = friends_.find(userId);
  if (found == friends_.end()) {
    DC_TRACE("%s find friend[id:%u] failed when move it to group[id:%u]", "qz::CDataCenterImpl::MoveFriendToGroup", userId, groupId);
    return false;
  }
  // The target group is the host's business: it need not exist yet.
  if (found->second != nullptr) found->second->SetGroupID(groupId);
  return true;
}

bool CDataCenterImpl::IsStrangerFriend(uint32_t userId) {
  IFriendUser* user = GetFriend(userId);
  // Someone with no record at all counts as a stranger too; the null test must stay first, since
  // it guards the call after it.
  return user == nullptr || user->GetGroupID() == kStrangerGroupId;
}

IFriendUser* CDataCenterImpl::AddStrangerFriend(uint32_t userId, const char* nickname, const char* account, uint8_t status) {
  // An existing record, friend or stranger, is returned as it is: the names and status passed in
  // are ignored, not used to refresh it.
  if (IFriendUser* known = GetFriend(userId)) return known;
  IFriendUser* user = AddFriend(kStrangerGroupId, userId);
  if (user == nullptr) {
    DC_TRACE("%s add stranger friend user[%u] failed", "qz::CDataCenterImpl::AddStrangerFriend", userId);
    return nullptr;
  }
  user->SetUserNickname(nickname);
  user->SetUserAccount(account);
  // A name that could not be copied would leave a stranger nobody can
  // recognise; take the record back out rather than hand it over half made.
  if (!HoldsText(user->GetUserNickname(), nickname) || !HoldsText(user->GetUserAccount(), account)) {
    // RemoveFriend would not do here, as it would leave the half-made record in the stranger
    // group. The user pointer is dead after this call.
    EraseFriend(userId);
    DC_TRACE("%s add stranger friend user[%u] failed", "qz::CDataCenterImpl::AddStrangerFriend", userId);
    return nullptr;
  }
  // The status is set only once the record is certain to stay. The record already listens, so the
  // index learns of the change from the starting status.
  user->SetUserStatus(status);
  return user;
}

IFriendUser* CDataCenterImpl::CheckAndCreateStrangerFriend(uint32_t userId) {
  if (IFriendUser* known = GetFriend(userId)) return known;
  if (IQZUser* colleague = GetQZUser(userId))
    return AddStrangerFriend(userId, colleague->GetQZUserText1(), colleague->GetUserAccount(), colleague->GetUserStatus());
  // Seen in a classroom, which knows the user's names; its flag C stands in
  // for the status a stranger record carries. A stranger that cannot be
  // made from it is not made from the id instead.
  if (ITgroupUser* seen = FindInRosters(userId))
    return AddStrangerFriend(userId, seen->GetUserNickname(), seen->GetUserAccount(), seen->GetUserFlagC());
  // Known nowhere: the id itself stands in for both names until the host
  // learns better.
  char id_text[256] = {};
  std::snprintf(id_text, sizeof id_text, "%u", userId);
  return AddStrangerFriend(userId, id_text, id_text, 0);
}

// The first channel by key whose roster holds the user knows its names: the
// registry's roster index names it at once, and the walk stays for when
// the index could not be kept (an allocation failed).
ITgroupUser* CDataCenterImpl::FindInRosters(uint32_t userId) {
  if (channel_registry_.Fresh(tgroup_channels_)) {
    CTgroupChannel* const channel = channel_registry_.FirstRosterHolding(userId);
    return channel == nullptr ? nullptr : channel->GetChannelUser(userId);
  }
  for (const auto& entry : tgroup_channels_) {
    if (entry.second == nullptr) {
      DC_TRACE("%s the tgroup[%u] channel ptr is null", "qz::CDataCenterImpl::CheckAndCreateStrangerFriend", entry.first);
      continue;
    }
    if (ITgroupUser* const seen = entry.second->GetChannelUser(userId)) return seen;
  }
  return nullptr;
}

const char* CDataCenterImpl::GetUserInfoTextByID(uint32_t userId) {
  // The watching user's own text comes first, when the host has set one.
  IWatchingUser* watching = GetWatchingUser(userId);
  // An empty text counts as not set and lets the friend record answer instead. Reading the first
  // character relies on the getter returning a non-null text.
  if (watching != nullptr && watching->GetUserInfoText()[0] != '\0') return watching->GetUserInfoText();
  // The friend's text is returned even when it is empty, so a caller cannot tell an unknown user
  // from one without a text. The pointer is passed on without a copy made here.
  if (IFriendUser* user = GetFriend(userId)) return user->GetUserInfoText();
  return "";
}

}  // namespace qz
