// Friend groups, friends and strangers.
#include "datacenter/data_center.h"
#include "datacenter/unbuilt.h"

namespace qz {

IFriendGroup* CDataCenterImpl::AddFriendGroup(uint32_t) { DC_UNBUILT(nullptr); }
bool CDataCenterImpl::RemoveFriendGroup(uint32_t) { DC_UNBUILT(false); }
IFriendGroup* CDataCenterImpl::GetFriendGroup(uint32_t) { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::GetAllFriendGroup(IFriendGroup**, uint32_t) { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetFriendGroupCount() { DC_UNBUILT(0); }
IFriendUser* CDataCenterImpl::AddFriend(uint32_t, uint32_t) { DC_UNBUILT(nullptr); }
bool CDataCenterImpl::RemoveFriend(uint32_t) { DC_UNBUILT(false); }
IFriendUser* CDataCenterImpl::GetFriend(uint32_t) { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::GetAllFriend(IFriendUser**, uint32_t, bool) { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetAllFriendCount(bool) { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetAllFriendCountByStatus(uint8_t, uint8_t, uint8_t, bool, bool) { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetAllFriendCountByStatus(uint8_t, uint8_t, bool, bool) { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetAllFriendCountByStatus(uint8_t, bool, bool) { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetFriendCountByGroup(uint32_t) { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetFriendCountByGroupAndStatus(uint32_t, uint8_t, uint8_t, uint8_t, bool) { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetFriendCountByGroupAndStatus(uint32_t, uint8_t, uint8_t, bool) { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetFriendCountByGroupAndStatus(uint32_t, uint8_t, bool) { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetFriendByGroup(uint32_t, IFriendUser**, uint32_t) { DC_UNBUILT(0); }
bool CDataCenterImpl::MoveFriendToGroup(uint32_t, uint32_t) { DC_UNBUILT(false); }
bool CDataCenterImpl::IsStrangerFriend(uint32_t) { DC_UNBUILT(false); }
IFriendUser* CDataCenterImpl::AddStrangerFriend(uint32_t, const char*, const char*, uint8_t) { DC_UNBUILT(nullptr); }
IFriendUser* CDataCenterImpl::CheckAndCreateStrangerFriend(uint32_t) { DC_UNBUILT(nullptr); }
const char* CDataCenterImpl::GetUserInfoTextByID(uint32_t) { DC_UNBUILT(""); }

}  // namespace qz
