// Operation tables of the participant base profile and the channel user.
#include <type_traits>

#include "DataCenter.h"
#include "tests/support/table_order.h"

namespace {

#define DC_BASE_PROFILE_SLOTS(I)                                                                   \
  DC_SLOT(I, GetUserValue), DC_SLOT(I, SetUserValue), DC_SLOT(I, GetUserID), DC_SLOT(I, SetUserID),   \
      DC_SLOT(I, GetUserAccount), DC_SLOT(I, SetUserAccount), DC_SLOT(I, GetUserNickname),           \
      DC_SLOT(I, SetUserNickname), DC_SLOT(I, GetUserText), DC_SLOT(I, SetUserText),                 \
      DC_SLOT(I, GetUserRole), DC_SLOT(I, SetUserRole), DC_SLOT(I, GetUserFlagA),                    \
      DC_SLOT(I, SetUserFlagA), DC_SLOT(I, GetUserEntryCount), DC_SLOT(I, GetUserEntryKey),          \
      DC_SLOT(I, GetUserEntryText), DC_SLOT(I, AddUserEntry)

TEST(TableOrder, ITgroupUserBasePorfile) {
  static_assert(!std::has_virtual_destructor<ITgroupUserBasePorfile>::value, "no destructor entry");
  dctest::ExpectTableOrder<ITgroupUserBasePorfile>("ITgroupUserBasePorfile",
                                                   {DC_BASE_PROFILE_SLOTS(ITgroupUserBasePorfile)});
}

TEST(TableOrder, ITgroupUser) {
  static_assert(!std::has_virtual_destructor<ITgroupUser>::value, "no destructor entry");
  dctest::ExpectTableOrder<ITgroupUser>("ITgroupUser", {
      DC_BASE_PROFILE_SLOTS(ITgroupUser),
      DC_SLOT(ITgroupUser, SetUserFlagB), DC_SLOT(ITgroupUser, GetUserFlagB),
      DC_SLOT(ITgroupUser, SetUserMark), DC_SLOT(ITgroupUser, GetUserMark),
      DC_SLOT(ITgroupUser, SetUserFlagC), DC_SLOT(ITgroupUser, GetUserFlagC),
      DC_SLOT(ITgroupUser, GetNotifyFlag), DC_SLOT(ITgroupUser, SetNotifyFlag),
  });
}

}  // namespace
