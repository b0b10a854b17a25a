// The profile of a teaching group (tgroup) with its permission words.
#ifndef DATACENTER_DC_GROUPS_H_
#define DATACENTER_DC_GROUPS_H_

#include <stdint.h>

#include "dc/Fwd.h"

// ITgroupSimpleInfo: what the client knows of one teaching group. The data
// center creates one per tgroup id (AddTgroupSimpleInfo, GetTgroupSimpleInfo
// with create), owns it and destroys it (RemoveTgroupSimpleInfo,
// RemoveAllTgroupSimpleInfo, ClearAllData); the host gets borrowed pointers
// and never deletes one, so the table has no destructor entry.
//
// Apart from the tgroup id and the history-fetched flag, which the data
// center writes, the profile stores what the host puts in, plus a small
// permission model: the signed-in user's role in the group (5 on a new
// profile, which is not a member role) and three permission tables. Bit i of
// a word array lies in word i / 32 at bit i mod 32 from the least
// significant bit; ids 0 to 1024 are basic permissions, ids from 1025 up are
// global permissions (bit id - 1025 of the global words).
//
// Texts returned are the profile's own characters, never null, valid until
// that text is set again or the profile destroyed; text setters copy and
// ignore a null pointer. Every value not documented otherwise starts at 0 or
// empty. The profile writes no trace line.
struct ITgroupSimpleInfo {
  virtual uint32_t GetTgroupID() = 0;
  virtual void SetTgroupID(uint32_t tgroupId) = 0;
  virtual uint32_t GetTgroupValue1() = 0;
  virtual void SetTgroupValue1(uint32_t value) = 0;
  virtual const char* GetTgroupText1() = 0;
  virtual void SetTgroupText1(const char* text) = 0;
  virtual uint8_t GetOwnRole() = 0;
  virtual void SetOwnRole(uint8_t role) = 0;
  // False for roles 5, 6, 8 and 255; true for every other role.
  virtual bool IsOwnRoleMember() = 0;
  // Empties the global and basic words and every role rule.
  virtual void ClearPermissionBits() = 0;
  // Replaces the words with `count` words of the array; a null array or a
  // count of 0 leaves them unchanged.
  virtual void SetGlobalPermissionBits(const uint32_t* words, uint32_t count) = 0;
  virtual void SetBasicPermissionBits(const uint32_t* words, uint32_t count) = 0;
  // Creates the pair's entry if needed and replaces its words with `count`
  // words of the array (none for a null array). Nothing reads them back.
  virtual void SetRolePermissionBits(uint8_t ownRole, uint8_t targetRole, const uint32_t* words, uint32_t count) = 0;
  // Ids below 1025 test bit id of the basic words, others bit id - 1025 of
  // the global words; a word past the end reads 0.
  virtual bool CheckPermission(uint32_t permission) = 0;
  // Reads exactly `count` further uint32_t permission ids. all = true: every
  // bit set; all = false: some bit set. False when count is 0.
  virtual bool CheckPermissions(bool all, uint32_t count, ...) = 0;
  // Sets or clears bit `permission` of the basic words when the word holding
  // it exists; the words never grow.
  virtual void SetBasicPermission(uint32_t permission, bool on) = 0;
  virtual uint8_t GetTgroupFlag1() = 0;
  virtual void SetTgroupFlag1(uint8_t flag) = 0;
  virtual uint32_t GetTgroupValue2() = 0;
  virtual void SetTgroupValue2(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue3() = 0;
  virtual void SetTgroupValue3(uint32_t value) = 0;
  virtual const char* GetTgroupText2() = 0;
  virtual void SetTgroupText2(const char* text) = 0;
  virtual const char* GetTgroupText3() = 0;
  virtual void SetTgroupText3(const char* text) = 0;
  virtual uint32_t GetTgroupValue4() = 0;
  virtual void SetTgroupValue4(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue5() = 0;
  virtual void SetTgroupValue5(uint32_t value) = 0;
  virtual uint8_t GetTgroupFlag2() = 0;
  virtual void SetTgroupFlag2(uint8_t flag) = 0;
  // The data center's ResetAllHistoryGetFlag clears this on every profile.
  virtual bool GetHistoryGetFlag() = 0;
  virtual void SetHistoryGetFlag(bool fetched) = 0;
  virtual uint32_t GetTgroupValue6() = 0;
  virtual void SetTgroupValue6(uint32_t value) = 0;
  virtual const char* GetTgroupText4() = 0;
  virtual void SetTgroupText4(const char* text) = 0;
  virtual uint8_t GetTgroupFlag3() = 0;
  virtual void SetTgroupFlag3(uint8_t flag) = 0;
  virtual uint8_t GetTgroupFlag4() = 0;
  virtual void SetTgroupFlag4(uint8_t flag) = 0;
  virtual uint8_t GetTgroupFlag5() = 0;
  virtual void SetTgroupFlag5(uint8_t flag) = 0;
  virtual uint32_t GetTgroupValue7() = 0;
  virtual void SetTgroupValue7(uint32_t value) = 0;
  virtual uint8_t GetTgroupMode() = 0;
  virtual void SetTgroupMode(uint8_t mode) = 0;
  // The tgroup mode is 1.
  virtual bool IsTgroupModeOne() = 0;
  virtual uint8_t GetTgroupFlag6() = 0;
  virtual void SetTgroupFlag6(uint8_t flag) = 0;
  virtual const char* GetTgroupText5() = 0;
  virtual void SetTgroupText5(const char* text) = 0;
  virtual uint32_t GetTgroupValue8() = 0;
  virtual void SetTgroupValue8(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue9() = 0;
  virtual void SetTgroupValue9(uint32_t value) = 0;
  virtual uint8_t GetTgroupFlag7() = 0;
  virtual void SetTgroupFlag7(uint8_t flag) = 0;
  virtual uint8_t GetTgroupFlag8() = 0;
  virtual void SetTgroupFlag8(uint8_t flag) = 0;
  virtual uint8_t GetTgroupFlag9() = 0;
  virtual void SetTgroupFlag9(uint8_t flag) = 0;
  virtual const char* GetTgroupText6() = 0;
  virtual void SetTgroupText6(const char* text) = 0;
  virtual uint64_t GetTgroupLongValue1() = 0;
  virtual void SetTgroupLongValue1(uint64_t value) = 0;
  virtual uint32_t GetTgroupValue10() = 0;
  virtual void SetTgroupValue10(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue11() = 0;
  virtual void SetTgroupValue11(uint32_t value) = 0;
  virtual uint8_t GetTgroupFlag10() = 0;
  virtual void SetTgroupFlag10(uint8_t flag) = 0;
  // 0xFFFFFFFF on a new profile, as is value 13.
  virtual uint32_t GetTgroupValue12() = 0;
  virtual void SetTgroupValue12(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue13() = 0;
  virtual void SetTgroupValue13(uint32_t value) = 0;
  virtual uint8_t GetTgroupFlag11() = 0;
  virtual void SetTgroupFlag11(uint8_t flag) = 0;
  virtual uint32_t GetTgroupValue14() = 0;
  virtual void SetTgroupValue14(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue15() = 0;
  virtual void SetTgroupValue15(uint32_t value) = 0;
  // From here the setter of several pairs comes first.
  virtual void SetTgroupFlag12(uint8_t flag) = 0;
  virtual uint8_t GetTgroupFlag12() = 0;
  virtual void SetTgroupValue16(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue16() = 0;
  virtual void SetTgroupValue17(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue17() = 0;
  virtual uint8_t GetTgroupFlag13() = 0;
  virtual void SetTgroupFlag13(uint8_t flag) = 0;
  virtual uint8_t GetTgroupFlag14() = 0;
  virtual void SetTgroupFlag14(uint8_t flag) = 0;
  // Clears long value 1 when it equals `value` widened to 64 bits.
  virtual void ClearTgroupLongValue1IfEqual(uint32_t value) = 0;
  virtual void ClearTgroupLongValue1() = 0;
  virtual uint8_t GetTgroupFlag15() = 0;
  virtual void SetTgroupFlag15(uint8_t flag) = 0;
  virtual uint8_t GetTgroupFlag16() = 0;
  virtual void SetTgroupFlag16(uint8_t flag) = 0;
  virtual uint64_t GetTgroupLongValue2() = 0;
  virtual void SetTgroupLongValue2(uint64_t value) = 0;
  virtual void SetTgroupValue18(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue18() = 0;
  virtual void SetTgroupValue19(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue19() = 0;
  virtual void SetTgroupValue20(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue20() = 0;
  virtual void SetTgroupValue21(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue21() = 0;
  virtual void SetTgroupValue22(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue22() = 0;
  virtual void SetTgroupValue23(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue23() = 0;
  // 1 on a new profile.
  virtual void SetTgroupValue24(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue24() = 0;
  virtual void SetTgroupValue25(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue25() = 0;
  virtual void SetTgroupValue26(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue26() = 0;
  virtual void SetTgroupValue27(uint32_t value) = 0;
  virtual uint32_t GetTgroupValue27() = 0;
};

#endif  // DATACENTER_DC_GROUPS_H_
