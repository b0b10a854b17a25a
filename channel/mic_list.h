// CTgroupChannelMicList: the users on, or queued for, the microphone, and
// CTGroupMicListOrder, one place in its order.
#ifndef DATACENTER_CHANNEL_MIC_LIST_H_
#define DATACENTER_CHANNEL_MIC_LIST_H_

#include <cstdint>
#include <memory>

#include "dc/ChannelLists.h"
#include "channel/indexed_order.h"
#include "channel/user_records.h"
#include "participants/role_users.h"

namespace qz {

namespace state {
class CStateCodec;
}

class CTgroupChannelMicList;

// Destroyed directly by the mic list (its table has no destructor), hence
// final.
class CTGroupMicListOrder final : public ITgroupMicListOrderInfo {
 public:
  CTGroupMicListOrder(uint32_t userId, CTgroupChannelMicList* list) : list_(list), user_id_(userId) {}

  template <class V>
  static void VisitFields(V&& v) {
    v("OrderUserID", &ITgroupMicListOrderInfo::GetOrderUserID, &ITgroupMicListOrderInfo::SetOrderUserID);
    v("OrderState", &ITgroupMicListOrderInfo::GetOrderState, &ITgroupMicListOrderInfo::SetOrderState);
    v("OrderValueA", &ITgroupMicListOrderInfo::GetOrderValueA, &ITgroupMicListOrderInfo::SetOrderValueA);
    v("OrderValueB", &ITgroupMicListOrderInfo::GetOrderValueB, &ITgroupMicListOrderInfo::SetOrderValueB);
  }

  uint32_t STDMETHODCALLTYPE GetOrderUserID() override { return user_id_; }
  // The list finds entries by user id, so it hears of every change.
  void STDMETHODCALLTYPE SetOrderUserID(uint32_t userId) override;
  uint8_t STDMETHODCALLTYPE GetOrderState() override { return state_; }
  void STDMETHODCALLTYPE SetOrderState(uint8_t state) override { state_ = state; }
  uint32_t STDMETHODCALLTYPE GetOrderValueA() override { return value_a_; }
  void STDMETHODCALLTYPE SetOrderValueA(uint32_t value) override { value_a_ = value; }
  uint32_t STDMETHODCALLTYPE GetOrderValueB() override { return value_b_; }
  void STDMETHODCALLTYPE SetOrderValueB(uint32_t value) override { value_b_ = value; }

 private:
  CTgroupChannelMicList* list_;
  uint32_t user_id_;
  uint8_t state_ = 0;
  uint32_t value_a_ = 0;
  uint32_t value_b_ = 0;
};

// A mic user whose role the list counts over the order, so the list hears
// of every change of it; it is filed under its first user id, whatever its
// user id becomes. It carries the number of order entries filed under that
// id, so that a change of role moves the counts without a search.
class CMicListUser final : public CTgroupMicUser {
 public:
  CMicListUser(uint32_t key, CTgroupChannelMicList* list) : CTgroupMicUser(key), list_(list) {}

  void STDMETHODCALLTYPE SetUserRole(uint8_t role) override;

  uint32_t entries = 0;

 private:
  CTgroupChannelMicList* list_;
};

class CTgroupChannelMicList : public ITGroupMicList {
 public:
  static constexpr uint32_t kDefaultMicValue = 10;

  CTgroupChannelMicList() = default;
  CTgroupChannelMicList(const CTgroupChannelMicList&) = delete;
  CTgroupChannelMicList& operator=(const CTgroupChannelMicList&) = delete;

  template <class V>
  static void VisitFields(V&& v) {
    v("MicValue", &ITGroupMicList::GetMicValue, &ITGroupMicList::SetMicValue);
  }

  void STDMETHODCALLTYPE SetMicValue(uint32_t value) override { mic_value_ = value; }
  uint32_t STDMETHODCALLTYPE GetMicValue() override { return mic_value_; }
  void STDMETHODCALLTYPE ClearMicList() override;
  uint32_t STDMETHODCALLTYPE GetMicOrderCount() override { return order_.Size(); }
  bool STDMETHODCALLTYPE IsInMicOrder(uint32_t userId) override { return GetMicOrderIndex(userId) >= 0; }
  void STDMETHODCALLTYPE RemoveMic(uint32_t userId) override;
  uint32_t STDMETHODCALLTYPE GetMicOrderRoleCount(uint8_t role) override { return role_counts_[role]; }
  ITgroupMicListUser* STDMETHODCALLTYPE GetMicUserAt(uint32_t position) override;
  uint32_t STDMETHODCALLTYPE GetFirstMicOrderUserID() override;
  void STDMETHODCALLTYPE ClearMicOrder() override;
  void STDMETHODCALLTYPE MoveMicOrderToFront(uint32_t userId) override;
  uint32_t STDMETHODCALLTYPE GetMicOrderEntries(ITgroupMicListOrderInfo** entries, uint32_t capacity) override;
  ITgroupMicListOrderInfo* STDMETHODCALLTYPE AddMicOrder(uint32_t userId) override;
  ITgroupMicListOrderInfo* STDMETHODCALLTYPE GetMicOrderEntry(uint32_t userId) override;
  int32_t STDMETHODCALLTYPE GetMicOrderIndex(uint32_t userId) override;
  void STDMETHODCALLTYPE RemoveMicOrder(uint32_t userId) override;
  void STDMETHODCALLTYPE RemoveAllMicUsers() override;
  void STDMETHODCALLTYPE RemoveMicUser(uint32_t userId) override;
  ITgroupMicListUser* STDMETHODCALLTYPE AddMicUser(uint32_t userId) override;
  ITgroupMicListUser* STDMETHODCALLTYPE GetMicUser(uint32_t userId) override { return users_.Find(userId); }
  uint32_t STDMETHODCALLTYPE GetMicUsersInOrder(ITgroupMicListUser** users, uint32_t capacity) override;

  virtual ~CTgroupChannelMicList() = default;

  // From the records: an entry's user id, a user's role (the user having
  // `entries` order entries).
  void OrderRenamed(CTGroupMicListOrder* entry, uint32_t from, uint32_t to);
  void RoleChanged(uint32_t entries, uint8_t from, uint8_t to);

 private:
  // A saved state reads the users with the ids they are filed under.
  friend class state::CStateCodec;

  // Moves the entry count of the user's record, if any, and its role's
  // count by `delta` entries.
  void CountEntries(uint32_t userId, int32_t delta);
  void EraseFirst(uint32_t userId);

  CRecordMap<CMicListUser> users_;
  // Front first; never sorted, and free to name ids that have no record.
  CIndexedOrder<uint32_t, std::unique_ptr<CTGroupMicListOrder>, CIdHash> order_;
  // Per role, the order entries whose user has a record of that role.
  uint32_t role_counts_[256] = {};
  uint32_t mic_value_ = kDefaultMicValue;
};

}  // namespace qz

#endif  // DATACENTER_CHANNEL_MIC_LIST_H_
