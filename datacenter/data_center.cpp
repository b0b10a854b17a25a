#include "datacenter/data_center.h"

#include <algorithm>
#include <iterator>

#include "frame/trace.h"

#ifndef DC_TOKEN_SERVICE_HOST
#define DC_TOKEN_SERVICE_HOST "token.service.invalid"
#endif
#ifndef DC_AUTH_SERVICE_HOST
#define DC_AUTH_SERVICE_HOST "auth.service.invalid"
#endif

namespace qz {

CDataCenterImpl::CDataCenterImpl() {
  // The hosts are build settings; the paths and query keys are the
  // services' own. The host may replace any of these.
  // The signed-in user's default token names need memory as well.
  complete_ =
      *myself_user_.GetTokenTextA() != '\0' && *myself_user_.GetTokenTextB() != '\0' &&
      transfer_token_url_.Set("https://" DC_TOKEN_SERVICE_HOST "/v1.1/access_token/transfer/?access_token=%s&validHour=%u") &&
      refresh_token_url_.Set("https://" DC_TOKEN_SERVICE_HOST "/v1.1/refresh_token?refresh_token=%s") &&
      club_auth_url_.Set("https://" DC_AUTH_SERVICE_HOST "/api/user/club_auth") &&
      access_token_url_.Set("https://" DC_AUTH_SERVICE_HOST "/api/user/access_token");
}

CDataCenterImpl::~CDataCenterImpl() { ClearAllData(); }

uint32_t CDataCenterImpl::Init(uint32_t) { return 0; }

uint32_t CDataCenterImpl::Uninit() {
  ClearAllData();
  return 0;
}

void CDataCenterImpl::ClearAllData() {
  // The order is the stores' own: records that others refer to by id go
  // after those that refer to them.

  // 1. companies
  RemoveAllCompany();
  // 2. friend groups
  friend_groups_.clear();
  // 3. friends and strangers
  friends_.clear();
  friend_index_.Clear();
  // 4. colleagues
  colleagues_.clear();
  // 5. watching users, with those whose entry was removed
  watching_users_.clear();
  retired_watching_users_.clear();

  // 6. recent-access records
  recent_access_.clear();
  std::fill(std::begin(recent_counts_), std::end(recent_counts_), 0u);

  // 7. one-to-one histories, with the messages detached from them
  single_msg_lists_.clear();
  detached_single_msgs_.clear();

  // 8. verify requests
  verify_msgs_.clear();

  // 9. watched-by notices
  watched_by_msgs_.clear();

  // 10. system notices
  RemoveAllSystemNotice();

  // 11. common notices
  RemoveAllCommonNotice();

  // 12. education tasks
  RemoveAllEducationTask();

  // 13. group profiles
  RemoveAllTgroupSimpleInfo();

  // 14. channels
  RemoveAllTgroupChannel();

  // 15. group histories
  tgroup_msg_lists_.clear();

  // 16. official accounts
  RemoveAllOfficialAccount();

  // 17. stage property records and ids; the text and the tag are settings
  // and stay
  stage_properties_.clear();
  ClearStagePropertyId();

}

// 6 is the status every user record starts with.
void CDataCenterImpl::ResetAllUserStatus() {
  // friends and strangers, then colleagues
  for (const auto& entry : friends_) {
    if (entry.second == nullptr) {
      DC_TRACE("%s the ptr of friend user[%u] is null.", "qz::CDataCenterImpl::ResetAllUserStatus", entry.first);
      continue;
    }
    entry.second->SetUserStatus(6);
  }
  for (const auto& entry : colleagues_) {
    if (entry.second == nullptr) {
      DC_TRACE("%s the ptr of qz user[%u] is null.", "qz::CDataCenterImpl::ResetAllUserStatus", entry.first);
      continue;
    }
    entry.second->SetUserStatus(6);
  }
}

void CDataCenterImpl::ResetAllHistoryGetFlag() {
  // friends and strangers, then colleagues, then group profiles
  for (const auto& entry : friends_) {
    if (entry.second == nullptr) {
      DC_TRACE("%s the ptr of friend user[%u] is null.", "qz::CDataCenterImpl::ResetAllHistoryGetFlag", entry.first);
      continue;
    }
    entry.second->SetHistoryGetFlag(false);
  }
  for (const auto& entry : colleagues_) {
    if (entry.second == nullptr) {
      DC_TRACE("%s the ptr of qz user[%u] is null.", "qz::CDataCenterImpl::ResetAllHistoryGetFlag", entry.first);
      continue;
    }
    entry.second->SetHistoryGetFlag(false);
  }
  // group profiles
  for (const auto& entry : tgroup_infos_) {
    if (entry.second == nullptr) {
      DC_TRACE("%s the ptr of tgroup[%u] is null.", "qz::CDataCenterImpl::ResetAllHistoryGetFlag", entry.first);
      continue;
    }
    entry.second->SetHistoryGetFlag(false);
  }
}

}  // namespace qz
