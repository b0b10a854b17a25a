// CFriendUser and CFriendGroup: the records of the data center's contact
// stores. A friend and a stranger are the same record; the group id tells
// them apart.
#ifndef DATACENTER_PEOPLE_FRIEND_USER_H_
#define DATACENTER_PEOPLE_FRIEND_USER_H_

#include <cstdint>

#include "dc/People.h"
#include "frame/text.h"

namespace qz {

// The group id that makes a friend record a stranger.
constexpr uint32_t kStrangerGroupId = 0xFFFFFFFFu;

class CFriendUser : public IFriendUser {
 public:
  explicit CFriendUser(uint32_t userId) : user_id_(userId) {}

  uint32_t GetUserID() override;
  void SetUserID(uint32_t userId) override;
  const char* GetUserAccount() override;
  void SetUserAccount(const char* account) override;
  const char* GetUserNickname() override;
  void SetUserNickname(const char* nickname) override;
  const char* GetUserInfoText() override;
  void SetUserInfoText(const char* text) override;
  uint8_t GetUserStatus() override;
  void SetUserStatus(uint8_t status) override;
  const char* GetUserOtherText() override;
  void SetUserOtherText(const char* text) override;
  bool IsUserMarked() override;
  void SetUserMarked(bool marked) override;

  uint32_t GetGroupID() override;
  void SetGroupID(uint32_t groupId) override;
  uint32_t GetFriendData() override;
  void SetFriendData(uint32_t data) override;
  bool GetHistoryGetFlag() override;
  void SetHistoryGetFlag(bool fetched) override;

  virtual ~CFriendUser();

 private:
  uint32_t user_id_;
  CText account_;
  CText nickname_;
  CText info_text_;
  CText other_text_;
  uint8_t status_ = 6;
  uint32_t group_id_ = 0;
  uint32_t friend_data_ = 0;
  bool history_get_flag_ = false;
  bool marked_ = false;
};

class CFriendGroup : public IFriendGroup {
 public:
  CFriendGroup() = default;

  uint32_t GetGroupID() override;
  void SetGroupID(uint32_t groupId) override;
  uint32_t GetGroupData() override;
  void SetGroupData(uint32_t data) override;
  const char* GetGroupName() override;
  void SetGroupName(const char* name) override;

  virtual ~CFriendGroup();

 private:
  uint32_t group_id_ = 0;
  uint32_t group_data_ = 0;
  CText group_name_;
};

}  // namespace qz

#endif  // DATACENTER_PEOPLE_FRIEND_USER_H_
