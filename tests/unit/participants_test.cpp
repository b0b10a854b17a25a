/*
 * Checks what a group user object holds after construction, and how its text setters and indexed
 * entry getters treat null, empty and out-of-range input. Tests that look at logging start a trace
 * capture before they touch the user, then read the lines it collected. The last test sweeps a
 * role predicate over every byte value.
 */
#include <gtest/gtest.h>

#include "participants/tgroup_user.h"
#include "tests/support/trace_capture.h"

namespace {

TEST(TgroupUser, StartsWithItsIdNotifyOnAndEverythingElseEmpty) {
  qz::CTgroupUser user(7);
  EXPECT_EQ(user.GetUserID(), 7u);
  EXPECT_EQ(user.GetNotifyFlag(), 1);
  EXPECT_EQ(user.GetUserMark(), 0);
  EXPECT_EQ(user.GetUserRole(), 0);
  EXPECT_EQ(user.GetUserValue(), 0u);
  EXPECT_EQ(user.GetUserFlagA(), 0);
  EXPECT_EQ(user.GetUserFlagB(), 0);
  EXPECT_EQ(user.GetUserFlagC(), 0);
  EXPECT_STREQ(user.GetUserAccount(), "");
  EXPECT_STREQ(user.GetUserNickname(), "");
  EXPECT_STREQ(user.GetUserText(), "");
  EXPECT_EQ(user.GetUserEntryCount(), 0);
}

TEST(TgroupUser, NullAccountAndNicknameAreKeptAndLogged) {
  dctest::TraceCapture trace;
  qz::CTgroupUser user(1);
  user.SetUserAccount("alice");
  user.SetUserNickname("Alice");
  user.SetUserAccount(nullptr);
  user.SetUserNickname(nullptr);
  EXPECT_STREQ(user.GetUserAccount(), "alice");
  EXPECT_STREQ(user.GetUserNickname(), "Alice");
  // Two lines in call order: the earlier, accepted sets log nothing. The size is asserted because
  // the lines below index into the result.
  ASSERT_EQ(trace.lines().size(), 2u);
  EXPECT_EQ(trace.lines()[0].text, "qz::CTgroupUser::SetUserAccount account string is NULL.");
  EXPECT_EQ(trace.lines()[1].text, "qz::CTgroupUser::SetUserNickname nickname value is NULL.");
  for (const dctest::TraceLine& line : trace.lines()) {
    EXPECT_EQ(line.level, qz::kTraceError);
    EXPECT_EQ(line.module, qz::kTraceDataCenter);
    EXPECT_EQ(line.code, 0);
  }
}

TEST(TgroupUser, EmptyTextsEmptyAndNullUserTextIsSilent) {
  dctest::TraceCapture trace;
  qz::CTgroupUser user(1);
  user.SetUserAccount("alice");
  user.SetUserText("t");
  user.SetUserAccount("");
  user.SetUserText(nullptr);
  EXPECT_STREQ(user.GetUserAccount(), "");
  EXPECT_STREQ(user.GetUserText(), "t");
  EXPECT_TRUE(trace.lines().empty());
}

TEST(TgroupUser, EntriesKeepInsertionOrderAndRefuseBadIndexes) {
  qz::CTgroupUser user(1);
  user.AddUserEntry(3, "first");
  // A repeated key adds a second entry and does not replace the first.
  user.AddUserEntry(3, "second");
  user.AddUserEntry(9, nullptr);
  EXPECT_EQ(user.GetUserEntryCount(), 3);
  EXPECT_EQ(user.GetUserEntryKey(0), 3u);
  EXPECT_STREQ(user.GetUserEntryText(1), "second");
  // A null text reads back as an empty string, unlike the null pointer that a bad index gives.
  EXPECT_STREQ(user.GetUserEntryText(2), "");
  EXPECT_EQ(user.GetUserEntryText(3), nullptr);
  EXPECT_EQ(user.GetUserEntryText(-1), nullptr);
  EXPECT_EQ(user.GetUserEntryKey(3), 0u);
  EXPECT_EQ(user.GetUserEntryKey(-1), 0u);
}

TEST(Participants, MemberRolesAreBelowEightButNotFiveOrSix) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int role = 0; role < 256; ++role) {
    const bool member = role < 8 && role != 5 && role != 6;
    EXPECT_EQ(qz::IsMemberRole(static_cast<uint8_t>(role)), member) << role;
  }
}

}  // namespace
