// CPermissionTables: the three permission tables that a group profile and a
// classroom channel each keep, with the bit look-ups over them.
//
// A permission id below 1025 is a basic permission (bit id of the basic
// words); from 1025 up it is a global permission (bit id - 1025 of the
// global words). Bit i of a word array lies in word i / 32 at bit i mod 32
// from the least significant bit, and a bit past the end reads 0. The role
// rules hold, for a signed-in user of one role acting on a user of another,
// one more word array.
//
// Every look-up is a map search and a word index: nothing here scans.
#ifndef DATACENTER_GROUPS_PERMISSION_TABLES_H_
#define DATACENTER_GROUPS_PERMISSION_TABLES_H_

#include <cstdarg>
#include <cstdint>
#include <map>
#include <vector>

namespace qz {

namespace state {
class CStateCodec;
}  // namespace state

class CPermissionTables {
 public:
  static constexpr uint32_t kFirstGlobalPermission = 1025;

  static bool Bit(const std::vector<uint32_t>& words, uint32_t bit) {
    const uint32_t word = bit / 32;
    return word < words.size() && ((words[word] >> (bit % 32)) & 1u) != 0;
  }

  bool GlobalBit(uint32_t bit) const { return Bit(global_, bit); }
  bool BasicBit(uint32_t bit) const { return Bit(basic_, bit); }
  // The plain bit of a permission id, basic or global by its range.
  bool Holds(uint32_t permission) const {
    return permission >= kFirstGlobalPermission ? GlobalBit(permission - kFirstGlobalPermission) : BasicBit(permission);
  }
  // The `count` ids that follow in `ids`, read one by one only as far as the
  // answer needs: with `all`, whether every id holds; otherwise whether some
  // id holds. No ids (count 0) is false either way.
  bool HoldsIds(bool all, uint32_t count, va_list ids) const;

  // The rule words of (own role, target role), or null when the pair has no
  // entry.
  const std::vector<uint32_t>* RoleRule(uint8_t ownRole, uint8_t targetRole) const;

  // A null array or a count of 0 leaves the words as they are.
  void SetGlobal(const uint32_t* words, uint32_t count) { Replace(&global_, words, count); }
  void SetBasic(const uint32_t* words, uint32_t count) { Replace(&basic_, words, count); }
  // Creates the pair's entry and gives it exactly these words; a null array
  // counts as no words.
  void SetRoleRule(uint8_t ownRole, uint8_t targetRole, const uint32_t* words, uint32_t count);
  // Changes bit `bit` of the basic words only where its word exists.
  void SetBasicBit(uint32_t bit, bool on);
  void Clear();

 private:
  friend class state::CStateCodec;  // a saved state reads and refills the tables

  static void Replace(std::vector<uint32_t>* target, const uint32_t* words, uint32_t count);

  std::vector<uint32_t> global_;
  std::vector<uint32_t> basic_;
  std::map<uint8_t, std::map<uint8_t, std::vector<uint32_t>>> role_rules_;
};

}  // namespace qz

#endif  // DATACENTER_GROUPS_PERMISSION_TABLES_H_
