#include "groups/permission_tables.h"

#include <new>
#include <utility>

namespace qz {

bool CPermissionTables::HoldsIds(bool all, uint32_t count, va_list ids) const {
  if (count == 0) return false;
  for (uint32_t i = 0; i < count; ++i) {
    const bool holds = Holds(va_arg(ids, uint32_t));
    if (all && !holds) return false;
    if (!all && holds) return true;
  }
  return all;
}

const std::vector<uint32_t>* CPermissionTables::RoleRule(uint8_t ownRole, uint8_t targetRole) const {
  const auto own = role_rules_.find(ownRole);
  if (own == role_rules_.end()) return nullptr;
  const auto target = own->second.find(targetRole);
  return target == own->second.end() ? nullptr : &target->second;
}

void CPermissionTables::Replace(std::vector<uint32_t>* target, const uint32_t* words, uint32_t count) {
  if (words == nullptr || count == 0) return;
  // Built aside first: when memory runs out the old words stay in force
  // rather than a half-copied table.
  try {
    std::vector<uint32_t> copy(words, words + count);
    target->swap(copy);
  } catch (const std::bad_alloc&) {
  }
}

void CPermissionTables::SetRoleRule(uint8_t ownRole, uint8_t targetRole, const uint32_t* words, uint32_t count) {
  if (words == nullptr) count = 0;
  try {
    std::vector<uint32_t> copy(words, words + count);
    role_rules_[ownRole][targetRole].swap(copy);
  } catch (const std::bad_alloc&) {
    // An empty rule would lift the restriction, so a rule that cannot be
    // stored leaves the old one in force.
  }
}

void CPermissionTables::SetBasicBit(uint32_t bit, bool on) {
  const uint32_t word = bit / 32;
  if (word >= basic_.size()) return;
  const uint32_t mask = 1u << (bit % 32);
  if (on) {
    basic_[word] |= mask;
  } else {
    basic_[word] &= ~mask;
  }
}

void CPermissionTables::Clear() {
  global_.clear();
  basic_.clear();
  role_rules_.clear();
}

}  // namespace qz
