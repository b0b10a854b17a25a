#include "channel/mic_list.h"

#include <algorithm>

#include "frame/alloc.h"

namespace qz {

CTgroupChannelMicList::Order::iterator CTgroupChannelMicList::FindOrder(uint32_t userId) {
  return std::find_if(order_.begin(), order_.end(),
                      [userId](const std::unique_ptr<CTGroupMicListOrder>& entry) { return entry->GetOrderUserID() == userId; });
}

void CTgroupChannelMicList::ClearMicList() {
  users_.Clear();
  order_.clear();
}

void CTgroupChannelMicList::RemoveMic(uint32_t userId) {
  RemoveMicOrder(userId);
  RemoveMicUser(userId);
}

uint32_t CTgroupChannelMicList::GetMicOrderRoleCount(uint8_t role) {
  uint32_t count = 0;
  for (const std::unique_ptr<CTGroupMicListOrder>& entry : order_) {
    CTgroupMicUser* user = users_.Find(entry->GetOrderUserID());
    if (user != nullptr && user->GetUserRole() == role) ++count;
  }
  return count;
}

ITgroupMicListUser* CTgroupChannelMicList::GetMicUserAt(uint32_t position) {
  if (position >= order_.size()) return nullptr;
  return users_.Find(order_[position]->GetOrderUserID());
}

uint32_t CTgroupChannelMicList::GetFirstMicOrderUserID() {
  return order_.empty() ? 0 : order_.front()->GetOrderUserID();
}

void CTgroupChannelMicList::MoveMicOrderToFront(uint32_t userId) {
  const Order::iterator it = FindOrder(userId);
  if (it != order_.end()) std::rotate(order_.begin(), it, it + 1);
}

uint32_t CTgroupChannelMicList::GetMicOrderEntries(ITgroupMicListOrderInfo** entries, uint32_t capacity) {
  return CopyOut(entries, capacity, order_.size(), [this](uint32_t i) -> ITgroupMicListOrderInfo* { return order_[i].get(); });
}

ITgroupMicListOrderInfo* CTgroupChannelMicList::AddMicOrder(uint32_t userId) {
  // Everything that can fail comes before the old entry goes, so a failed
  // call leaves the order exactly as it was.
  std::unique_ptr<CTGroupMicListOrder> entry = MakeOwned<CTGroupMicListOrder>(userId);
  if (entry == nullptr) return nullptr;
  if (!ReserveOneMore(order_)) return nullptr;
  RemoveMicOrder(userId);
  order_.push_back(std::move(entry));
  return order_.back().get();
}

ITgroupMicListOrderInfo* CTgroupChannelMicList::GetMicOrderEntry(uint32_t userId) {
  const Order::iterator it = FindOrder(userId);
  return it == order_.end() ? nullptr : it->get();
}

int32_t CTgroupChannelMicList::GetMicOrderIndex(uint32_t userId) {
  const Order::iterator it = FindOrder(userId);
  return it == order_.end() ? -1 : static_cast<int32_t>(it - order_.begin());
}

void CTgroupChannelMicList::RemoveMicOrder(uint32_t userId) {
  const Order::iterator it = FindOrder(userId);
  if (it != order_.end()) order_.erase(it);
}

uint32_t CTgroupChannelMicList::GetMicUsersInOrder(ITgroupMicListUser** users, uint32_t capacity) {
  return CopyOut(users, capacity, order_.size(),
                 [this](uint32_t i) -> ITgroupMicListUser* { return users_.Find(order_[i]->GetOrderUserID()); });
}

}  // namespace qz
