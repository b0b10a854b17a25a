/*
 * Checks the user records behind the channel's roles by running shared template checks over the
 * list-member and holder classes, followed by tests for the rules single classes add.
 * ForEachRoleClass passes each class name to a check, which uses it as a failure label and as the
 * expected prefix of log lines. The fill helper gives the base fields non-default values first, so
 * that a reset shows what it clears and what it keeps. A TraceCapture has to exist before the
 * calls whose lines it should collect. The last test fixes the order of the virtual tables,
 * because virtual calls find their target by slot position.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "participants/role_users.h"
#include "tests/support/base_profile_slots.h"
#include "tests/support/table_order.h"
#include "tests/support/trace_capture.h"

namespace {

using qz::CTgroupACUser;
using qz::CTgroupDSUser;
using qz::CTgroupDoubleVideoUser;
using qz::CTgroupHandUser;
using qz::CTgroupInvitedMicUser;
using qz::CTgroupInvitedVideoUser;
using qz::CTgroupLecturer;
using qz::CTgroupLSUser;
using qz::CTgroupMicUser;
using qz::CTgroupMPUser;
using qz::CTgroupPptUser;
using qz::CTgroupVFileUser;
using qz::CTgroupVRUser;
using qz::CTgroupVSUser;
using qz::CTgroupWBUser;

// Runs check<C>(name, logs) for every list-member and holder class; `logs`
// says whether the class writes a line for a null account or nickname.
template <template <typename> class Check>
void ForEachRoleClass() {
  // The first pair of parentheses creates the check object, the second calls it. Checks are class
  // templates because a function template cannot be passed as a template template argument.
  Check<CTgroupLSUser>()("CTgroupLSUser", true);
  Check<CTgroupPptUser>()("CTgroupPptUser", true);
  Check<CTgroupWBUser>()("CTgroupWBUser", true);
  Check<CTgroupVSUser>()("CTgroupVSUser", true);
  Check<CTgroupDSUser>()("CTgroupDSUser", true);
  Check<CTgroupVFileUser>()("CTgroupVFileUser", true);
  Check<CTgroupVRUser>()("CTgroupVRUser", true);
  Check<CTgroupMPUser>()("CTgroupMPUser", true);
  Check<CTgroupACUser>()("CTgroupACUser", true);
  Check<CTgroupHandUser>()("CTgroupHandUser", true);
  Check<CTgroupMicUser>()("CTgroupMicUser", true);
  // The last three classes ignore a null account or nickname without writing a line.
  Check<CTgroupDoubleVideoUser>()("CTgroupDoubleVideoUser", false);
  Check<CTgroupInvitedVideoUser>()("CTgroupInvitedVideoUser", false);
  Check<CTgroupInvitedMicUser>()("CTgroupInvitedMicUser", false);
}

// The unnamed bool is unused, but the call in ForEachRoleClass passes it to every check, so the
// signature must accept it.
template <typename C>
struct ExpectFresh {
  void operator()(const char* name, bool) {
    C record(9);
    EXPECT_EQ(record.GetUserID(), 9u) << name;
    EXPECT_EQ(record.GetUserRole(), 0) << name;
    EXPECT_STREQ(record.GetUserAccount(), "") << name;
    EXPECT_EQ(record.GetUserEntryCount(), 0) << name;
  }
};

TEST(RoleUsers, NewRecordsTakeTheirIdAndRoleZero) {
  ForEachRoleClass<ExpectFresh>();
  // These flags start at 1, so a new hand or mic record is already flagged without a setter call.
  EXPECT_EQ(CTgroupHandUser(1).GetHandFlag(), 1);
  EXPECT_EQ(CTgroupMicUser(1).GetMicFlag(), 1);
  // The lecturer is tested apart because it is built without an id and starts with role 5, which
  // does not fit the shared check.
  CTgroupLecturer lecturer;
  EXPECT_EQ(lecturer.GetUserID(), 0u);
  EXPECT_EQ(lecturer.GetUserRole(), 5);
}

template <typename C>
struct ExpectNullNames {
  void operator()(const char* name, bool logs) {
    // Created first so that the non-null setters are observed too; the exact line count below then
    // shows that they write nothing.
    dctest::TraceCapture trace;
    C record(9);
    // Real names go in before the nulls, otherwise an ignored null and an emptied name would look
    // the same.
    record.SetUserAccount("acc");
    record.SetUserNickname("nick");
    record.SetUserAccount(nullptr);
    record.SetUserNickname(nullptr);
    EXPECT_STREQ(record.GetUserAccount(), "acc") << name;
    EXPECT_STREQ(record.GetUserNickname(), "nick") << name;
    if (!logs) {
      EXPECT_TRUE(trace.lines().empty()) << name;
      return;
    }
    // For CTgroupLSUser the first expected line is "qz::CTgroupLSUser::SetUserAccount account
    // string is NULL." A class that took over another's setter would log the wrong name and fail.
    const std::string prefix = std::string("qz::") + name;
    // This has to stop the function on a mismatch, since the next lines index two entries. It
    // returns from this check only, so the remaining classes still run.
    ASSERT_EQ(trace.lines().size(), 2u) << name;
    EXPECT_EQ(trace.lines()[0].text, prefix + "::SetUserAccount account string is NULL.");
    EXPECT_EQ(trace.lines()[1].text, prefix + "::SetUserNickname nickname value is NULL.");
  }
};

TEST(RoleUsers, NullAccountAndNicknameAreKeptAndLoggedUnderTheirOwnClassName) {
  ForEachRoleClass<ExpectNullNames>();
  // The lecturer's null nickname is ignored silently, like those of the three classes without
  // logging.
  dctest::TraceCapture trace;
  CTgroupLecturer lecturer;
  lecturer.SetUserNickname(nullptr);
  EXPECT_TRUE(trace.lines().empty());
}

// Fills every base field and one entry, so a reset shows what it clears.
void Fill(ITgroupUserBasePorfile& record) {
  record.SetUserValue(4);
  record.SetUserID(8);
  record.SetUserRole(2);
  record.SetUserFlagA(1);
  record.SetUserAccount("acc");
  record.SetUserNickname("nick");
  record.SetUserText("text");
  // The entry belongs to the record but not to what the resets clear, and the reset tests look for
  // it afterwards.
  record.AddUserEntry(3, "entry");
}

// A template over the concrete class, because ResetHolder is called on that class and not through
// the base interface.
template <typename C>
void ExpectHolderReset(const char* name, uint8_t role_after) {
  C record(0);
  Fill(record);
  record.ResetHolder();
  EXPECT_EQ(record.GetUserID(), 0u) << name;
  EXPECT_EQ(record.GetUserValue(), 0u) << name;
  EXPECT_EQ(record.GetUserRole(), role_after) << name;
  EXPECT_EQ(record.GetUserFlagA(), 0) << name;
  EXPECT_STREQ(record.GetUserAccount(), "") << name;
  EXPECT_STREQ(record.GetUserNickname(), "") << name;
  EXPECT_STREQ(record.GetUserText(), "") << name;
  // Entries outlive the reset, so a record used for the next holder still carries the old ones.
  // The count is asserted before the entry at position 0 is read.
  ASSERT_EQ(record.GetUserEntryCount(), 1) << name;
  EXPECT_STREQ(record.GetUserEntryText(0), "entry") << name;
}

TEST(RoleUsers, ResetHolderEmptiesTheBaseProfileAndLeavesRole255ButZeroForMP) {
  ExpectHolderReset<CTgroupLSUser>("LS", 255);
  ExpectHolderReset<CTgroupPptUser>("Ppt", 255);
  ExpectHolderReset<CTgroupWBUser>("WB", 255);
  ExpectHolderReset<CTgroupVSUser>("VS", 255);
  ExpectHolderReset<CTgroupDSUser>("DS", 255);
  ExpectHolderReset<CTgroupVFileUser>("VFile", 255);
  ExpectHolderReset<CTgroupVRUser>("VR", 255);
  ExpectHolderReset<CTgroupMPUser>("MP", 0);
}

TEST(RoleUsers, ResetHolderClearsLSAndVSValuesButKeepsPptAndWBTextAndNumber) {
  CTgroupLSUser ls(1);
  // This is 2 to the power of 32, whose low 32 bits are all zero. A reset that cleared just the
  // low half would leave the value non-zero.
  ls.SetLSValueA(0x100000000ull);
  ls.SetLSValueB(5);
  ls.SetLSText("ls");
  ls.ResetHolder();
  EXPECT_EQ(ls.GetLSValueA(), 0u);
  EXPECT_EQ(ls.GetLSValueB(), 0u);
  EXPECT_STREQ(ls.GetLSText(), "");

  CTgroupVSUser vs(1);
  vs.SetVSValue(6);
  vs.ResetHolder();
  EXPECT_EQ(vs.GetVSValue(), 0u);

  // The WB reset empties the user profile but keeps the text and number, so they stay readable
  // until something sets them again.
  CTgroupWBUser wb(1);
  wb.SetWBText("board");
  wb.SetWBNumber(3);
  wb.ResetHolder();
  EXPECT_STREQ(wb.GetWBText(), "board");
  EXPECT_EQ(wb.GetWBNumber(), 3);
}

TEST(RoleUsers, PptAndWBTextsAreEmptiedByNullWhereOtherTextsIgnoreIt) {
  CTgroupPptUser ppt(1);
  ppt.SetPptText("slides");
  ppt.SetUserText("kept");
  // Null acts differently on the two setters of one record: it empties the Ppt text and leaves the
  // user text as it was.
  ppt.SetPptText(nullptr);
  ppt.SetUserText(nullptr);
  EXPECT_STREQ(ppt.GetPptText(), "");
  EXPECT_STREQ(ppt.GetUserText(), "kept");

  CTgroupWBUser wb(1);
  wb.SetWBText("board");
  wb.SetWBText(nullptr);
  EXPECT_STREQ(wb.GetWBText(), "");

  CTgroupLSUser ls(1);
  ls.SetLSText("ls");
  // The LS text follows the usual rule, where null is ignored and an empty string clears. Merging
  // these setters into one helper would change one of the two behaviours.
  ls.SetLSText(nullptr);
  EXPECT_STREQ(ls.GetLSText(), "ls");
  ls.SetLSText("");
  EXPECT_STREQ(ls.GetLSText(), "");
}

// The lecturer has its own Reset, which ends with role 5 where the ResetHolder methods leave 255
// or 0.
TEST(RoleUsers, LecturerResetReturnsToRoleFiveAndKeepsEntries) {
  CTgroupLecturer lecturer;
  Fill(lecturer);
  lecturer.Reset();
  EXPECT_EQ(lecturer.GetUserID(), 0u);
  EXPECT_EQ(lecturer.GetUserValue(), 0u);
  EXPECT_EQ(lecturer.GetUserRole(), 5);
  EXPECT_EQ(lecturer.GetUserFlagA(), 0);
  EXPECT_STREQ(lecturer.GetUserNickname(), "");
  EXPECT_EQ(lecturer.GetUserEntryCount(), 1);
}

// The classes' own tables: the interface operations, then the destructor,
// and nothing more; the mic record has its interface's one-entry destructor
// placeholder where the interface put it (and is destroyed through its own
// type), and the lecturer has none.
TEST(RoleUsers, ClassTablesEndWithTheDestructorWhereTheContractPutsIt) {
  dctest::ExpectTableOrder<CTgroupLSUser>("CTgroupLSUser", {
      DC_BASE_PROFILE_SLOTS(CTgroupLSUser),
      DC_SLOT(CTgroupLSUser, GetLSValueA), DC_SLOT(CTgroupLSUser, SetLSValueA),
      DC_SLOT(CTgroupLSUser, GetLSValueB), DC_SLOT(CTgroupLSUser, SetLSValueB),
      DC_SLOT(CTgroupLSUser, GetLSText), DC_SLOT(CTgroupLSUser, SetLSText),
      DC_SLOT_OWN_DESTRUCTOR,
  });
  // These classes add no operations of their own, so the destructor follows directly after the
  // base slots.
  dctest::ExpectTableOrder<CTgroupDSUser>("CTgroupDSUser", {DC_BASE_PROFILE_SLOTS(CTgroupDSUser), DC_SLOT_OWN_DESTRUCTOR});
  dctest::ExpectTableOrder<CTgroupMPUser>("CTgroupMPUser", {DC_BASE_PROFILE_SLOTS(CTgroupMPUser), DC_SLOT_OWN_DESTRUCTOR});
  dctest::ExpectTableOrder<CTgroupInvitedMicUser>("CTgroupInvitedMicUser",
                                                  {DC_BASE_PROFILE_SLOTS(CTgroupInvitedMicUser), DC_SLOT_OWN_DESTRUCTOR});
  dctest::ExpectTableOrder<CTgroupHandUser>("CTgroupHandUser", {
      DC_BASE_PROFILE_SLOTS(CTgroupHandUser),
      DC_SLOT(CTgroupHandUser, GetHandFlag), DC_SLOT(CTgroupHandUser, SetHandFlag),
      DC_SLOT_OWN_DESTRUCTOR,
  });
  // Here the destructor sits between the base slots and the flag methods. Moving it to the end
  // would shift GetMicFlag and SetMicFlag to other slots.
  dctest::ExpectTableOrder<CTgroupMicUser>("CTgroupMicUser", {
      DC_BASE_PROFILE_SLOTS(CTgroupMicUser),
      DC_SLOT_DESTRUCTOR(CTgroupMicUser, ITgroupMicListUser),
      DC_SLOT(CTgroupMicUser, GetMicFlag), DC_SLOT(CTgroupMicUser, SetMicFlag),
  });
  // Checked at compile time: a virtual destructor would add to the table, and without one the
  // record must be destroyed as its own type.
  static_assert(!std::has_virtual_destructor<CTgroupLecturer>::value, "the lecturer's table ends with Reset");
}

}  // namespace
