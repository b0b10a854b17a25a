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

  uint32_t GetOrderUserID() override { return user_id_; }
  void SetOrderUserID(uint32_t userId) override { user_id_ = userId; }
  uint8_t GetOrderState() override { return state_; }
  void SetOrderState(uint8_t state) override { state_ = state; }
  uint32_t GetOrderValueA() override { return value_a_; }
  void SetOrderValueA(uint32_t value) override { value_a_ = value; }
  uint32_t GetOrderValueB() override { return value_b_; }
  void SetOrderValueB(uint32_t value) override { value_b_ = value; }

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

  void SetMicValue(uint32_t value) override { mic_value_ = value; }
  uint32_t GetMicValue() override { return mic_value_; }
  void ClearMicList() override;
  uint32_t GetMicOrderCount() override { return static_cast<uint32_t>(order_.size()); }
  bool IsInMicOrder(uint32_t userId) override { return GetMicOrderIndex(userId) >= 0; }
  void RemoveMic(uint32_t userId) override;
  uint32_t GetMicOrderRoleCount(uint8_t role) override;
  ITgroupMicListUser* GetMicUserAt(uint32_t position) override;
  uint32_t GetFirstMicOrderUserID() override;
  void ClearMicOrder() override { order_.clear(); }
  void MoveMicOrderToFront(uint32_t userId) override;
  uint32_t GetMicOrderEntries(ITgroupMicListOrderInfo** entries, uint32_t capacity) override;
  ITgroupMicListOrderInfo* AddMicOrder(uint32_t userId) override;
  ITgroupMicListOrderInfo* GetMicOrderEntry(uint32_t userId) override;
  int32_t GetMicOrderIndex(uint32_t userId) override;
  void RemoveMicOrder(uint32_t userId) override;
  void RemoveAllMicUsers() override { users_.Clear(); }
  void RemoveMicUser(uint32_t userId) override { users_.Remove(userId); }
  ITgroupMicListUser* AddMicUser(uint32_t userId) override { return users_.Add(userId); }
  ITgroupMicListUser* GetMicUser(uint32_t userId) override { return users_.Find(userId); }
  uint32_t GetMicUsersInOrder(ITgroupMicListUser** users, uint32_t capacity) override;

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
