/*
 * Implements the friend and friend group records, where two setters do more than store. A change
 * of status or group id is first announced to the listener, if there is one, and only then
 * written, so the listener can compare the old value in the record with the new one it is handed.
 * The remaining setters write silently.
 */
#include "people/friend_user.h"

namespace qz {

uint32_t CFriendUser::GetUserID() { return user_id_; }
// Leaves store_key_ as it was, so StoreKey() still returns the id the record was made with.
void CFriendUser::SetUserID(uint32_t userId) { user_id_ = userId; }
const char* CFriendUser::GetUserAccount() { return account_.c_str(); }
void CFriendUser::SetUserAccount(const char* account) { account_.Set(account); }
const char* CFriendUser::GetUserNickname() { return nickname_.c_str(); }
void CFriendUser::SetUserNickname(const char* nickname) { nickname_.Set(nickname); }
const char* CFriendUser::GetUserInfoText() { return info_text_.c_str(); }
void CFriendUser::SetUserInfoText(const char* text) { info_text_.Set(text); }
uint8_t CFriendUser::GetUserStatus() { return status_; }
void CFriendUser::SetUserStatus(uint8_t status) {
  // Going from 6 to 3, the listener gets 3 while Status() still returns 6; setting 6 again makes
  // no call. Writing first would lose the old value the listener needs.
  if (listener_ != nullptr && status != status_) listener_->OnFriendStatusChanging(*this, status);
  status_ = status;
}
const char* CFriendUser::GetUserOtherText() { return other_text_.c_str(); }
void CFriendUser::SetUserOtherText(const char* text) { other_text_.Set(text); }
bool CFriendUser::IsUserMarked() { return marked_; }
void CFriendUser::SetUserMarked(bool marked) { marked_ = marked; }
uint32_t CFriendUser::GetGroupID() { return group_id_; }
void CFriendUser::SetGroupID(uint32_t groupId) {
  // Moving from group 0 to kStrangerGroupId is announced like any other move, with GroupId() still
  // 0 when the call begins.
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
