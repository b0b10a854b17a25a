// Operation tables of the role records: the base profile, then each record's
// own operations, with the destructor entry only where the table has one.
#include <type_traits>

#include "DataCenter.h"
#include "tests/support/base_profile_slots.h"
#include "tests/support/table_order.h"

namespace {

// Records whose table is the base profile and nothing else; the implementing
// class adds its destructor after it.
template <typename I>
void ExpectBaseOnly(const char* name) {
  // Checked for each type the template is used with, so a record that gains a virtual destructor
  // stops the build before its table is compared at run time.
  static_assert(!std::has_virtual_destructor<I>::value, "no destructor entry");
  dctest::ExpectTableOrder<I>(name, {DC_BASE_PROFILE_SLOTS(I)});
}

TEST(TableOrder, RoleRecordsWithoutOwnOperations) {
  // Each record is given twice, as a type and as text. Nothing ties the two together, so a renamed
  // record needs both changed.
  ExpectBaseOnly<ITgroupDSUser>("ITgroupDSUser");
  ExpectBaseOnly<ITgroupVFileUser>("ITgroupVFileUser");
  ExpectBaseOnly<ITgroupVRUser>("ITgroupVRUser");
  ExpectBaseOnly<ITgroupMPUser>("ITgroupMPUser");
  ExpectBaseOnly<ITgroupACUser>("ITgroupACUser");
  ExpectBaseOnly<ITgroupInvitedMicUser>("ITgroupInvitedMicUser");
  ExpectBaseOnly<ITgroupInvitedVideoUser>("ITgroupInvitedVideoUser");
}

TEST(TableOrder, ITgroupLSUser) {
  static_assert(!std::has_virtual_destructor<ITgroupLSUser>::value, "no destructor entry");
  // Six own operations follow the base profile: value A, value B, then the text.
  dctest::ExpectTableOrder<ITgroupLSUser>("ITgroupLSUser", {
      DC_BASE_PROFILE_SLOTS(ITgroupLSUser),
      DC_SLOT(ITgroupLSUser, GetLSValueA), DC_SLOT(ITgroupLSUser, SetLSValueA),
      DC_SLOT(ITgroupLSUser, GetLSValueB), DC_SLOT(ITgroupLSUser, SetLSValueB),
      DC_SLOT(ITgroupLSUser, GetLSText), DC_SLOT(ITgroupLSUser, SetLSText),
  });
}

TEST(TableOrder, ITgroupPptUser) {
  static_assert(!std::has_virtual_destructor<ITgroupPptUser>::value, "no destructor entry");
  // The text pair comes before the number pair, whereas ITgroupLSUser puts its values ahead of its
  // text.
  dctest::ExpectTableOrder<ITgroupPptUser>("ITgroupPptUser", {
      DC_BASE_PROFILE_SLOTS(ITgroupPptUser),
      DC_SLOT(ITgroupPptUser, GetPptText), DC_SLOT(ITgroupPptUser, SetPptText),
      DC_SLOT(ITgroupPptUser, GetPptNumber), DC_SLOT(ITgroupPptUser, SetPptNumber),
  });
}

TEST(TableOrder, ITgroupWBUser) {
  static_assert(!std::has_virtual_destructor<ITgroupWBUser>::value, "no destructor entry");
  // The same shape as ITgroupPptUser, text then number, but a separate list: an operation added to
  // one record has to be added to its own test.
  dctest::ExpectTableOrder<ITgroupWBUser>("ITgroupWBUser", {
      DC_BASE_PROFILE_SLOTS(ITgroupWBUser),
      DC_SLOT(ITgroupWBUser, GetWBText), DC_SLOT(ITgroupWBUser, SetWBText),
      DC_SLOT(ITgroupWBUser, GetWBNumber), DC_SLOT(ITgroupWBUser, SetWBNumber),
  });
}

TEST(TableOrder, ITgroupVSUser) {
  static_assert(!std::has_virtual_destructor<ITgroupVSUser>::value, "no destructor entry");
  // The pair sits directly behind the base profile, so an operation added to the profile moves it
  // down by one.
  dctest::ExpectTableOrder<ITgroupVSUser>("ITgroupVSUser", {
      DC_BASE_PROFILE_SLOTS(ITgroupVSUser),
      DC_SLOT(ITgroupVSUser, GetVSValue), DC_SLOT(ITgroupVSUser, SetVSValue),
  });
}

TEST(TableOrder, ITgroupDoubleVideoUser) {
  static_assert(!std::has_virtual_destructor<ITgroupDoubleVideoUser>::value, "no destructor entry");
  // Laid out like ITgroupVSUser, with a single value pair of its own.
  dctest::ExpectTableOrder<ITgroupDoubleVideoUser>("ITgroupDoubleVideoUser", {
      DC_BASE_PROFILE_SLOTS(ITgroupDoubleVideoUser),
      DC_SLOT(ITgroupDoubleVideoUser, GetVideoValue), DC_SLOT(ITgroupDoubleVideoUser, SetVideoValue),
  });
}

TEST(TableOrder, ITgroupHandupListUser) {
  static_assert(!std::has_virtual_destructor<ITgroupHandupListUser>::value, "no destructor entry");
  // A single flag pair; ITgroupMicListUser below also adds one flag, but one entry later.
  dctest::ExpectTableOrder<ITgroupHandupListUser>("ITgroupHandupListUser", {
      DC_BASE_PROFILE_SLOTS(ITgroupHandupListUser),
      DC_SLOT(ITgroupHandupListUser, GetHandFlag), DC_SLOT(ITgroupHandupListUser, SetHandFlag),
  });
}

// The one record whose destructor entry is not last.
TEST(TableOrder, ITgroupMicListUser) {
  // Entries follow the order of declaration, so the destructor stands between the base profile and
  // the flag pair, and no check against a destructor entry is made here. Declaring it last would
  // bring both flag operations forward by one: a caller built earlier would run SetMicFlag when
  // asking for GetMicFlag, and the destructor when asking for SetMicFlag.
  dctest::ExpectTableOrder<ITgroupMicListUser>("ITgroupMicListUser", {
      DC_BASE_PROFILE_SLOTS(ITgroupMicListUser),
      DC_SLOT_DESTRUCTOR(ITgroupMicListUser, ITgroupMicListUser),
      DC_SLOT(ITgroupMicListUser, GetMicFlag), DC_SLOT(ITgroupMicListUser, SetMicFlag),
  });
}

TEST(TableOrder, ITgroupLecturer) {
  static_assert(!std::has_virtual_destructor<ITgroupLecturer>::value, "no destructor entry");
  // Reset is the last entry here, after the base profile; the programme tables that have a Reset
  // put it at entry 0.
  dctest::ExpectTableOrder<ITgroupLecturer>("ITgroupLecturer", {
      DC_BASE_PROFILE_SLOTS(ITgroupLecturer),
      DC_SLOT(ITgroupLecturer, Reset),
  });
}

}  // namespace
