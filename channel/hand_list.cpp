#include "channel/hand_list.h"

namespace qz {

void CTgroupChannelHandList::ClearHandupList() {
  users_.Clear();
  order_.Clear();
}

void CTgroupChannelHandList::RemoveHandup(uint32_t userId) {
  RemoveFromHandupOrder(userId);
  RemoveHandupUser(userId);
}

int32_t CTgroupChannelHandList::GetHandupOrderIndex(uint32_t userId) {
  const uint32_t slot = order_.First(userId);
  return slot == order_.kNone ? -1 : static_cast<int32_t>(order_.Position(slot));
}

void CTgroupChannelHandList::SetHandupOrder(const uint32_t* ids, uint32_t count) {
  if (ids == nullptr || count == 0) {
    order_.Clear();
    return;
  }
  // Built aside so that running out of memory leaves the old order whole.
  CIndexedOrder<uint32_t, CNoValue, CIdHash> order;
  if (!order.ReserveBack(count)) return;
  for (uint32_t i = 0; i < count; ++i) order.Push(false, ids[i], CNoValue());
  order_.Swap(order);
}

uint32_t CTgroupChannelHandList::GetHandupOrder(uint32_t* ids, uint32_t capacity) {
  return CopyOrder(ids, capacity, order_, [this](uint32_t slot) { return order_.KeyAt(slot); });
}

void CTgroupChannelHandList::AddToHandupOrder(uint32_t userId) {
  const uint32_t slot = order_.First(userId);
  // A second raise moves the hand to the back instead of showing it twice.
  // The place it leaves is room enough, so a move cannot fail.
  if (slot != order_.kNone) order_.Erase(slot);
  if (order_.Reserve(false)) order_.Push(false, userId, CNoValue());
}

void CTgroupChannelHandList::RemoveFromHandupOrder(uint32_t userId) {
  const uint32_t slot = order_.First(userId);
  if (slot == order_.kNone) return;
  order_.Erase(slot);
  order_.Tidy();
}

uint32_t CTgroupChannelHandList::GetHandupUsersInOrder(ITgroupHandupListUser** users, uint32_t capacity) {
  return CopyOrder(users, capacity, order_,
                   [this](uint32_t slot) -> ITgroupHandupListUser* { return users_.Find(order_.KeyAt(slot)); });
}

}  // namespace qz
