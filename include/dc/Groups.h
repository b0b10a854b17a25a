/// @file
/// The profile of a teaching group (tgroup) with its permission words.
#ifndef DATACENTER_DC_GROUPS_H_
#define DATACENTER_DC_GROUPS_H_

#include <stdint.h>

#include "dc/Fwd.h"

/// What the client knows of one teaching group.
///
/// The data center creates one profile per tgroup id (AddTgroupSimpleInfo,
/// GetTgroupSimpleInfo with create, and AddRecentTgroup, which makes sure
/// the tgroup has one), owns it and destroys it (RemoveTgroupSimpleInfo,
/// RemoveAllTgroupSimpleInfo, ClearAllData); a pointer stays valid until
/// then. The host never deletes one, so the table has no destructor entry.
///
/// Apart from the tgroup id and the history-fetched flag, which the data
/// center writes, the profile stores what the host puts in: the numbered
/// values, flags and texts mean what the host makes them mean, and no
/// operation of the component reads or writes them. Besides those it keeps
/// a small permission model: the signed-in user's role in the group and
/// three permission tables. Bit i of a word array lies in word i / 32 at
/// bit i mod 32 from the least significant bit, and a word past the end
/// reads 0; ids 0 to 1024 are basic permissions (bit id of the basic
/// words), ids from 1025 up global permissions (bit id - 1025 of the global
/// words).
///
/// Texts returned are the profile's own characters, never null, valid until
/// that text is set again or the profile goes; text setters copy, ignore a
/// null pointer and keep the old text when memory for the copy runs out.
/// Every value not documented otherwise starts at 0 or "". The profile
/// writes no trace line.
struct ITgroupSimpleInfo {
  /// @name Tgroup id
  /// The id the data center files the profile under, written when it
  /// creates the profile. Setting another changes what the profile reports,
  /// not where it is filed.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetTgroupID() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupID(uint32_t tgroupId) = 0;
  ///@}
  /// @name Value 1 and text 1
  /// Host fields, stored unchanged; 0 or "" on a new profile.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue1() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue1(uint32_t value) = 0;
  virtual const char* STDMETHODCALLTYPE GetTgroupText1() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupText1(const char* text) = 0;
  ///@}
  /// @name Own role
  /// The signed-in user's participant role in the group, written by the
  /// host. 5 on a new profile, which is not a member role, so a profile
  /// counts as no member's until the host sets a role.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetOwnRole() = 0;
  virtual void STDMETHODCALLTYPE SetOwnRole(uint8_t role) = 0;
  ///@}
  /// False for roles 5, 6, 8 and 255; true for every other role. Unlike a
  /// channel's member test, which also excludes every role from 8 up, roles
  /// 9 to 254 count as members here.
  virtual bool STDMETHODCALLTYPE IsOwnRoleMember() = 0;
  /// Empties the global and basic words and every role rule.
  virtual void STDMETHODCALLTYPE ClearPermissionBits() = 0;
  /// Replaces the global words with the `count` words at `words`. A null
  /// array or a count of 0 leaves them unchanged, as does a copy for which
  /// memory runs out.
  virtual void STDMETHODCALLTYPE SetGlobalPermissionBits(const uint32_t* words, uint32_t count) = 0;
  /// As SetGlobalPermissionBits, for the basic words.
  virtual void STDMETHODCALLTYPE SetBasicPermissionBits(const uint32_t* words, uint32_t count) = 0;
  /// Creates the entry of the pair (own role, target role) if needed and
  /// replaces its words with the `count` words at `words` (none for a null
  /// array). When memory runs out the old words stay. No operation of the
  /// profile reads the rules back.
  virtual void STDMETHODCALLTYPE SetRolePermissionBits(uint8_t ownRole, uint8_t targetRole, const uint32_t* words, uint32_t count) = 0;
  /// Ids below 1025 test bit id of the basic words, others bit id - 1025 of
  /// the global words; a word past the end reads 0.
  virtual bool STDMETHODCALLTYPE CheckPermission(uint32_t permission) = 0;
  /// Reads exactly `count` further uint32_t permission ids and tests each as
  /// CheckPermission does, in argument order, stopping as soon as the
  /// answer is known. `all` true: whether every bit is set; `all` false:
  /// whether some bit is set. False when count is 0. The one variadic
  /// operation, and so the one that uses the caller-pops __cdecl convention
  /// on 32-bit x86 rather than STDMETHODCALLTYPE.
  virtual bool CheckPermissions(bool all, uint32_t count, ...) = 0;
  /// Sets or clears bit `permission` of the basic words when the word
  /// holding it exists; the words never grow. The bit is addressed directly
  /// for every id, so an id from 1025 up changes a basic bit that no check
  /// reads, never a global one.
  virtual void STDMETHODCALLTYPE SetBasicPermission(uint32_t permission, bool on) = 0;
  /// @name Flags 1 and 2, values 2 to 5, texts 2 and 3
  /// Host fields, stored unchanged; 0 or "" on a new profile.
  ///@{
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
  ///@}
  /// @name History-fetched flag
  /// False on a new profile; the host sets it. The data center's
  /// ResetAllHistoryGetFlag clears it on every profile, as on every friend,
  /// stranger and colleague.
  ///@{
  virtual bool STDMETHODCALLTYPE GetHistoryGetFlag() = 0;
  virtual void STDMETHODCALLTYPE SetHistoryGetFlag(bool fetched) = 0;
  ///@}
  /// @name Values 6 and 7, text 4, flags 3 to 5
  /// Host fields, stored unchanged; 0 or "" on a new profile.
  ///@{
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
  ///@}
  /// @name Tgroup mode
  /// A host value, 0 on a new profile, stored unchanged (any byte).
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetTgroupMode() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupMode(uint8_t mode) = 0;
  ///@}
  /// True exactly when the tgroup mode is 1.
  virtual bool STDMETHODCALLTYPE IsTgroupModeOne() = 0;
  /// @name Flags 6 to 10, values 8 to 11, texts 5 and 6, long value 1
  /// Host fields, stored unchanged; 0 or "" on a new profile. Long value 1
  /// is also cleared by ClearTgroupLongValue1IfEqual and
  /// ClearTgroupLongValue1.
  ///@{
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
  ///@}
  /// @name Values 12 and 13
  /// Host values that start at 0xFFFFFFFF on a new profile; stored only.
  ///@{
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue12() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue12(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue13() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue13(uint32_t value) = 0;
  ///@}
  /// @name Flags 11 to 14, values 14 to 17
  /// Host fields, stored unchanged; 0 on a new profile.
  ///@{
  virtual uint8_t STDMETHODCALLTYPE GetTgroupFlag11() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupFlag11(uint8_t flag) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue14() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue14(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue15() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue15(uint32_t value) = 0;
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
  ///@}
  /// Sets long value 1 to 0 when it equals `value` widened to 64 bits (high
  /// half 0); a stored value with a non-zero high half is never cleared.
  virtual void STDMETHODCALLTYPE ClearTgroupLongValue1IfEqual(uint32_t value) = 0;
  /// Sets long value 1 to 0.
  virtual void STDMETHODCALLTYPE ClearTgroupLongValue1() = 0;
  /// @name Flags 15 and 16, long value 2, values 18 to 23
  /// Host fields, stored unchanged; 0 on a new profile.
  ///@{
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
  ///@}
  /// @name Value 24
  /// A host value that starts at 1 on a new profile; stored only.
  ///@{
  virtual void STDMETHODCALLTYPE SetTgroupValue24(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue24() = 0;
  ///@}
  /// @name Values 25 to 27
  /// Host values, stored unchanged; 0 on a new profile.
  ///@{
  virtual void STDMETHODCALLTYPE SetTgroupValue25(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue25() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue26(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue26() = 0;
  virtual void STDMETHODCALLTYPE SetTgroupValue27(uint32_t value) = 0;
  virtual uint32_t STDMETHODCALLTYPE GetTgroupValue27() = 0;
  ///@}
};

#endif  // DATACENTER_DC_GROUPS_H_
