// The channel's permission tables and checks.
#include <gtest/gtest.h>

#include "tests/host/channel_support.h"

namespace {

// Runs each test as a signed-in user with id 10 and role 1 on a channel whose permission tables
// start empty. The tests then fill the basic words, the global words and the rules for a pair of
// own role and target role, and ask CheckPermission what the combination grants.
class ChannelPermissions : public dctest::ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function. Without this test the
    // next line would go on to use a null channel.
    if (HasFatalFailure()) return;
    myself = channel->GetMyself();
    myself->SetUserID(10);
    myself->SetUserRole(kOwnRole);
  }
  // One word covers permissions 0 to 31, with permission p at bit p, so 0x20 grants permission 5.
  void SetBasic(uint32_t word) { channel->SetBasicPermissionBits(&word, 1); }
  // Global permissions are numbered from 1025, so bit 0 of this word is 1025 and bit 1 is 1026.
  void SetGlobal(uint32_t word) { channel->SetGlobalPermissionBits(&word, 1); }

  static constexpr uint8_t kOwnRole = 1;
  ITgroupMyself* myself = nullptr;
};

TEST_F(ChannelPermissions, EmptyTablesGrantOnly116WhileFlagHIsOff) {
  EXPECT_FALSE(channel->CheckPermission(5, 0, 0));
  // 116 is granted here without any bit set and whatever the user and role. Once flag H is on, it
  // needs its bit in the basic table, which is empty, so the last check fails.
  EXPECT_TRUE(channel->CheckPermission(116, 7, 2));
  EXPECT_FALSE(channel->CheckPermission(1025, 0, 0));
  channel->SetChannelFlagH(1);
  EXPECT_FALSE(channel->CheckPermission(116, 7, 2));
}

TEST_F(ChannelPermissions, RoleRulesBindOnlyOtherUsers) {
  SetBasic(0x20);  // permission 5
  EXPECT_TRUE(channel->CheckPermission(5, 0, 3));
  EXPECT_TRUE(channel->CheckPermission(5, 42, 3));  // no rule for (own, 3)
  const uint32_t none = 0;
  // A rule that exists but has no bits set denies everything for the pair (1, 3), unlike a missing
  // rule, which restricts nothing.
  channel->SetRolePermissionBits(kOwnRole, 3, &none, 1);
  EXPECT_FALSE(channel->CheckPermission(5, 42, 3));
  EXPECT_TRUE(channel->CheckPermission(5, 0, 3));   // nobody in particular
  EXPECT_TRUE(channel->CheckPermission(5, 10, 3));  // the signed-in user
  EXPECT_TRUE(channel->CheckPermission(5, 42, 4));  // another target role
  const uint32_t five = 0x20;
  channel->SetRolePermissionBits(kOwnRole, 3, &five, 1);
  EXPECT_TRUE(channel->CheckPermission(5, 42, 3));
  // A rule emptied by a count of 0 restricts nothing.
  channel->SetRolePermissionBits(kOwnRole, 3, &none, 1);
  channel->SetRolePermissionBits(kOwnRole, 3, &none, 0);
  EXPECT_TRUE(channel->CheckPermission(5, 42, 3));
  channel->SetRolePermissionBits(kOwnRole, 3, &none, 1);
  // Null words with a count of 4 also empty the rule, just as a count of 0 does.
  channel->SetRolePermissionBits(kOwnRole, 3, nullptr, 4);
  EXPECT_TRUE(channel->CheckPermission(5, 42, 3));
  // The rule follows the own role: under another one (1, 3) does not apply.
  channel->SetRolePermissionBits(kOwnRole, 3, &none, 1);
  myself->SetUserRole(2);
  EXPECT_TRUE(channel->CheckPermission(5, 42, 3));
}

TEST_F(ChannelPermissions, Role255TakesTheRoleFromTheRoster) {
  SetBasic(0x20);
  const uint32_t none = 0;
  channel->SetRolePermissionBits(kOwnRole, 3, &none, 1);
  // Role 255 asks for the target's role to be taken from the roster. User 42 is not there, so the
  // answer is no, although the basic table grants permission 5.
  EXPECT_FALSE(channel->CheckPermission(5, 42, 255));  // not in the roster
  // Role 4 has no rule, so the basic bit decides. Changing the roster role to 3 below brings in
  // the empty rule for (1, 3) and turns the same call to false.
  channel->AddChannelUser(42)->SetUserRole(4);
  EXPECT_TRUE(channel->CheckPermission(5, 42, 255));
  channel->GetChannelUser(42)->SetUserRole(3);
  EXPECT_FALSE(channel->CheckPermission(5, 42, 255));
  EXPECT_FALSE(channel->CheckUserPermission(5, channel->GetChannelUser(42)));
  channel->GetChannelUser(42)->SetUserRole(4);
  EXPECT_TRUE(channel->CheckUserPermission(5, channel->GetChannelUser(42)));
  // A null user is denied, even though the basic table grants permission 5.
  EXPECT_FALSE(channel->CheckUserPermission(5, nullptr));
}

TEST_F(ChannelPermissions, GlobalIdsReadTheGlobalWordsOnly) {
  SetGlobal(0x1);
  EXPECT_TRUE(channel->CheckPermission(1025, 99, 200));
  // 1057 is 1025 + 32, the first bit of a second global word, and only one word was set. A
  // permission beyond the supplied words is denied.
  EXPECT_FALSE(channel->CheckPermission(1057, 99, 200));
  EXPECT_FALSE(channel->CheckPermission(1024, 0, 0));  // basic word 32
  // Bit 1024 is the first bit of basic word 32.
  uint32_t basic[33] = {};
  // 1024 / 32 is 32 with remainder 0, so the table needs 33 words before this bit exists.
  basic[32] = 1;
  channel->SetBasicPermissionBits(basic, 33);
  EXPECT_TRUE(channel->CheckPermission(1024, 0, 0));
}

TEST_F(ChannelPermissions, FlagHFoldsThreeGlobalPermissionsInto116) {
  uint32_t basic[4] = {};
  // 116 / 32 is 3 and 116 % 32 is 20, so the permission is bit 20 of word 3 and the array needs
  // four words.
  basic[116 / 32] = 1u << (116 % 32);
  SetGlobal(1u << (1026 - 1025));
  channel->SetChannelFlagH(1);
  // 1026 is granted by its own bit, but under flag H it is 116 that counts.
  EXPECT_FALSE(channel->CheckPermission(1026, 0, 0));
  // The basic bit for 116 is set only now, after the check above has shown that the bit of 1026
  // alone is not enough under flag H.
  channel->SetBasicPermissionBits(basic, 4);
  // 1029 and 1030 have no global bit of their own, so a true result can only come from 116.
  for (uint32_t id : {1026u, 1029u, 1030u}) {
    EXPECT_EQ(channel->CheckPermission(id, 42, 3), channel->CheckPermission(116, 42, 3)) << id;
    EXPECT_TRUE(channel->CheckPermission(id, 42, 3)) << id;
  }
  const uint32_t none = 0;
  // Once folded into 116, these ids are also bound by role rules: the empty rule for (1, 3) denies
  // 1030 along with 116.
  channel->SetRolePermissionBits(kOwnRole, 3, &none, 1);
  EXPECT_FALSE(channel->CheckPermission(1030, 42, 3));
  EXPECT_FALSE(channel->CheckPermission(116, 42, 3));
  // With the flag off, 1026 is back on its own global bit and ignores the role rule. 1029 has no
  // bit and is denied, and 116 is granted regardless of the rule.
  channel->SetChannelFlagH(0);
  EXPECT_TRUE(channel->CheckPermission(1026, 42, 3));
  EXPECT_FALSE(channel->CheckPermission(1029, 42, 3));
  EXPECT_TRUE(channel->CheckPermission(116, 42, 3));
}

TEST_F(ChannelPermissions, CheckPermissionsTestsAllOrAnyOfItsIds) {
  SetBasic(0x20);   // 5
  SetGlobal(0x1);   // 1025
  // With `all` set, every id within the count must be granted; otherwise one is enough. A count of
  // 0 gives false in both modes, so an empty "all" is not treated as true.
  struct Case {
    bool all;
    bool result;
    uint32_t count;
    uint32_t a, b, c;
  } const cases[] = {
      {true, false, 0, 5, 5, 5},      {false, false, 0, 5, 5, 5},     {true, true, 2, 5, 1025, 0},
      {true, false, 2, 5, 6, 0},      {true, false, 3, 5, 1025, 6},   {false, true, 2, 6, 1025, 0},
      {false, true, 2, 5, 1026, 0},   {false, false, 3, 6, 7, 1026},  {true, true, 1, 1025, 0, 0},
      // 116 is not mapped here: its bit is 0.
      {false, false, 1, 116, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(channel->CheckPermissions(c.all, c.count, c.a, c.b, c.c), c.result)
        << c.all << " " << c.count << ": " << c.a << " " << c.b << " " << c.c;
  }
  // Ids past the count are not read.
  EXPECT_TRUE(channel->CheckPermissions(true, 1, 5u, 6u));
  // Permission 5 is granted, so reading past the count of 1 would make this true.
  EXPECT_FALSE(channel->CheckPermissions(false, 1, 6u, 5u));
}

TEST_F(ChannelPermissions, NullOrEmptyWordsKeepTheTablesAndResetEmptiesThem) {
  SetBasic(0x20);
  SetGlobal(0x1);
  // For the basic and global tables, null words or a count of 0 leave the old content in place.
  // The role rules behave differently, since the same arguments empty a rule.
  channel->SetBasicPermissionBits(nullptr, 3);
  const uint32_t zero = 0;
  channel->SetGlobalPermissionBits(&zero, 0);
  EXPECT_TRUE(channel->CheckPermission(5, 0, 0));
  EXPECT_TRUE(channel->CheckPermission(1025, 0, 0));
  channel->SetRolePermissionBits(kOwnRole, 3, &zero, 1);
  channel->Reset(0x20);
  EXPECT_FALSE(channel->CheckPermission(5, 0, 0));
  EXPECT_FALSE(channel->CheckPermission(1025, 0, 0));
  // The role rules went too.
  SetBasic(0x20);
  // Had the empty rule for (1, 3) survived the reset, it would deny this check in spite of the
  // basic bit.
  EXPECT_TRUE(channel->CheckPermission(5, 42, 3));
}

}  // namespace
