/*
 * Keeps the microphone order, the mic users and the per-role entry counts in step. The order and
 * the user records are separate stores joined by user id, and either may hold an id the other
 * lacks. Adding, removing or renaming an entry goes through CountEntries, which adjusts the user's
 * own entry count and its role's count; clearing a whole store zeroes the counts directly. Entries
 * and users call back into the list when an id or a role changes, so GetMicOrderRoleCount needs no
 * scan.
 */
#include "channel/mic_list.h"

#include <utility>

namespace qz {

void CTGroupMicListOrder::SetOrderUserID(uint32_t userId) {
  // The list must hear of the change while user_id_ is still the old id, because it looks the
  // entry up under that id.
  list_->OrderRenamed(this, user_id_, userId);
  user_id_ = userId;
}

void CMicListUser::SetUserRole(uint8_t role) {
  // GetUserRole must be read before the base class stores the new role; afterwards both arguments
  // would name the new role and the counts would not move.
  list_->RoleChanged(entries, GetUserRole(), role);
  CTgroupMicUser::SetUserRole(role);
}

void CTgroupChannelMicList::CountEntries(uint32_t userId, int32_t delta) {
  CMicListUser* user = users_.Find(userId);
  if (user == nullptr) return;
  // A negative delta works by unsigned wrap-around: -1 becomes 0xFFFFFFFF, and 3 plus that is 2.
  user->entries += static_cast<uint32_t>(delta);
  role_counts_[user->GetUserRole()] += static_cast<uint32_t>(delta);
}

void CTgroupChannelMicList::OrderRenamed(CTGroupMicListOrder* entry, uint32_t from, uint32_t to) {
  if (from == to) return;
  // Two entries can share an id after a rename, so walk the entries of that id until this very one
  // is found. The walk relies on the entry being filed under `from`.
  uint32_t slot = order_.First(from);
  while (order_.ValueAt(slot).get() != entry) slot = order_.NextSame(slot);
  order_.Rekey(slot, to);
  CountEntries(from, -1);
  CountEntries(to, 1);
}

void CTgroupChannelMicList::RoleChanged(uint32_t entries, uint8_t from, uint8_t to) {
  role_counts_[from] -= entries;
  role_counts_[to] += entries;
}

void CTgroupChannelMicList::ClearMicList() {
  RemoveAllMicUsers();
  ClearMicOrder();
}

void CTgroupChannelMicList::ClearMicOrder() {
  order_.Clear();
  users_.ForEach([](CMicListUser* user) { user->entries = 0; });
  for (uint32_t& count : role_counts_) count = 0;
}

void CTgroupChannelMicList::RemoveAllMicUsers() {
  users_.Clear();
  for (uint32_t& count : role_counts_) count = 0;
}

void CTgroupChannelMicList::RemoveMicUser(uint32_t userId) {
  // Takes the user's entries out of the role count while the record still tells the role; the
  // order entries themselves stay.
  CountEntries(userId, -static_cast<int32_t>(order_.Count(userId)));
  users_.Remove(userId);
}

ITgroupMicListUser* CTgroupChannelMicList::AddMicUser(uint32_t userId) {
  CMicListUser* existing = users_.Find(userId);
  if (existing != nullptr) return existing;
  CMicListUser* added = users_.Add(userId, this);
  // Entries may have been queued before the user had a record, so they are counted now. With two
  // such entries, the record and its role both gain 2.
  if (added != nullptr) CountEntries(userId, static_cast<int32_t>(order_.Count(userId)));
  return added;
}

void CTgroupChannelMicList::RemoveMic(uint32_t userId) {
  RemoveMicOrder(userId);
  RemoveMicUser(userId);
}

ITgroupMicListUser* CTgroupChannelMicList::GetMicUserAt(uint32_t position) {
  if (position >= order_.Size()) return nullptr;
  return users_.Find(order_.KeyAt(order_.SlotAt(position)));
}

uint32_t CTgroupChannelMicList::GetFirstMicOrderUserID() {
  return order_.Size() == 0 ? 0 : order_.KeyAt(order_.SlotAt(0));
}

void CTgroupChannelMicList::MoveMicOrderToFront(uint32_t userId) {
  const uint32_t slot = order_.First(userId);
  if (slot == order_.kNone) return;
  std::unique_ptr<CTGroupMicListOrder> entry = std::move(order_.ValueAt(slot));
  order_.Erase(slot);
  // The place the entry leaves is room enough, so the move cannot fail.
  if (order_.Reserve(true)) order_.Push(true, userId, std::move(entry));
}

uint32_t CTgroupChannelMicList::GetMicOrderEntries(ITgroupMicListOrderInfo** entries, uint32_t capacity) {
  return CopyOrder(entries, capacity, order_,
                   [this](uint32_t slot) -> ITgroupMicListOrderInfo* { return order_.ValueAt(slot).get(); });
}

ITgroupMicListOrderInfo* CTgroupChannelMicList::AddMicOrder(uint32_t userId) {
  // Everything that can fail comes before the old entry goes, so a failed
  // call leaves the order exactly as it was.
  std::unique_ptr<CTGroupMicListOrder> entry = MakeOwned<CTGroupMicListOrder>(userId, this);
  if (entry == nullptr) return nullptr;
  if (!order_.Reserve(false)) return nullptr;
  EraseFirst(userId);
  // Taken now, because the move below leaves `entry` empty.
  CTGroupMicListOrder* added = entry.get();
  order_.Push(false, userId, std::move(entry));
  CountEntries(userId, 1);
  return added;
}

ITgroupMicListOrderInfo* CTgroupChannelMicList::GetMicOrderEntry(uint32_t userId) {
  const uint32_t slot = order_.First(userId);
  return slot == order_.kNone ? nullptr : order_.ValueAt(slot).get();
}

int32_t CTgroupChannelMicList::GetMicOrderIndex(uint32_t userId) {
  const uint32_t slot = order_.First(userId);
  return slot == order_.kNone ? -1 : static_cast<int32_t>(order_.Position(slot));
}

void CTgroupChannelMicList::EraseFirst(uint32_t userId) {
  const uint32_t slot = order_.First(userId);
  if (slot == order_.kNone) return;
  order_.Erase(slot);
  CountEntries(userId, -1);
}

void CTgroupChannelMicList::RemoveMicOrder(uint32_t userId) {
  EraseFirst(userId);
  order_.Tidy();
}

uint32_t CTgroupChannelMicList::GetMicUsersInOrder(ITgroupMicListUser** users, uint32_t capacity) {
  return CopyOrder(users, capacity, order_,
                   [this](uint32_t slot) -> ITgroupMicListUser* { return users_.Find(order_.KeyAt(slot)); });
}

}  // namespace qz
