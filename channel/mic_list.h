// CTgroupChannelMicList: the users on, or queued for, the microphone, and
// CTGroupMicListOrder, one place in its order.
#ifndef DATACENTER_CHANNEL_MIC_LIST_H_
#define DATACENTER_CHANNEL_MIC_LIST_H_

#include <cstdint>
#include <memory>
#include <vector>

#include "dc/ChannelLists.h"
#include "channel/user_records.h"
#include "participants/role_users.h"

namespace qz {

// Destroyed directly by the mic list (its table has no destructor), hence
// final.
class CTGroupMicListOrder final : public ITgroupMicListOrderInfo {
 public:
  explicit CTGroupMicListOrder(uint32_t userId) : user_id_(userId) {}

  uint32_t STDMETHODCALLTYPE GetOrderUserID() override { return user_id_; }
  void STDMETHODCALLTYPE SetOrderUserID(uint32_t userId) override { user_id_ = userId; }
  uint8_t STDMETHODCALLTYPE GetOrderState() override { return state_; }
  void STDMETHODCALLTYPE SetOrderState(uint8_t state) override { state_ = state; }
  uint32_t STDMETHODCALLTYPE GetOrderValueA() override { return value_a_; }
  void STDMETHODCALLTYPE SetOrderValueA(uint32_t value) override { value_a_ = value; }
  uint32_t STDMETHODCALLTYPE GetOrderValueB() override { return value_b_; }
  void STDMETHODCALLTYPE SetOrderValueB(uint32_t value) override { value_b_ = value; }

 private:
  uint32_t user_id_;
  uint8_t state_ = 0;
  uint32_t value_a_ = 0;
  uint32_t value_b_ = 0;
};

class CTgroupChannelMicList : public ITGroupMicList {
 public:
  static constexpr uint32_t kDefaultMicValue = 10;

  CTgroupChannelMicList() = default;
  CTgroupChannelMicList(const CTgroupChannelMicList&) = delete;
  CTgroupChannelMicList& operator=(const CTgroupChannelMicList&) = delete;

  void STDMETHODCALLTYPE SetMicValue(uint32_t value) override { mic_value_ = value; }
  uint32_t STDMETHODCALLTYPE GetMicValue() override { return mic_value_; }
  void STDMETHODCALLTYPE ClearMicList() override;
  uint32_t STDMETHODCALLTYPE GetMicOrderCount() override { return static_cast<uint32_t>(order_.size()); }
  bool STDMETHODCALLTYPE IsInMicOrder(uint32_t userId) override { return GetMicOrderIndex(userId) >= 0; }
  void STDMETHODCALLTYPE RemoveMic(uint32_t userId) override;
  uint32_t STDMETHODCALLTYPE GetMicOrderRoleCount(uint8_t role) override;
  ITgroupMicListUser* STDMETHODCALLTYPE GetMicUserAt(uint32_t position) override;
  uint32_t STDMETHODCALLTYPE GetFirstMicOrderUserID() override;
  void STDMETHODCALLTYPE ClearMicOrder() override { order_.clear(); }
  void STDMETHODCALLTYPE MoveMicOrderToFront(uint32_t userId) override;
  uint32_t STDMETHODCALLTYPE GetMicOrderEntries(ITgroupMicListOrderInfo** entries, uint32_t capacity) override;
  ITgroupMicListOrderInfo* STDMETHODCALLTYPE AddMicOrder(uint32_t userId) override;
  ITgroupMicListOrderInfo* STDMETHODCALLTYPE GetMicOrderEntry(uint32_t userId) override;
  int32_t STDMETHODCALLTYPE GetMicOrderIndex(uint32_t userId) override;
  void STDMETHODCALLTYPE RemoveMicOrder(uint32_t userId) override;
  void STDMETHODCALLTYPE RemoveAllMicUsers() override { users_.Clear(); }
  void STDMETHODCALLTYPE RemoveMicUser(uint32_t userId) override { users_.Remove(userId); }
  ITgroupMicListUser* STDMETHODCALLTYPE AddMicUser(uint32_t userId) override { return users_.Add(userId); }
  ITgroupMicListUser* STDMETHODCALLTYPE GetMicUser(uint32_t userId) override { return users_.Find(userId); }
  uint32_t STDMETHODCALLTYPE GetMicUsersInOrder(ITgroupMicListUser** users, uint32_t capacity) override;

  virtual ~CTgroupChannelMicList() = default;

 private:
  using Order = std::vector<std::unique_ptr<CTGroupMicListOrder>>;

  Order::iterator FindOrder(uint32_t userId);

  CRecordMap<CTgroupMicUser> users_;
  // Front first; never sorted, and free to name ids that have no record.
  Order order_;
  uint32_t mic_value_ = kDefaultMicValue;
};

}  // namespace qz

#endif  // DATACENTER_CHANNEL_MIC_LIST_H_
