// The group profile: defaults, stored values and its permission words.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/host_fixture.h"

namespace {

// Tests one group profile through tables of its accessors and through direct calls on its
// permission words. Each table row joins a getter, a setter and the expected starting value, and
// rows are grouped by value type so that one loop can handle a whole table. GroupProfile creates a
// fresh profile before each test. The table tests check the defaults and then write a different
// number or text to every row before reading any back, which exposes fields that share storage.
// The permission tests rely on how an id is turned into a word and a bit.
template <typename T>
struct Field {
  // Printed when a check fails, as the loops would otherwise not tell which accessor was at fault.
  const char* name;
  T (STDMETHODCALLTYPE ITgroupSimpleInfo::*get)();
  void (STDMETHODCALLTYPE ITgroupSimpleInfo::*set)(T);
  // What the getter returns before any set. For the text rows the tests do not read it and compare
  // with an empty literal instead.
  T initial;
};

// A new accessor needs only a row in the table of its type to be covered by both the defaults test
// and the read-back test.
struct Fields {
  // Own role 5, values 12 and 13 0xFFFFFFFF and value 24 1 on a new profile.
  std::vector<Field<uint8_t>> bytes = {
      {"OwnRole", &ITgroupSimpleInfo::GetOwnRole, &ITgroupSimpleInfo::SetOwnRole, 5},
      {"TgroupFlag1", &ITgroupSimpleInfo::GetTgroupFlag1, &ITgroupSimpleInfo::SetTgroupFlag1, 0},
      {"TgroupFlag2", &ITgroupSimpleInfo::GetTgroupFlag2, &ITgroupSimpleInfo::SetTgroupFlag2, 0},
      {"TgroupFlag3", &ITgroupSimpleInfo::GetTgroupFlag3, &ITgroupSimpleInfo::SetTgroupFlag3, 0},
      {"TgroupFlag4", &ITgroupSimpleInfo::GetTgroupFlag4, &ITgroupSimpleInfo::SetTgroupFlag4, 0},
      {"TgroupFlag5", &ITgroupSimpleInfo::GetTgroupFlag5, &ITgroupSimpleInfo::SetTgroupFlag5, 0},
      {"TgroupMode", &ITgroupSimpleInfo::GetTgroupMode, &ITgroupSimpleInfo::SetTgroupMode, 0},
      {"TgroupFlag6", &ITgroupSimpleInfo::GetTgroupFlag6, &ITgroupSimpleInfo::SetTgroupFlag6, 0},
      {"TgroupFlag7", &ITgroupSimpleInfo::GetTgroupFlag7, &ITgroupSimpleInfo::SetTgroupFlag7, 0},
      {"TgroupFlag8", &ITgroupSimpleInfo::GetTgroupFlag8, &ITgroupSimpleInfo::SetTgroupFlag8, 0},
      {"TgroupFlag9", &ITgroupSimpleInfo::GetTgroupFlag9, &ITgroupSimpleInfo::SetTgroupFlag9, 0},
      {"TgroupFlag10", &ITgroupSimpleInfo::GetTgroupFlag10, &ITgroupSimpleInfo::SetTgroupFlag10, 0},
      {"TgroupFlag11", &ITgroupSimpleInfo::GetTgroupFlag11, &ITgroupSimpleInfo::SetTgroupFlag11, 0},
      {"TgroupFlag12", &ITgroupSimpleInfo::GetTgroupFlag12, &ITgroupSimpleInfo::SetTgroupFlag12, 0},
      {"TgroupFlag13", &ITgroupSimpleInfo::GetTgroupFlag13, &ITgroupSimpleInfo::SetTgroupFlag13, 0},
      {"TgroupFlag14", &ITgroupSimpleInfo::GetTgroupFlag14, &ITgroupSimpleInfo::SetTgroupFlag14, 0},
      {"TgroupFlag15", &ITgroupSimpleInfo::GetTgroupFlag15, &ITgroupSimpleInfo::SetTgroupFlag15, 0},
      {"TgroupFlag16", &ITgroupSimpleInfo::GetTgroupFlag16, &ITgroupSimpleInfo::SetTgroupFlag16, 0},
  };
  std::vector<Field<uint32_t>> words = {
      {"TgroupValue1", &ITgroupSimpleInfo::GetTgroupValue1, &ITgroupSimpleInfo::SetTgroupValue1, 0},
      {"TgroupValue2", &ITgroupSimpleInfo::GetTgroupValue2, &ITgroupSimpleInfo::SetTgroupValue2, 0},
      {"TgroupValue3", &ITgroupSimpleInfo::GetTgroupValue3, &ITgroupSimpleInfo::SetTgroupValue3, 0},
      {"TgroupValue4", &ITgroupSimpleInfo::GetTgroupValue4, &ITgroupSimpleInfo::SetTgroupValue4, 0},
      {"TgroupValue5", &ITgroupSimpleInfo::GetTgroupValue5, &ITgroupSimpleInfo::SetTgroupValue5, 0},
      {"TgroupValue6", &ITgroupSimpleInfo::GetTgroupValue6, &ITgroupSimpleInfo::SetTgroupValue6, 0},
      {"TgroupValue7", &ITgroupSimpleInfo::GetTgroupValue7, &ITgroupSimpleInfo::SetTgroupValue7, 0},
      {"TgroupValue8", &ITgroupSimpleInfo::GetTgroupValue8, &ITgroupSimpleInfo::SetTgroupValue8, 0},
      {"TgroupValue9", &ITgroupSimpleInfo::GetTgroupValue9, &ITgroupSimpleInfo::SetTgroupValue9, 0},
      {"TgroupValue10", &ITgroupSimpleInfo::GetTgroupValue10, &ITgroupSimpleInfo::SetTgroupValue10, 0},
      {"TgroupValue11", &ITgroupSimpleInfo::GetTgroupValue11, &ITgroupSimpleInfo::SetTgroupValue11, 0},
      {"TgroupValue12", &ITgroupSimpleInfo::GetTgroupValue12, &ITgroupSimpleInfo::SetTgroupValue12, 0xFFFFFFFFu},
      {"TgroupValue13", &ITgroupSimpleInfo::GetTgroupValue13, &ITgroupSimpleInfo::SetTgroupValue13, 0xFFFFFFFFu},
      {"TgroupValue14", &ITgroupSimpleInfo::GetTgroupValue14, &ITgroupSimpleInfo::SetTgroupValue14, 0},
      {"TgroupValue15", &ITgroupSimpleInfo::GetTgroupValue15, &ITgroupSimpleInfo::SetTgroupValue15, 0},
      {"TgroupValue16", &ITgroupSimpleInfo::GetTgroupValue16, &ITgroupSimpleInfo::SetTgroupValue16, 0},
      {"TgroupValue17", &ITgroupSimpleInfo::GetTgroupValue17, &ITgroupSimpleInfo::SetTgroupValue17, 0},
      {"TgroupValue18", &ITgroupSimpleInfo::GetTgroupValue18, &ITgroupSimpleInfo::SetTgroupValue18, 0},
      {"TgroupValue19", &ITgroupSimpleInfo::GetTgroupValue19, &ITgroupSimpleInfo::SetTgroupValue19, 0},
      {"TgroupValue20", &ITgroupSimpleInfo::GetTgroupValue20, &ITgroupSimpleInfo::SetTgroupValue20, 0},
      {"TgroupValue21", &ITgroupSimpleInfo::GetTgroupValue21, &ITgroupSimpleInfo::SetTgroupValue21, 0},
      {"TgroupValue22", &ITgroupSimpleInfo::GetTgroupValue22, &ITgroupSimpleInfo::SetTgroupValue22, 0},
      {"TgroupValue23", &ITgroupSimpleInfo::GetTgroupValue23, &ITgroupSimpleInfo::SetTgroupValue23, 0},
      {"TgroupValue24", &ITgroupSimpleInfo::GetTgroupValue24, &ITgroupSimpleInfo::SetTgroupValue24, 1},
      {"TgroupValue25", &ITgroupSimpleInfo::GetTgroupValue25, &ITgroupSimpleInfo::SetTgroupValue25, 0},
      {"TgroupValue26", &ITgroupSimpleInfo::GetTgroupValue26, &ITgroupSimpleInfo::SetTgroupValue26, 0},
      {"TgroupValue27", &ITgroupSimpleInfo::GetTgroupValue27, &ITgroupSimpleInfo::SetTgroupValue27, 0},
  };
  std::vector<Field<uint64_t>> longs = {
      {"TgroupLongValue1", &ITgroupSimpleInfo::GetTgroupLongValue1, &ITgroupSimpleInfo::SetTgroupLongValue1, 0},
      {"TgroupLongValue2", &ITgroupSimpleInfo::GetTgroupLongValue2, &ITgroupSimpleInfo::SetTgroupLongValue2, 0},
  };
  std::vector<Field<const char*>> texts = {
      {"TgroupText1", &ITgroupSimpleInfo::GetTgroupText1, &ITgroupSimpleInfo::SetTgroupText1, ""},
      {"TgroupText2", &ITgroupSimpleInfo::GetTgroupText2, &ITgroupSimpleInfo::SetTgroupText2, ""},
      {"TgroupText3", &ITgroupSimpleInfo::GetTgroupText3, &ITgroupSimpleInfo::SetTgroupText3, ""},
      {"TgroupText4", &ITgroupSimpleInfo::GetTgroupText4, &ITgroupSimpleInfo::SetTgroupText4, ""},
      {"TgroupText5", &ITgroupSimpleInfo::GetTgroupText5, &ITgroupSimpleInfo::SetTgroupText5, ""},
      {"TgroupText6", &ITgroupSimpleInfo::GetTgroupText6, &ITgroupSimpleInfo::SetTgroupText6, ""},
  };
  std::vector<Field<bool>> booleans = {
      {"HistoryGetFlag", &ITgroupSimpleInfo::GetHistoryGetFlag, &ITgroupSimpleInfo::SetHistoryGetFlag, false},
  };
};

class GroupProfile : public dctest::HostTest {
 protected:
  // The base SetUp has to come first because the next line uses dc. If the assertion fails, the
  // test body does not run, so tests can use info unchecked.
  void SetUp() override {
    HostTest::SetUp();
    info = dc->AddTgroupSimpleInfo(3);
    ASSERT_NE(info, nullptr);
  }
  ITgroupSimpleInfo* info = nullptr;
  Fields fields;
};

TEST_F(GroupProfile, NewProfileStartsFromItsDefaults) {
  EXPECT_EQ(info->GetTgroupID(), 3u);
  for (const auto& f : fields.bytes) EXPECT_EQ((info->*f.get)(), f.initial) << f.name;
  for (const auto& f : fields.words) EXPECT_EQ((info->*f.get)(), f.initial) << f.name;
  for (const auto& f : fields.longs) EXPECT_EQ((info->*f.get)(), f.initial) << f.name;
  for (const auto& f : fields.booleans) EXPECT_EQ((info->*f.get)(), f.initial) << f.name;
  for (const auto& f : fields.texts) {
    // Null is ruled out first because the next line builds on a real string. The texts are
    // compared by content, as EXPECT_EQ on two char pointers would compare addresses.
    ASSERT_NE((info->*f.get)(), nullptr) << f.name;
    EXPECT_STREQ((info->*f.get)(), "") << f.name;
  }
  // Follows from the default role 5, which is one of the values that do not count as a member.
  EXPECT_FALSE(info->IsOwnRoleMember());
  EXPECT_FALSE(info->IsTgroupModeOne());
}

// Every value set is read back by its own getter and no other.
TEST_F(GroupProfile, EveryValueReadsBackWhatWasSet) {
  // Runs on through all the tables, so every number or text written is different from the others.
  uint32_t n = 0;
  // The 18 rows get 0x20 to 0x31, which fits in a byte; the table could grow to 224 rows before
  // values repeat.
  for (const auto& f : fields.bytes) (info->*f.set)(static_cast<uint8_t>(0x20 + n++));
  for (const auto& f : fields.words) (info->*f.set)(0x1000 + n++);
  // Uses a bit above the low 32, so a value cut to 32 bits on the way would not read back.
  for (const auto& f : fields.longs) (info->*f.set)(0x100000000ull + n++);
  for (const auto& f : fields.texts) (info->*f.set)(("text " + std::to_string(n++)).c_str());
  // A flag has only two values, so true is used as the one that differs from the default.
  for (const auto& f : fields.booleans) (info->*f.set)(true);
  // The read loops must visit the tables in the same order as the write loops, since the expected
  // value is worked out again from the counter.
  n = 0;
  for (const auto& f : fields.bytes) EXPECT_EQ((info->*f.get)(), 0x20 + n++) << f.name;
  for (const auto& f : fields.words) EXPECT_EQ((info->*f.get)(), 0x1000 + n++) << f.name;
  for (const auto& f : fields.longs) EXPECT_EQ((info->*f.get)(), 0x100000000ull + n++) << f.name;
  for (const auto& f : fields.texts) EXPECT_EQ(std::string((info->*f.get)()), "text " + std::to_string(n++)) << f.name;
  for (const auto& f : fields.booleans) EXPECT_TRUE((info->*f.get)()) << f.name;
  // A null text keeps what was there.
  for (const auto& f : fields.texts) {
    // Copied into a string, so the comparison does not depend on the getter's pointer after the
    // setter has run.
    const std::string before = (info->*f.get)();
    (info->*f.set)(nullptr);
    EXPECT_EQ((info->*f.get)(), before) << f.name;
  }
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(GroupProfile, OwnRoleMemberExcludesFiveSixEightAnd255) {
  // The counter is wider than the role: a uint8_t would wrap from 255 to 0 and the loop would
  // never end.
  for (uint32_t role = 0; role < 256; ++role) {
    info->SetOwnRole(static_cast<uint8_t>(role));
    const bool member = role != 5 && role != 6 && role != 8 && role != 255;
    EXPECT_EQ(info->IsOwnRoleMember(), member) << role;
  }
}

TEST_F(GroupProfile, ModeOneIsExact) {
  info->SetTgroupMode(1);
  EXPECT_TRUE(info->IsTgroupModeOne());
  // Any other nonzero mode must give false, so the test is for equality with 1 and not for being
  // set.
  info->SetTgroupMode(2);
  EXPECT_FALSE(info->IsTgroupModeOne());
}

TEST_F(GroupProfile, PermissionIdsPickTheirWords) {
  const uint32_t one = 1;
  // Bit 0 of the first basic word is permission 0. Permission 32 would be bit 0 of a second word,
  // which was not given, so it reads as false.
  info->SetBasicPermissionBits(&one, 1);
  EXPECT_TRUE(info->CheckPermission(0));
  EXPECT_FALSE(info->CheckPermission(1));
  EXPECT_FALSE(info->CheckPermission(32));
  info->SetGlobalPermissionBits(&one, 1);
  // Global ids start at 1025, which is bit 0 of the first global word.
  EXPECT_TRUE(info->CheckPermission(1025));
  EXPECT_FALSE(info->CheckPermission(1024));  // bit 0 of basic word 32
  // The largest id lies far past the words that were given and must simply be refused.
  EXPECT_FALSE(info->CheckPermission(0xFFFFFFFFu));
  // Null or empty arrays leave the words; ClearPermissionBits empties them.
  info->SetGlobalPermissionBits(nullptr, 3);
  const uint32_t zero = 0;
  // The pointer is valid but the count is 0, so the call must change nothing and permission 1025
  // stays granted.
  info->SetGlobalPermissionBits(&zero, 0);
  EXPECT_TRUE(info->CheckPermission(1025));
  info->SetRolePermissionBits(1, 2, &zero, 1);
  info->SetRolePermissionBits(1, 2, nullptr, 5);
  info->ClearPermissionBits();
  // One clear empties both sets: 1025 came from the global words, 0 from the basic ones.
  EXPECT_FALSE(info->CheckPermission(1025));
  EXPECT_FALSE(info->CheckPermission(0));
}

TEST_F(GroupProfile, CheckPermissionsTestsAllOrAnyOfItsIds) {
  const uint32_t basic = 0x2;  // permission 1
  info->SetBasicPermissionBits(&basic, 1);
  // No ids means no permission, even in the all mode, where an empty list might be expected to
  // pass.
  EXPECT_FALSE(info->CheckPermissions(true, 0));
  EXPECT_FALSE(info->CheckPermissions(false, 0));
  // The first argument chooses all or any, the second is the number of ids that follow. Permission
  // 2 is missing, so all fails.
  EXPECT_FALSE(info->CheckPermissions(true, 2, 1u, 2u));
  // The granted id comes second, so the any mode must go on after a miss.
  EXPECT_TRUE(info->CheckPermissions(false, 2, 2u, 1u));
  EXPECT_TRUE(info->CheckPermissions(true, 2, 1u, 1u));
  // Id 1025 is looked up in the global words, which are empty here, so neither id is granted.
  EXPECT_FALSE(info->CheckPermissions(false, 2, 2u, 1025u));
  // Ids past the count are not read.
  EXPECT_TRUE(info->CheckPermissions(true, 1, 1u, 2u));
}

TEST_F(GroupProfile, SetBasicPermissionNeverGrowsTheWords) {
  // Permission 40 is bit 8 of word 1, as 40 = 32 + 8. A new profile has no such word, so the call
  // has no effect.
  info->SetBasicPermission(40, true);
  EXPECT_FALSE(info->CheckPermission(40));
  // Two zero words grant nothing but make room for ids 0 to 63, so the same call now takes effect.
  const uint32_t words[2] = {0, 0};
  info->SetBasicPermissionBits(words, 2);
  info->SetBasicPermission(40, true);
  EXPECT_TRUE(info->CheckPermission(40));
  // The neighbouring bit must stay clear, which shows that only one bit was written.
  EXPECT_FALSE(info->CheckPermission(39));
  info->SetBasicPermission(40, false);
  EXPECT_FALSE(info->CheckPermission(40));
  // An id from 1025 up lands in the basic words, never in the global ones.
  info->SetBasicPermission(1025, true);
  // As a basic id, 1025 would be bit 1 of word 32, and only two words exist. The check reads the
  // global words, which this setter does not touch.
  EXPECT_FALSE(info->CheckPermission(1025));
}

TEST_F(GroupProfile, LongValueOneClearsOnlyOnAnExactMatch) {
  info->SetTgroupLongValue1(7);
  // A value that does not match leaves the stored one alone, so a caller can clear only the value
  // it knows about.
  info->ClearTgroupLongValue1IfEqual(8);
  EXPECT_EQ(info->GetTgroupLongValue1(), 7u);
  info->ClearTgroupLongValue1IfEqual(7);
  EXPECT_EQ(info->GetTgroupLongValue1(), 0u);
  // The low 32 bits are 7 and a higher bit is set, so a comparison cut to 32 bits would wrongly
  // match and clear it.
  info->SetTgroupLongValue1(0x100000007ull);
  info->ClearTgroupLongValue1IfEqual(7);
  EXPECT_EQ(info->GetTgroupLongValue1(), 0x100000007ull);
  // The plain clear compares nothing and resets even the value that the conditional one has just
  // left in place.
  info->ClearTgroupLongValue1();
  EXPECT_EQ(info->GetTgroupLongValue1(), 0u);
}

}  // namespace
