#include "groups/tgroup_simple_info.h"

#include <cstdarg>

namespace qz {

// The profile's own test: 8 and 255 are not members here either.
bool CTgroupSimpleInfo::IsOwnRoleMember() {
  return own_role_ != 5 && own_role_ != 6 && own_role_ != 8 && own_role_ != 255;
}

void CTgroupSimpleInfo::ClearPermissionBits() { permissions_.Clear(); }

void CTgroupSimpleInfo::SetGlobalPermissionBits(const uint32_t* words, uint32_t count) {
  permissions_.SetGlobal(words, count);
}

void CTgroupSimpleInfo::SetBasicPermissionBits(const uint32_t* words, uint32_t count) {
  permissions_.SetBasic(words, count);
}

void CTgroupSimpleInfo::SetRolePermissionBits(uint8_t ownRole, uint8_t targetRole, const uint32_t* words,
                                              uint32_t count) {
  permissions_.SetRoleRule(ownRole, targetRole, words, count);
}

bool CTgroupSimpleInfo::CheckPermission(uint32_t permission) { return permissions_.Holds(permission); }

bool CTgroupSimpleInfo::CheckPermissions(bool all, uint32_t count, ...) {
  va_list ids;
  va_start(ids, count);
  const bool result = permissions_.HoldsIds(all, count, ids);
  va_end(ids);
  return result;
}

// Addresses the basic words at bit `permission` whatever its range; an id
// from 1025 up thus lands on a bit no check reads, never on the global words.
void CTgroupSimpleInfo::SetBasicPermission(uint32_t permission, bool on) { permissions_.SetBasicBit(permission, on); }

bool CTgroupSimpleInfo::IsTgroupModeOne() { return mode_ == 1; }

void CTgroupSimpleInfo::ClearTgroupLongValue1IfEqual(uint32_t value) {
  if (long_value1_ == static_cast<uint64_t>(value)) long_value1_ = 0;
}

void CTgroupSimpleInfo::ClearTgroupLongValue1() { long_value1_ = 0; }

}  // namespace qz
