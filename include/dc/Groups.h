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
  virtual uint32_t STDMETHODCALLTYPE GetTgroupID() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupID(uint32_t tgroupId) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue1() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue1(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetTgroupText1() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupText1(const char* text) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetOwnRole() = 0;
  virtual void STDMETHODCALLTYPE SetOwnRole(uint8_t role) = 0;
  // False for roles 5, 6, 8 and 255; true for every other role.
  virtual bool STDMETHODCALLTYPE IsOwnRoleMember() = 0;
  // Empties the global and basic words and every role rule.
  virtual void STDMETHODCALLTYPE ClearPermissionBits() = 0;
  // Replaces the words with `count` words of the array; a null array or a
  // count of 0 leaves them unchanged.
  virtual void STDMETHODCALLTYPE SetGlobalPermissionBits(const uint32_t* words, uint32_t count) = 0;
  virtual void STDMETHODCALLTYPE SetBasicPermissionBits(const uint32_t* words, uint32_t count) = 0;
  // Creates the pair's entry if needed and replaces its words with `count`
  // words of the array (none for a null array). Nothing reads them back.
  virtual void STDMETHODCALLTYPE SetRolePermissionBits(uint8_t ownRole, uint8_t targetRole, const uint32_t* words, uint32_t count) = 0;
  // Ids below 1025 test bit id of the basic words, others bit id - 1025 of
  // the global words; a word past the end reads 0.
  virtual bool STDMETHODCALLTYPE CheckPermission(uint32_t permission) = 0;
  // Reads exactly `count` further uint32_t permission ids. all = true: every
  // bit set; all = false: some bit set. False when count is 0.
  virtual bool CheckPermissions(bool all, uint32_t count, ...) = 0;
  // Sets or clears bit `permission` of the basic words when the word holding
  // it exists; the words never grow.
  virtual void STDMETHODCALLTYPE SetBasicPermission(uint32_t permission, bool on) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag1() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag1(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue2() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue2(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue3() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue3(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetTgroupText2() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupText2(const char* text) = 0;
  virtual const char* STDMETHODCALLTYPE GetTgroupText3() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupText3(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue4() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue4(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue5() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue5(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag2() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag2(uint8_t flag) = 0;
  // The data center's ResetAllHistoryGetFlag clears this on every profile.
  virtual bool STDMETHODCALLTYPE GetHistoryGetFlag() = 0;
  virtual void STDMETHODCALLTYPE SetHistoryGetFlag(bool fetched) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue6() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue6(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetTgroupText4() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupText4(const char* text) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag3() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag3(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag4() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag4(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag5() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag5(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue7() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue7(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupMode() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupMode(uint8_t mode) = 0;
  // The tgroup mode is 1.
  virtual bool STDMETHODCALLTYPE IsTgroupModeOne() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag6() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag6(uint8_t flag) = 0;
  virtual const char* STDMETHODCALLTYPE GetTgroupText5() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupText5(const char* text) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue8() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue8(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue9() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue9(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag7() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag7(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag8() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag8(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag9() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag9(uint8_t flag) = 0;
  virtual const char* STDMETHODCALLTYPE GetTgroupText6() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupText6(const char* text) = 0;
  virtual uint64_t STDMETHODCALLTYPE GetTgroupLongValue1() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupLongValue1(uint64_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue10() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue10(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue11() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue11(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag10() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag10(uint8_t flag) = 0;
  // 0xFFFFFFFF on a new profile, as is value 13.
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue12() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue12(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue13() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue13(uint32_t value) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag11() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag11(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue14() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue14(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue15() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue15(uint32_t value) = 0;
  // From here the setter of several pairs comes first.
  virtual void STDMETHODCALLTYPE SetTgroupFlag12(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag12() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue16(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue16() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue17(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue17() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag13() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag13(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag14() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag14(uint8_t flag) = 0;
  // Clears long value 1 when it equals `value` widened to 64 bits.
  virtual void STDMETHODCALLTYPE ClearTgroupLongValue1IfEqual(uint32_t value) = 0;
  virtual void STDMETHODCALLTYPE ClearTgroupLongValue1() = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag15() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag15(uint8_t flag) = 0;
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag16() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag16(uint8_t flag) = 0;
  virtual uint64_t STDMETHODCALLTYPE GetTgroupLongValue2() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupLongValue2(uint64_t value) = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue18(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue18() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue19(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue19() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue20(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue20() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue21(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue21() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue22(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue22() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue23(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue23() = 0;
  // 1 on a new profile.
  virtual void STDMETHODCALLTYPE SetTgroupValue24(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue24() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue25(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue25() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue26(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue26() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue27(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue27() = 0;
};

#endif  // DATACENTER_DC_GROUPS_H_
