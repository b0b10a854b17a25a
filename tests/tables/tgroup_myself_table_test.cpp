// The operation table of the signed-in user's own record in a channel: the
// channel user's table, then its own operations and the destructor.
#include <type_traits>

#include "DataCenter.h"
#include "tests/support/table_order.h"

namespace {

// Names inherited operations through ITgroupMyself too; undefined again after the test.
#define MY(op) DC_SLOT(ITgroupMyself, op)

TEST(TableOrder, ITgroupMyself) {
  // A true virtual destructor would fill two entries under that ABI, 41 and 42, where this table
  // has one.
  static_assert(!std::has_virtual_destructor<ITgroupMyself>::value, "the destructor entry is one placeholder, not an Itanium pair");
  // Forty-one operations, then the destructor at 41. The base profile is written out as the first
  // eighteen, the channel user's eight take 18 to 25, and IsMember opens the record's own at 26. A
  // change to either inherited part has to be repeated here.
  dctest::ExpectTableOrder<ITgroupMyself>("ITgroupMyself", {
      MY(GetUserValue), MY(SetUserValue), MY(GetUserID), MY(SetUserID), MY(GetUserAccount), MY(SetUserAccount),
      MY(GetUserNickname), MY(SetUserNickname), MY(GetUserText), MY(SetUserText), MY(GetUserRole),
      MY(SetUserRole), MY(GetUserFlagA), MY(SetUserFlagA), MY(GetUserEntryCount), MY(GetUserEntryKey),
      MY(GetUserEntryText), MY(AddUserEntry),
      MY(SetUserFlagB), MY(GetUserFlagB), MY(SetUserMark), MY(GetUserMark), MY(SetUserFlagC), MY(GetUserFlagC),
      MY(GetNotifyFlag), MY(SetNotifyFlag),
      MY(IsMember),
      MY(SetMyselfValueA), MY(GetMyselfValueA), MY(SetMyselfValueB), MY(GetMyselfValueB),
      MY(SetMyselfFlagA), MY(GetMyselfFlagA), MY(SetMyselfFlagB), MY(GetMyselfFlagB),
      MY(SetMyselfValueC), MY(GetMyselfValueC), MY(SetMyselfValueD), MY(GetMyselfValueD),
      MY(SetMyselfValueE), MY(GetMyselfValueE),
      DC_SLOT_DESTRUCTOR(ITgroupMyself, ITgroupMyself),
  });
}

#undef MY

}  // namespace
