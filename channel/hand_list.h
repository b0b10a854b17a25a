// CTgroupChannelHandList: a classroom's raised hands and the order they are
// shown in.
#ifndef DATACENTER_CHANNEL_HAND_LIST_H_
#define DATACENTER_CHANNEL_HAND_LIST_H_

#include <cstdint>
#include "dc/ChannelLists.h"
#include "channel/indexed_order.h"
#include "channel/user_records.h"
#include "participants/role_users.h"

namespace qz {

namespace state {
class CStateCodec;
}

class CTgroupChannelHandList : public ITGroupHandupList {
 public:
  static constexpr uint32_t kDefaultHandupValue = 30;

  CTgroupChannelHandList() = default;
  CTgroupChannelHandList(const CTgroupChannelHandList&) = delete;
  CTgroupChannelHandList& operator=(const CTgroupChannelHandList&) = delete;

  template <class V>
  static void VisitFields(V&& v) {
    v("HandupValue", &ITGroupHandupList::GetHandupValue, &ITGroupHandupList::SetHandupValue);
  }

  // Stored only; clearing the list or the order does not bring the default back.
  void STDMETHODCALLTYPE SetHandupValue(uint32_t value) override { handup_value_ = value; }
  uint32_t STDMETHODCALLTYPE GetHandupValue() override { return handup_value_; }
  void STDMETHODCALLTYPE ClearHandupList() override;
  // Counts places in the order, not records: an order set to {7, 9, 7} counts 3.
  uint32_t STDMETHODCALLTYPE GetHandupOrderCount() override { return order_.Size(); }
  // The index is -1 for an absent id and 0 for the front, hence the test against 0 with equality.
  bool STDMETHODCALLTYPE IsInHandupOrder(uint32_t userId) override { return GetHandupOrderIndex(userId) >= 0; }
  void STDMETHODCALLTYPE RemoveHandup(uint32_t userId) override;
  void STDMETHODCALLTYPE ClearHandupOrder() override { order_.Clear(); }
  int32_t STDMETHODCALLTYPE GetHandupOrderIndex(uint32_t userId) override;
  void STDMETHODCALLTYPE SetHandupOrder(const uint32_t* ids, uint32_t count) override;
  uint32_t STDMETHODCALLTYPE GetHandupOrder(uint32_t* ids, uint32_t capacity) override;
  void STDMETHODCALLTYPE AddToHandupOrder(uint32_t userId) override;
  // Takes out only the first match from the front: {7, 9, 7} without 7 becomes {9, 7}, and 7 still
  // counts as in the order.
  void STDMETHODCALLTYPE RemoveFromHandupOrder(uint32_t userId) override;
  int32_t STDMETHODCALLTYPE FindHandupOrderIndex(uint32_t userId) override { return GetHandupOrderIndex(userId); }
  // Leaves the order alone, so its ids may then name users without a record; ClearHandupList
  // empties both.
  void STDMETHODCALLTYPE RemoveAllHandupUsers() override { users_.Clear(); }
  void STDMETHODCALLTYPE RemoveHandupUser(uint32_t userId) override { users_.Remove(userId); }
  ITgroupHandupListUser* STDMETHODCALLTYPE AddHandupUser(uint32_t userId) override { return users_.Add(userId); }
  ITgroupHandupListUser* STDMETHODCALLTYPE GetHandupUser(uint32_t userId) override { return users_.Find(userId); }
  // Fills one element per place in the order, so a repeated id yields its record repeatedly; size
  // the array by GetHandupOrderCount.
  uint32_t STDMETHODCALLTYPE GetHandupUsersInOrder(ITgroupHandupListUser** users, uint32_t capacity) override;

  virtual ~CTgroupChannelHandList() = default;

 private:
  // A saved state reads the users with the ids they are filed under.
  friend class state::CStateCodec;

  CRecordMap<CTgroupHandUser> users_;
  // Front first; never sorted, free to name ids that have no record, and
  // holding an id twice only when the host set it so.
  CIndexedOrder<uint32_t, CNoValue, CIdHash> order_;
  uint32_t handup_value_ = kDefaultHandupValue;
};

}  // namespace qz

#endif  // DATACENTER_CHANNEL_HAND_LIST_H_
