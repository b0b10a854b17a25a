// The eighteen base-profile operations that open the table of every
// participant record, for the table-order tests of the interfaces built on
// ITgroupUserBasePorfile.
#ifndef DATACENTER_TESTS_SUPPORT_BASE_PROFILE_SLOTS_H_
#define DATACENTER_TESTS_SUPPORT_BASE_PROFILE_SLOTS_H_

#include "tests/support/table_order.h"

#define DC_BASE_PROFILE_SLOTS(I)                                                                   \
  DC_SLOT(I, GetUserValue), DC_SLOT(I, SetUserValue), DC_SLOT(I, GetUserID), DC_SLOT(I, SetUserID),   \
      DC_SLOT(I, GetUserAccount), DC_SLOT(I, SetUserAccount), DC_SLOT(I, GetUserNickname),           \
      DC_SLOT(I, SetUserNickname), DC_SLOT(I, GetUserText), DC_SLOT(I, SetUserText),                 \
      DC_SLOT(I, GetUserRole), DC_SLOT(I, SetUserRole), DC_SLOT(I, GetUserFlagA),                    \
      DC_SLOT(I, SetUserFlagA), DC_SLOT(I, GetUserEntryCount), DC_SLOT(I, GetUserEntryKey),          \
      DC_SLOT(I, GetUserEntryText), DC_SLOT(I, AddUserEntry)

#endif  // DATACENTER_TESTS_SUPPORT_BASE_PROFILE_SLOTS_H_
