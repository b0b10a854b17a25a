// The operation table of the group profile: 121 operations, no destructor.
#include <type_traits>

#include "DataCenter.h"
#include "tests/support/table_order.h"

namespace {

// Fixes the slot order of the group profile's virtual table, on which compiled callers depend. GP
// turns an operation's name into a row for ITgroupSimpleInfo, and one test passes the rows to
// ExpectTableOrder once the compiler has confirmed that there is no virtual destructor. GP is
// undefined afterwards to keep the short name out of later code in the translation unit.
#define GP(op) DC_SLOT(ITgroupSimpleInfo, op)

// Slots run from GetTgroupID at 0 to GetTgroupValue27 at 120. Getters lead their pairs up to value
// 15, but flag 12, value 16 and value 17 put the setter first, and so do values 18 to 27.
// SetTgroupFlag12 is slot 83 and GetTgroupFlag12 is 84, so making the pairs uniform would exchange
// a reader and a writer.
TEST(TableOrder, ITgroupSimpleInfo) {
  static_assert(!std::has_virtual_destructor<ITgroupSimpleInfo>::value, "no destructor entry");
  // The two clearing operations for long value 1 are at slots 93 and 94, far from its getter and
  // setter at 65 and 66. Grouping them together would shift all the rows in between.
  dctest::ExpectTableOrder<ITgroupSimpleInfo>("ITgroupSimpleInfo", {
      GP(GetTgroupID), GP(SetTgroupID), GP(GetTgroupValue1), GP(SetTgroupValue1), GP(GetTgroupText1),
      GP(SetTgroupText1), GP(GetOwnRole), GP(SetOwnRole), GP(IsOwnRoleMember), GP(ClearPermissionBits),
      GP(SetGlobalPermissionBits), GP(SetBasicPermissionBits), GP(SetRolePermissionBits), GP(CheckPermission),
      GP(CheckPermissions), GP(SetBasicPermission), GP(GetTgroupFlag1), GP(SetTgroupFlag1), GP(GetTgroupValue2),
      GP(SetTgroupValue2), GP(GetTgroupValue3), GP(SetTgroupValue3), GP(GetTgroupText2), GP(SetTgroupText2),
      GP(GetTgroupText3), GP(SetTgroupText3), GP(GetTgroupValue4), GP(SetTgroupValue4), GP(GetTgroupValue5),
      GP(SetTgroupValue5), GP(GetTgroupFlag2), GP(SetTgroupFlag2), GP(GetHistoryGetFlag), GP(SetHistoryGetFlag),
      GP(GetTgroupValue6), GP(SetTgroupValue6), GP(GetTgroupText4), GP(SetTgroupText4), GP(GetTgroupFlag3),
      GP(SetTgroupFlag3), GP(GetTgroupFlag4), GP(SetTgroupFlag4), GP(GetTgroupFlag5), GP(SetTgroupFlag5),
      GP(GetTgroupValue7), GP(SetTgroupValue7), GP(GetTgroupMode), GP(SetTgroupMode), GP(IsTgroupModeOne),
      GP(GetTgroupFlag6), GP(SetTgroupFlag6), GP(GetTgroupText5), GP(SetTgroupText5), GP(GetTgroupValue8),
      GP(SetTgroupValue8), GP(GetTgroupValue9), GP(SetTgroupValue9), GP(GetTgroupFlag7), GP(SetTgroupFlag7),
      GP(GetTgroupFlag8), GP(SetTgroupFlag8), GP(GetTgroupFlag9), GP(SetTgroupFlag9), GP(GetTgroupText6),
      GP(SetTgroupText6), GP(GetTgroupLongValue1), GP(SetTgroupLongValue1), GP(GetTgroupValue10),
      GP(SetTgroupValue10), GP(GetTgroupValue11), GP(SetTgroupValue11), GP(GetTgroupFlag10),
      GP(SetTgroupFlag10), GP(GetTgroupValue12), GP(SetTgroupValue12), GP(GetTgroupValue13),
      GP(SetTgroupValue13), GP(GetTgroupFlag11), GP(SetTgroupFlag11), GP(GetTgroupValue14),
      GP(SetTgroupValue14), GP(GetTgroupValue15), GP(SetTgroupValue15), GP(SetTgroupFlag12),
      GP(GetTgroupFlag12), GP(SetTgroupValue16), GP(GetTgroupValue16), GP(SetTgroupValue17),
      GP(GetTgroupValue17), GP(GetTgroupFlag13), GP(SetTgroupFlag13), GP(GetTgroupFlag14), GP(SetTgroupFlag14),
      GP(ClearTgroupLongValue1IfEqual), GP(ClearTgroupLongValue1), GP(GetTgroupFlag15), GP(SetTgroupFlag15),
      GP(GetTgroupFlag16), GP(SetTgroupFlag16), GP(GetTgroupLongValue2), GP(SetTgroupLongValue2),
      GP(SetTgroupValue18), GP(GetTgroupValue18), GP(SetTgroupValue19), GP(GetTgroupValue19),
      GP(SetTgroupValue20), GP(GetTgroupValue20), GP(SetTgroupValue21), GP(GetTgroupValue21),
      GP(SetTgroupValue22), GP(GetTgroupValue22), GP(SetTgroupValue23), GP(GetTgroupValue23),
      GP(SetTgroupValue24), GP(GetTgroupValue24), GP(SetTgroupValue25), GP(GetTgroupValue25),
      GP(SetTgroupValue26), GP(GetTgroupValue26), GP(SetTgroupValue27), GP(GetTgroupValue27),
  });
}

#undef GP

}  // namespace
