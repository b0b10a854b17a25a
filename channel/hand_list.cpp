#include "channel/hand_list.h"

#include <algorithm>

#include "frame/alloc.h"

namespace qz {

void CTgroupChannelHandList::ClearHandupList() {
  users_.Clear();
  order_.clear();
}

void CTgroupChannelHandList::RemoveHandup(uint32_t userId) {
  RemoveFromHandupOrder(userId);
  RemoveHandupUser(userId);
}

int32_t CTgroupChannelHandList::GetHandupOrderIndex(uint32_t userId) {
  const auto it = std::find(order_.begin(), order_.end(), userId);
  return it == order_.end() ? -1 : static_cast<int32_t>(it - order_.begin());
}

void CTgroupChannelHandList::SetHandupOrder(const uint32_t* ids, uint32_t count) {
  if (ids == nullptr || count == 0) {
    order_.clear();
    return;
  }
  // Built aside so that running out of memory leaves the old order whole.
  std::vector<uint32_t> order;
  if (!TryInsert([&] { order.assign(ids, ids + count); })) return;
  order_.swap(order);
}

uint32_t CTgroupChannelHandList::GetHandupOrder(uint32_t* ids, uint32_t capacity) {
  return CopyOut(ids, capacity, order_.size(), [this](uint32_t i) { return order_[i]; });
}

void CTgroupChannelHandList::AddToHandupOrder(uint32_t userId) {
  const auto it = std::find(order_.begin(), order_.end(), userId);
  if (it != order_.end()) {
    // A second raise moves the hand to the back instead of showing it twice.
    std::rotate(it, it + 1, order_.end());
    return;
  }
  TryInsert([&] { order_.push_back(userId); });
}

void CTgroupChannelHandList::RemoveFromHandupOrder(uint32_t userId) {
  const auto it = std::find(order_.begin(), order_.end(), userId);
  if (it != order_.end()) order_.erase(it);
}

uint32_t CTgroupChannelHandList::GetHandupUsersInOrder(ITgroupHandupListUser** users, uint32_t capacity) {
  return CopyOut(users, capacity, order_.size(),
                 [this](uint32_t i) -> ITgroupHandupListUser* { return users_.Find(order_[i]); });
}

}  // namespace qz
