// CTgroupSimpleInfo: the profile of one teaching group, owned by the data
// center's group-profile store.
#ifndef DATACENTER_GROUPS_TGROUP_SIMPLE_INFO_H_
#define DATACENTER_GROUPS_TGROUP_SIMPLE_INFO_H_

#include <cstdint>

#include "dc/Groups.h"
#include "frame/text.h"
#include "groups/permission_tables.h"

namespace qz {

namespace state {
// Declared ahead because the friend declaration in the class uses a qualified name, which must
// already be known at that point.
class CStateCodec;
}  // namespace state

// Mostly plain storage: a simple setter writes its one field, checks no range and touches no other
// field. The behaviour lies in the role test, the permission calls, which pass on to permissions_,
// the mode test and the two ways to clear long_value1_. A saved state needs two routes to cover a
// profile: VisitFields for the get/set properties and the friend codec for the permission tables.
class CTgroupSimpleInfo final : public ITgroupSimpleInfo {
 public:
  // All starting values come from the initializers at the members. Not all of them are zero:
  // own_role_, value12_, value13_ and value24_ start elsewhere.
  CTgroupSimpleInfo() = default;
  // With copying deleted there is no implicit move either, so a profile stays where it was built
  // and is handed round by pointer or reference.
  CTgroupSimpleInfo(const CTgroupSimpleInfo&) = delete;
  CTgroupSimpleInfo& operator=(const CTgroupSimpleInfo&) = delete;

  uint32_t STDMETHODCALLTYPE GetTgroupID() override { return tgroup_id_; }
  // Overwrites the stored id and nothing else; a profile filed under its old id is not moved by
  // this call.
  void STDMETHODCALLTYPE SetTgroupID(uint32_t tgroupId) override { tgroup_id_ = tgroupId; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue1() override { return value1_; }
  void STDMETHODCALLTYPE SetTgroupValue1(uint32_t value) override { value1_ = value; }
  // The pointer comes straight from text1_, so use it before the next SetTgroupText1 and while the
  // profile lives. The same goes for the other text getters.
  const char* STDMETHODCALLTYPE GetTgroupText1() override { return text1_.c_str(); }
  void STDMETHODCALLTYPE SetTgroupText1(const char* text) override { text1_.Set(text); }
  uint8_t STDMETHODCALLTYPE GetOwnRole() override { return own_role_; }
  // The role is stored as given. Membership is worked out from it on each call of IsOwnRoleMember,
  // so there is no second value to keep in step.
  void STDMETHODCALLTYPE SetOwnRole(uint8_t role) override { own_role_ = role; }
  // Works by exclusion: 5, 6, 8 and 255 are not members and every other value is, so 0 or 7 counts
  // as a member.
  bool STDMETHODCALLTYPE IsOwnRoleMember() override;
  // Empties the global words, the basic words and the role rules together. Afterwards
  // CheckPermission is false for each id, and SetBasicPermission has no effect until
  // SetBasicPermissionBits has supplied words again.
  void STDMETHODCALLTYPE ClearPermissionBits() override;
  // Replaces the whole array, with bit 0 standing for permission 1025. Permission 1060 is bit 35,
  // hence word 1, bit 3, so the words {0, 8} grant just that one.
  void STDMETHODCALLTYPE SetGlobalPermissionBits(const uint32_t* words, uint32_t count) override;
  // Here the bit number is the permission id itself: permission 40 is word 1, bit 8. A null array
  // or a count of 0 keeps the old words, so it cannot be used to empty them; ClearPermissionBits
  // does that, for all tables at once.
  void STDMETHODCALLTYPE SetBasicPermissionBits(const uint32_t* words, uint32_t count) override;
  // Unlike the two setters above, a null array or a count of 0 does take effect: the pair then has
  // an entry with no words. Only the entry of this one role pair is replaced.
  void STDMETHODCALLTYPE SetRolePermissionBits(uint8_t ownRole, uint8_t targetRole, const uint32_t* words, uint32_t count) override;
  // Reads the basic or global words by the range of the id: 1024 is bit 0 of basic word 32, 1025
  // is bit 0 of global word 0. An id past the stored words is false. The role rules and own_role_
  // play no part in the answer.
  bool STDMETHODCALLTYPE CheckPermission(uint32_t permission) override;
  // Takes the ids as variable arguments, which is why it lacks STDMETHODCALLTYPE: a convention
  // where the callee clears the stack cannot serve a variable count. Pass exactly count arguments,
  // each a 32-bit unsigned value, because nothing can check them. With ids 3 and 4 of which only 3
  // is held, all = true gives false and all = false gives true; a count of 0 gives false in both
  // cases.
  bool CheckPermissions(bool all, uint32_t count, ...) override;
  // Changes a single bit in words that are already there and never lengthens the array. With two
  // basic words, bits 0 to 63 can be changed, and a call for 70 does nothing.
  void STDMETHODCALLTYPE SetBasicPermission(uint32_t permission, bool on) override;
  uint8_t STDMETHODCALLTYPE GetTgroupFlag1() override { return flag1_; }
  void STDMETHODCALLTYPE SetTgroupFlag1(uint8_t flag) override { flag1_ = flag; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue2() override { return value2_; }
  void STDMETHODCALLTYPE SetTgroupValue2(uint32_t value) override { value2_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue3() override { return value3_; }
  void STDMETHODCALLTYPE SetTgroupValue3(uint32_t value) override { value3_ = value; }
  const char* STDMETHODCALLTYPE GetTgroupText2() override { return text2_.c_str(); }
  void STDMETHODCALLTYPE SetTgroupText2(const char* text) override { text2_.Set(text); }
  const char* STDMETHODCALLTYPE GetTgroupText3() override { return text3_.c_str(); }
  void STDMETHODCALLTYPE SetTgroupText3(const char* text) override { text3_.Set(text); }
  uint32_t STDMETHODCALLTYPE GetTgroupValue4() override { return value4_; }
  void STDMETHODCALLTYPE SetTgroupValue4(uint32_t value) override { value4_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue5() override { return value5_; }
  void STDMETHODCALLTYPE SetTgroupValue5(uint32_t value) override { value5_ = value; }
  uint8_t STDMETHODCALLTYPE GetTgroupFlag2() override { return flag2_; }
  void STDMETHODCALLTYPE SetTgroupFlag2(uint8_t flag) override { flag2_ = flag; }
  // A plain bool that is false until set; no other method of the profile reads or resets it.
  bool STDMETHODCALLTYPE GetHistoryGetFlag() override { return history_get_flag_; }
  void STDMETHODCALLTYPE SetHistoryGetFlag(bool fetched) override { history_get_flag_ = fetched; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue6() override { return value6_; }
  void STDMETHODCALLTYPE SetTgroupValue6(uint32_t value) override { value6_ = value; }
  const char* STDMETHODCALLTYPE GetTgroupText4() override { return text4_.c_str(); }
  void STDMETHODCALLTYPE SetTgroupText4(const char* text) override { text4_.Set(text); }
  uint8_t STDMETHODCALLTYPE GetTgroupFlag3() override { return flag3_; }
  void STDMETHODCALLTYPE SetTgroupFlag3(uint8_t flag) override { flag3_ = flag; }
  uint8_t STDMETHODCALLTYPE GetTgroupFlag4() override { return flag4_; }
  void STDMETHODCALLTYPE SetTgroupFlag4(uint8_t flag) override { flag4_ = flag; }
  uint8_t STDMETHODCALLTYPE GetTgroupFlag5() override { return flag5_; }
  void STDMETHODCALLTYPE SetTgroupFlag5(uint8_t flag) override { flag5_ = flag; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue7() override { return value7_; }
  void STDMETHODCALLTYPE SetTgroupValue7(uint32_t value) override { value7_ = value; }
  uint8_t STDMETHODCALLTYPE GetTgroupMode() override { return mode_; }
  // Accepts any byte; only the value 1 has a test of its own, in IsTgroupModeOne.
  void STDMETHODCALLTYPE SetTgroupMode(uint8_t mode) override { mode_ = mode; }
  // An exact comparison with 1, so mode 2 is as false as mode 0.
  bool STDMETHODCALLTYPE IsTgroupModeOne() override;
  uint8_t STDMETHODCALLTYPE GetTgroupFlag6() override { return flag6_; }
  void STDMETHODCALLTYPE SetTgroupFlag6(uint8_t flag) override { flag6_ = flag; }
  const char* STDMETHODCALLTYPE GetTgroupText5() override { return text5_.c_str(); }
  void STDMETHODCALLTYPE SetTgroupText5(const char* text) override { text5_.Set(text); }
  uint32_t STDMETHODCALLTYPE GetTgroupValue8() override { return value8_; }
  void STDMETHODCALLTYPE SetTgroupValue8(uint32_t value) override { value8_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue9() override { return value9_; }
  void STDMETHODCALLTYPE SetTgroupValue9(uint32_t value) override { value9_ = value; }
  uint8_t STDMETHODCALLTYPE GetTgroupFlag7() override { return flag7_; }
  void STDMETHODCALLTYPE SetTgroupFlag7(uint8_t flag) override { flag7_ = flag; }
  uint8_t STDMETHODCALLTYPE GetTgroupFlag8() override { return flag8_; }
  void STDMETHODCALLTYPE SetTgroupFlag8(uint8_t flag) override { flag8_ = flag; }
  uint8_t STDMETHODCALLTYPE GetTgroupFlag9() override { return flag9_; }
  void STDMETHODCALLTYPE SetTgroupFlag9(uint8_t flag) override { flag9_ = flag; }
  const char* STDMETHODCALLTYPE GetTgroupText6() override { return text6_.c_str(); }
  void STDMETHODCALLTYPE SetTgroupText6(const char* text) override { text6_.Set(text); }
  // A full 64-bit value, with 0 as its cleared state; see the two clearing methods further down.
  uint64_t STDMETHODCALLTYPE GetTgroupLongValue1() override { return long_value1_; }
  void STDMETHODCALLTYPE SetTgroupLongValue1(uint64_t value) override { long_value1_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue10() override { return value10_; }
  void STDMETHODCALLTYPE SetTgroupValue10(uint32_t value) override { value10_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue11() override { return value11_; }
  void STDMETHODCALLTYPE SetTgroupValue11(uint32_t value) override { value11_ = value; }
  uint8_t STDMETHODCALLTYPE GetTgroupFlag10() override { return flag10_; }
  void STDMETHODCALLTYPE SetTgroupFlag10(uint8_t flag) override { flag10_ = flag; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue12() override { return value12_; }
  void STDMETHODCALLTYPE SetTgroupValue12(uint32_t value) override { value12_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue13() override { return value13_; }
  void STDMETHODCALLTYPE SetTgroupValue13(uint32_t value) override { value13_ = value; }
  uint8_t STDMETHODCALLTYPE GetTgroupFlag11() override { return flag11_; }
  void STDMETHODCALLTYPE SetTgroupFlag11(uint8_t flag) override { flag11_ = flag; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue14() override { return value14_; }
  void STDMETHODCALLTYPE SetTgroupValue14(uint32_t value) override { value14_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue15() override { return value15_; }
  void STDMETHODCALLTYPE SetTgroupValue15(uint32_t value) override { value15_ = value; }
  // From here on some pairs declare the setter first. The order of overrides in this class does
  // not matter to callers, since the virtual slots follow the order in ITgroupSimpleInfo.
  void STDMETHODCALLTYPE SetTgroupFlag12(uint8_t flag) override { flag12_ = flag; }
  uint8_t STDMETHODCALLTYPE GetTgroupFlag12() override { return flag12_; }
  void STDMETHODCALLTYPE SetTgroupValue16(uint32_t value) override { value16_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue16() override { return value16_; }
  void STDMETHODCALLTYPE SetTgroupValue17(uint32_t value) override { value17_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue17() override { return value17_; }
  uint8_t STDMETHODCALLTYPE GetTgroupFlag13() override { return flag13_; }
  void STDMETHODCALLTYPE SetTgroupFlag13(uint8_t flag) override { flag13_ = flag; }
  uint8_t STDMETHODCALLTYPE GetTgroupFlag14() override { return flag14_; }
  void STDMETHODCALLTYPE SetTgroupFlag14(uint8_t flag) override { flag14_ = flag; }
  // Clears only on a match, so a value that has changed in the meantime survives. The 32-bit
  // argument is widened before comparing: a stored 0x100000005 does not match 5 and stays,
  // although its low half is equal.
  void STDMETHODCALLTYPE ClearTgroupLongValue1IfEqual(uint32_t value) override;
  // Sets the value back to 0 whatever it holds.
  void STDMETHODCALLTYPE ClearTgroupLongValue1() override;
  uint8_t STDMETHODCALLTYPE GetTgroupFlag15() override { return flag15_; }
  void STDMETHODCALLTYPE SetTgroupFlag15(uint8_t flag) override { flag15_ = flag; }
  uint8_t STDMETHODCALLTYPE GetTgroupFlag16() override { return flag16_; }
  void STDMETHODCALLTYPE SetTgroupFlag16(uint8_t flag) override { flag16_ = flag; }
  uint64_t STDMETHODCALLTYPE GetTgroupLongValue2() override { return long_value2_; }
  // Has no clearing methods like those of the first long value; writing 0 is the way to reset it.
  void STDMETHODCALLTYPE SetTgroupLongValue2(uint64_t value) override { long_value2_ = value; }
  void STDMETHODCALLTYPE SetTgroupValue18(uint32_t value) override { value18_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue18() override { return value18_; }
  void STDMETHODCALLTYPE SetTgroupValue19(uint32_t value) override { value19_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue19() override { return value19_; }
  void STDMETHODCALLTYPE SetTgroupValue20(uint32_t value) override { value20_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue20() override { return value20_; }
  void STDMETHODCALLTYPE SetTgroupValue21(uint32_t value) override { value21_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue21() override { return value21_; }
  void STDMETHODCALLTYPE SetTgroupValue22(uint32_t value) override { value22_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue22() override { return value22_; }
  void STDMETHODCALLTYPE SetTgroupValue23(uint32_t value) override { value23_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue23() override { return value23_; }
  // The field behind this pair starts at 1, unlike its neighbours, so a profile that was never
  // told a value reads 1.
  void STDMETHODCALLTYPE SetTgroupValue24(uint32_t value) override { value24_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue24() override { return value24_; }
  void STDMETHODCALLTYPE SetTgroupValue25(uint32_t value) override { value25_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue25() override { return value25_; }
  void STDMETHODCALLTYPE SetTgroupValue26(uint32_t value) override { value26_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue26() override { return value26_; }
  void STDMETHODCALLTYPE SetTgroupValue27(uint32_t value) override { value27_ = value; }
  uint32_t STDMETHODCALLTYPE GetTgroupValue27() override { return value27_; }

  // The store destroys profiles directly; the interface has no destructor.
  template <class V>
  static void VisitFields(V&& v) {
    // Each call gives v a name, a getter and a setter, and v sees the properties in the order
    // written here. The member pointers are those of the interface, so the visitor brings the
    // profile to apply them to. It must cope with uint32_t, uint8_t, bool, uint64_t and const
    // char* accessors, which calls for a generic callable or a set of overloads.
    v("TgroupID", &ITgroupSimpleInfo::GetTgroupID, &ITgroupSimpleInfo::SetTgroupID);
    v("TgroupValue1", &ITgroupSimpleInfo::GetTgroupValue1, &ITgroupSimpleInfo::SetTgroupValue1);
    v("TgroupText1", &ITgroupSimpleInfo::GetTgroupText1, &ITgroupSimpleInfo::SetTgroupText1);
    // The raw role is passed on; IsOwnRoleMember is derived from it and so has no entry of its
    // own.
    v("OwnRole", &ITgroupSimpleInfo::GetOwnRole, &ITgroupSimpleInfo::SetOwnRole);
    v("TgroupFlag1", &ITgroupSimpleInfo::GetTgroupFlag1, &ITgroupSimpleInfo::SetTgroupFlag1);
    v("TgroupValue2", &ITgroupSimpleInfo::GetTgroupValue2, &ITgroupSimpleInfo::SetTgroupValue2);
    v("TgroupValue3", &ITgroupSimpleInfo::GetTgroupValue3, &ITgroupSimpleInfo::SetTgroupValue3);
    v("TgroupText2", &ITgroupSimpleInfo::GetTgroupText2, &ITgroupSimpleInfo::SetTgroupText2);
    v("TgroupText3", &ITgroupSimpleInfo::GetTgroupText3, &ITgroupSimpleInfo::SetTgroupText3);
    v("TgroupValue4", &ITgroupSimpleInfo::GetTgroupValue4, &ITgroupSimpleInfo::SetTgroupValue4);
    v("TgroupValue5", &ITgroupSimpleInfo::GetTgroupValue5, &ITgroupSimpleInfo::SetTgroupValue5);
    v("TgroupFlag2", &ITgroupSimpleInfo::GetTgroupFlag2, &ITgroupSimpleInfo::SetTgroupFlag2);
    // The one bool among the properties, distinct from the uint8_t flags when v picks an overload
    // by type.
    v("HistoryGetFlag", &ITgroupSimpleInfo::GetHistoryGetFlag, &ITgroupSimpleInfo::SetHistoryGetFlag);
    v("TgroupValue6", &ITgroupSimpleInfo::GetTgroupValue6, &ITgroupSimpleInfo::SetTgroupValue6);
    v("TgroupText4", &ITgroupSimpleInfo::GetTgroupText4, &ITgroupSimpleInfo::SetTgroupText4);
    v("TgroupFlag3", &ITgroupSimpleInfo::GetTgroupFlag3, &ITgroupSimpleInfo::SetTgroupFlag3);
    v("TgroupFlag4", &ITgroupSimpleInfo::GetTgroupFlag4, &ITgroupSimpleInfo::SetTgroupFlag4);
    v("TgroupFlag5", &ITgroupSimpleInfo::GetTgroupFlag5, &ITgroupSimpleInfo::SetTgroupFlag5);
    v("TgroupValue7", &ITgroupSimpleInfo::GetTgroupValue7, &ITgroupSimpleInfo::SetTgroupValue7);
    v("TgroupMode", &ITgroupSimpleInfo::GetTgroupMode, &ITgroupSimpleInfo::SetTgroupMode);
    v("TgroupFlag6", &ITgroupSimpleInfo::GetTgroupFlag6, &ITgroupSimpleInfo::SetTgroupFlag6);
    v("TgroupText5", &ITgroupSimpleInfo::GetTgroupText5, &ITgroupSimpleInfo::SetTgroupText5);
    v("TgroupValue8", &ITgroupSimpleInfo::GetTgroupValue8, &ITgroupSimpleInfo::SetTgroupValue8);
    v("TgroupValue9", &ITgroupSimpleInfo::GetTgroupValue9, &ITgroupSimpleInfo::SetTgroupValue9);
    v("TgroupFlag7", &ITgroupSimpleInfo::GetTgroupFlag7, &ITgroupSimpleInfo::SetTgroupFlag7);
    v("TgroupFlag8", &ITgroupSimpleInfo::GetTgroupFlag8, &ITgroupSimpleInfo::SetTgroupFlag8);
    v("TgroupFlag9", &ITgroupSimpleInfo::GetTgroupFlag9, &ITgroupSimpleInfo::SetTgroupFlag9);
    v("TgroupText6", &ITgroupSimpleInfo::GetTgroupText6, &ITgroupSimpleInfo::SetTgroupText6);
    // Needs all 64 bits: a visitor that narrowed it to 32 would change which values
    // ClearTgroupLongValue1IfEqual matches.
    v("TgroupLongValue1", &ITgroupSimpleInfo::GetTgroupLongValue1, &ITgroupSimpleInfo::SetTgroupLongValue1);
    v("TgroupValue10", &ITgroupSimpleInfo::GetTgroupValue10, &ITgroupSimpleInfo::SetTgroupValue10);
    v("TgroupValue11", &ITgroupSimpleInfo::GetTgroupValue11, &ITgroupSimpleInfo::SetTgroupValue11);
    v("TgroupFlag10", &ITgroupSimpleInfo::GetTgroupFlag10, &ITgroupSimpleInfo::SetTgroupFlag10);
    v("TgroupValue12", &ITgroupSimpleInfo::GetTgroupValue12, &ITgroupSimpleInfo::SetTgroupValue12);
    v("TgroupValue13", &ITgroupSimpleInfo::GetTgroupValue13, &ITgroupSimpleInfo::SetTgroupValue13);
    v("TgroupFlag11", &ITgroupSimpleInfo::GetTgroupFlag11, &ITgroupSimpleInfo::SetTgroupFlag11);
    v("TgroupValue14", &ITgroupSimpleInfo::GetTgroupValue14, &ITgroupSimpleInfo::SetTgroupValue14);
    v("TgroupValue15", &ITgroupSimpleInfo::GetTgroupValue15, &ITgroupSimpleInfo::SetTgroupValue15);
    // The getter comes before the setter here as well, although the class declares this pair the
    // other way round; v relies on the position of its arguments.
    v("TgroupFlag12", &ITgroupSimpleInfo::GetTgroupFlag12, &ITgroupSimpleInfo::SetTgroupFlag12);
    v("TgroupValue16", &ITgroupSimpleInfo::GetTgroupValue16, &ITgroupSimpleInfo::SetTgroupValue16);
    v("TgroupValue17", &ITgroupSimpleInfo::GetTgroupValue17, &ITgroupSimpleInfo::SetTgroupValue17);
    v("TgroupFlag13", &ITgroupSimpleInfo::GetTgroupFlag13, &ITgroupSimpleInfo::SetTgroupFlag13);
    v("TgroupFlag14", &ITgroupSimpleInfo::GetTgroupFlag14, &ITgroupSimpleInfo::SetTgroupFlag14);
    v("TgroupFlag15", &ITgroupSimpleInfo::GetTgroupFlag15, &ITgroupSimpleInfo::SetTgroupFlag15);
    v("TgroupFlag16", &ITgroupSimpleInfo::GetTgroupFlag16, &ITgroupSimpleInfo::SetTgroupFlag16);
    v("TgroupLongValue2", &ITgroupSimpleInfo::GetTgroupLongValue2, &ITgroupSimpleInfo::SetTgroupLongValue2);
    v("TgroupValue18", &ITgroupSimpleInfo::GetTgroupValue18, &ITgroupSimpleInfo::SetTgroupValue18);
    v("TgroupValue19", &ITgroupSimpleInfo::GetTgroupValue19, &ITgroupSimpleInfo::SetTgroupValue19);
    v("TgroupValue20", &ITgroupSimpleInfo::GetTgroupValue20, &ITgroupSimpleInfo::SetTgroupValue20);
    v("TgroupValue21", &ITgroupSimpleInfo::GetTgroupValue21, &ITgroupSimpleInfo::SetTgroupValue21);
    v("TgroupValue22", &ITgroupSimpleInfo::GetTgroupValue22, &ITgroupSimpleInfo::SetTgroupValue22);
    v("TgroupValue23", &ITgroupSimpleInfo::GetTgroupValue23, &ITgroupSimpleInfo::SetTgroupValue23);
    v("TgroupValue24", &ITgroupSimpleInfo::GetTgroupValue24, &ITgroupSimpleInfo::SetTgroupValue24);
    v("TgroupValue25", &ITgroupSimpleInfo::GetTgroupValue25, &ITgroupSimpleInfo::SetTgroupValue25);
    v("TgroupValue26", &ITgroupSimpleInfo::GetTgroupValue26, &ITgroupSimpleInfo::SetTgroupValue26);
    // The list covers every get/set pair of the class. A new pair needs a line here too, or
    // visitors will not see it. The permission words are absent because the interface can set and
    // test them but has no getter for them.
    v("TgroupValue27", &ITgroupSimpleInfo::GetTgroupValue27, &ITgroupSimpleInfo::SetTgroupValue27);
  }

  // Virtual in this class only, so destroy a profile through CTgroupSimpleInfo and not through an
  // interface pointer; this destructor is what releases the texts and the permission tables.
  virtual ~CTgroupSimpleInfo() = default;

 private:
  // Access is needed since permissions_ has no accessor that returns the tables and VisitFields
  // leaves them out.
  friend class state::CStateCodec;  // a saved state reads and refills the permission tables

  // The members do not follow the numbering of the accessors. No initializer reads another member,
  // so none depends on this order.
  uint32_t tgroup_id_ = 0;
  uint32_t value1_ = 0;
  CText text1_;
  // 5 is not a member role: a profile is no member's until the host says.
  uint8_t own_role_ = 5;
  // Starts with all tables empty, so each permission check is false until words have been set.
  CPermissionTables permissions_;
  uint8_t flag1_ = 0;
  uint32_t value2_ = 0;
  CText text4_;
  uint32_t value3_ = 0;
  CText text2_;
  CText text3_;
  uint32_t value5_ = 0;
  uint8_t flag2_ = 0;
  uint32_t value4_ = 0;
  uint32_t value6_ = 0;
  uint8_t flag3_ = 0;
  uint8_t flag5_ = 0;
  uint8_t flag4_ = 0;
  uint32_t value7_ = 0;
  // Starts at 0, so IsTgroupModeOne is false for a new profile.
  uint8_t mode_ = 0;
  uint8_t flag6_ = 0;
  CText text5_;
  uint32_t value8_ = 0;
  bool history_get_flag_ = false;
  uint32_t value9_ = 0;
  uint8_t flag7_ = 0;
  uint8_t flag8_ = 0;
  uint8_t flag9_ = 0;
  uint32_t value10_ = 0;
  uint32_t value11_ = 0;
  uint8_t flag10_ = 0;
  // This and the next field start with all bits set, 4294967295, and not at 0. Code that takes 0
  // for the untouched state would misread them.
  uint32_t value12_ = 0xFFFFFFFFu;
  uint32_t value13_ = 0xFFFFFFFFu;
  uint8_t flag11_ = 0;
  uint32_t value14_ = 0;
  uint32_t value15_ = 0;
  uint8_t flag12_ = 0;
  uint32_t value16_ = 0;
  uint32_t value17_ = 0;
  CText text6_;
  // Zero is both the starting value and what the two clearing methods leave, so a new profile and
  // a cleared one look alike here.
  uint64_t long_value1_ = 0;
  uint8_t flag13_ = 0;
  uint8_t flag14_ = 0;
  uint8_t flag15_ = 0;
  uint8_t flag16_ = 0;
  uint64_t long_value2_ = 0;
  uint32_t value18_ = 0;
  uint32_t value19_ = 0;
  uint32_t value20_ = 0;
  uint32_t value21_ = 0;
  uint32_t value22_ = 0;
  uint32_t value23_ = 0;
  // The only numbered value that starts at 1; a reset that zeroed all fields would not give back
  // the state of a new profile.
  uint32_t value24_ = 1;
  uint32_t value25_ = 0;
  uint32_t value26_ = 0;
  uint32_t value27_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_GROUPS_TGROUP_SIMPLE_INFO_H_
