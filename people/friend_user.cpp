#include "people/friend_user.h"

namespace qz {

void CFriendUser::SetUserStatus(uint8_t status) {
  if (listener_ != nullptr && status != Status()) listener_->OnFriendStatusChanging(*this, status);
  CUserRecord::SetUserStatus(status);
}
uint32_t CFriendUser::GetGroupID() { return group_id_; }
void CFriendUser::SetGroupID(uint32_t groupId) {
  if (listener_ != nullptr && groupId != group_id_) listener_->OnFriendGroupChanging(*this, groupId);
  group_id_ = groupId;
}
uint32_t CFriendUser::GetFriendData() { return friend_data_; }
void CFriendUser::SetFriendData(uint32_t data) { friend_data_ = data; }
bool CFriendUser::GetHistoryGetFlag() { return history_get_flag_; }
void CFriendUser::SetHistoryGetFlag(bool fetched) { history_get_flag_ = fetched; }
CFriendUser::~CFriendUser() = default;

uint32_t CFriendGroup::GetGroupID() { return group_id_; }
void CFriendGroup::SetGroupID(uint32_t groupId) { group_id_ = groupId; }
uint32_t CFriendGroup::GetGroupData() { return group_data_; }
void CFriendGroup::SetGroupData(uint32_t data) { group_data_ = data; }
const char* CFriendGroup::GetGroupName() { return group_name_.c_str(); }
void CFriendGroup::SetGroupName(const char* name) { group_name_.Set(name); }
CFriendGroup::~CFriendGroup() = default;

}  // namespace qz
