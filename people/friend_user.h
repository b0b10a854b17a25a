// CFriendUser and CFriendGroup: the records of the data center's contact
// stores. A friend and a stranger are the same record; the group id tells
// them apart.
#ifndef DATACENTER_PEOPLE_FRIEND_USER_H_
#define DATACENTER_PEOPLE_FRIEND_USER_H_

#include <cstdint>

#include "dc/People.h"
#include "frame/slab_pool.h"
#include "frame/text.h"
#include "people/user_record.h"

namespace qz {

// The group id that makes a friend record a stranger.
constexpr uint32_t kStrangerGroupId = 0xFFFFFFFFu;

class CFriendUser;

// The friend store's counts and group lists are indexed by each record's
// group id and status, and a host may change both through the record at any
// time; the record tells its store before the value changes.
class CFriendUserListener {
 public:
  virtual void OnFriendGroupChanging(CFriendUser& user, uint32_t groupId) = 0;
  virtual void OnFriendStatusChanging(CFriendUser& user, uint8_t status) = 0;

 protected:
  ~CFriendUserListener() = default;
};

class CFriendUser final : public CUserRecord<IFriendUser, true> {
 public:
  // The friend store keeps its records in a pool of its own: a hundred
  // thousand contacts are a few hundred allocations, not a hundred thousand.
  DC_RECORD_IN_SLAB_POOL

  explicit CFriendUser(uint32_t userId) noexcept : CUserRecord(userId), store_key_(userId) {}

  // The id the store files the record under: the one it was made with,
  // whatever SetUserID later says.
  uint32_t StoreKey() const { return store_key_; }
  uint32_t GroupId() const { return group_id_; }
  uint8_t Status() const { return CUserRecord::Status(); }
  // From now on every change of group id or status is told to `listener`
  // (null: to nobody).
  void Listen(CFriendUserListener* listener) { listener_ = listener; }

  // Tells the store before the status changes.
  void STDMETHODCALLTYPE SetUserStatus(uint8_t status) override;
  uint32_t STDMETHODCALLTYPE GetGroupID() override;
  void STDMETHODCALLTYPE SetGroupID(uint32_t groupId) override;
  uint32_t STDMETHODCALLTYPE GetFriendData() override;
  void STDMETHODCALLTYPE SetFriendData(uint32_t data) override;
  bool STDMETHODCALLTYPE GetHistoryGetFlag() override;
  void STDMETHODCALLTYPE SetHistoryGetFlag(bool fetched) override;

  template <class V>
  static void VisitFields(V&& v) {
    CUserRecord::VisitFields(v);
    v("GroupID", &IFriendUser::GetGroupID, &IFriendUser::SetGroupID);
    v("FriendData", &IFriendUser::GetFriendData, &IFriendUser::SetFriendData);
    v("HistoryGetFlag", &IFriendUser::GetHistoryGetFlag, &IFriendUser::SetHistoryGetFlag);
  }
  // The group id and status setters also tell the listener, which a
  // restore does itself once the record is read: it fills these directly
  // before the record listens.
  template <class V>
  static void VisitMembers(V&& v) {
    CUserRecord::VisitMembers(v);
    v(&CFriendUser::group_id_);
    v(&CFriendUser::friend_data_);
    v(&CFriendUser::history_get_flag_);
  }

  virtual ~CFriendUser();

 private:
  const uint32_t store_key_;
  uint32_t group_id_ = 0;
  uint32_t friend_data_ = 0;
  bool history_get_flag_ = false;
  CFriendUserListener* listener_ = nullptr;
};

class CFriendGroup final : public IFriendGroup {
 public:
  CFriendGroup() = default;

  uint32_t STDMETHODCALLTYPE GetGroupID() override;
  void STDMETHODCALLTYPE SetGroupID(uint32_t groupId) override;
  uint32_t STDMETHODCALLTYPE GetGroupData() override;
  void STDMETHODCALLTYPE SetGroupData(uint32_t data) override;
  const char* STDMETHODCALLTYPE GetGroupName() override;
  void STDMETHODCALLTYPE SetGroupName(const char* name) override;

  template <class V>
  static void VisitFields(V&& v) {
    v("GroupID", &IFriendGroup::GetGroupID, &IFriendGroup::SetGroupID);
    v("GroupData", &IFriendGroup::GetGroupData, &IFriendGroup::SetGroupData);
    v("GroupName", &IFriendGroup::GetGroupName, &IFriendGroup::SetGroupName);
  }

  virtual ~CFriendGroup();

 private:
  uint32_t group_id_ = 0;
  uint32_t group_data_ = 0;
  CText group_name_;
};

}  // namespace qz

#endif  // DATACENTER_PEOPLE_FRIEND_USER_H_
