// What a participant may do in the classroom: the host loads the server's
// permission words, the channel answers checks over them.
#include "channel/tgroup_channel.h"

#include <cstdarg>

namespace qz {

namespace {

// The permission that flag H folds the others into.
constexpr uint32_t kFlagHPermission = 116;
// The role argument that asks for the user's role from the roster.
constexpr uint8_t kRoleFromRoster = 255;

}  // namespace

void CTgroupChannel::SetGlobalPermissionBits(const uint32_t* words, uint32_t count) {
  permissions_.SetGlobal(words, count);
}

void CTgroupChannel::SetBasicPermissionBits(const uint32_t* words, uint32_t count) {
  permissions_.SetBasic(words, count);
}

void CTgroupChannel::SetRolePermissionBits(uint8_t ownRole, uint8_t targetRole, const uint32_t* words,
                                           uint32_t count) {
  permissions_.SetRoleRule(ownRole, targetRole, words, count);
}

bool CTgroupChannel::CheckUserPermission(uint32_t permission, ITgroupUserBasePorfile* user) {
  if (user == nullptr) return false;
  return CheckPermission(permission, user->GetUserID(), user->GetUserRole());
}

bool CTgroupChannel::CheckPermission(uint32_t permission, uint32_t userId, uint8_t role) {
  // Flag H says whether the classroom runs under the one switch of 116: off,
  // 116 is granted to everyone; on, three global permissions follow it.
  if (permission == kFlagHPermission) {
    if (flag_h_ == 0) return true;
  } else if (permission == 1026 || permission == 1029 || permission == 1030) {
    if (flag_h_ != 0) permission = kFlagHPermission;
  }
  return CheckPermissionCore(permission, userId, role);
}

bool CTgroupChannel::CheckPermissionCore(uint32_t permission, uint32_t userId, uint8_t role) {
  if (permission >= CPermissionTables::kFirstGlobalPermission) {
    return permissions_.GlobalBit(permission - CPermissionTables::kFirstGlobalPermission);
  }
  if (role == kRoleFromRoster) {
    ITgroupUser* const user = GetChannelUser(userId);
    if (user == nullptr) return false;
    role = user->GetUserRole();
  }
  if (!permissions_.BasicBit(permission)) return false;
  // Role rules bind what the signed-in user may do to others; there is no
  // other party when the user is unnamed or the signed-in user.
  if (userId == 0 || userId == myself_.GetUserID()) return true;
  const std::vector<uint32_t>* const rule = permissions_.RoleRule(myself_.GetUserRole(), role);
  if (rule == nullptr || rule->empty()) return true;
  return CPermissionTables::Bit(*rule, permission);
}

bool CTgroupChannel::CheckPermissions(bool all, uint32_t count, ...) {
  va_list ids;
  va_start(ids, count);
  const bool result = permissions_.HoldsIds(all, count, ids);
  va_end(ids);
  return result;
}

}  // namespace qz
