// Operation tables of the participant base profile and the channel user.
#include <type_traits>

#include "DataCenter.h"
#include "tests/support/base_profile_slots.h"
#include "tests/support/table_order.h"

namespace {

// The base profile is checked alone here; the channel user's table below has to open with the same
// entries.
TEST(TableOrder, ITgroupUserBasePorfile) {
  // A virtual destructor here would take table entries of its own, two under the Itanium ABI, and
  // push down the operations that derived records add.
  static_assert(!std::has_virtual_destructor<ITgroupUserBasePorfile>::value, "no destructor entry");
  dctest::ExpectTableOrder<ITgroupUserBasePorfile>("ITgroupUserBasePorfile",
                                                   {DC_BASE_PROFILE_SLOTS(ITgroupUserBasePorfile)});
}

TEST(TableOrder, ITgroupUser) {
  static_assert(!std::has_virtual_destructor<ITgroupUser>::value, "no destructor entry");
  // Flag B, the mark and flag C list their setter first, the notify flag its getter. Evening out
  // that order in the interface would make existing callers reach the wrong operation.
  dctest::ExpectTableOrder<ITgroupUser>("ITgroupUser", {
      DC_BASE_PROFILE_SLOTS(ITgroupUser),
      DC_SLOT(ITgroupUser, SetUserFlagB), DC_SLOT(ITgroupUser, GetUserFlagB),
      DC_SLOT(ITgroupUser, SetUserMark), DC_SLOT(ITgroupUser, GetUserMark),
      DC_SLOT(ITgroupUser, SetUserFlagC), DC_SLOT(ITgroupUser, GetUserFlagC),
      DC_SLOT(ITgroupUser, GetNotifyFlag), DC_SLOT(ITgroupUser, SetNotifyFlag),
  });
}

}  // namespace
