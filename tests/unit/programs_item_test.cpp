/*
 * Checks a programme item on its own, without a manager: its starting values, the translation of
 * raw values to codes, the time-window tests and the text setters. The code and window tests push
 * tables of cases through one item and print the failing input. Times are passed in as arguments,
 * so no clock has to be set up.
 */
#include "programs/program_item.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ProgramItemTest, StartsEmptyWithOneReference) {
  qz::CTgroupProgramItem item;
  EXPECT_EQ(item.GetReferenceCount(), 1u);
  EXPECT_FALSE(item.IsProgramItemValid());
  EXPECT_EQ(item.GetProgramItemID(), 0u);
  EXPECT_STREQ(item.GetProgramItemTextA(), "");
  EXPECT_STREQ(item.GetProgramItemTextI(), "");
  EXPECT_STREQ(item.GetProgramItemLabelA(), "");
  EXPECT_STREQ(item.GetProgramItemLabelE(), "");
  // These three are the codes that raw value 0 gives in the table of the next test.
  EXPECT_EQ(item.GetProgramItemStatusCode(), 3u);
  EXPECT_EQ(item.GetProgramItemClassCode(), 1u);
  EXPECT_EQ(item.GetProgramItemModeCode(), 0xFFFFFFu);
  EXPECT_EQ(item.GetProgramItemReal(), 0.0);
}

TEST(ProgramItemTest, TranslatesStatusClassAndModeCodes) {
  // Each row feeds one raw value to all three setters. 0xFFFFFF is the result for a value without
  // a code: 10 gives status code 2 but has no class or mode code.
  struct Case {
    uint32_t value, status_code, class_code, mode_code;
  } const cases[] = {
      {0, 3, 1, 0xFFFFFF}, {1, 0xFFFFFF, 2, 1},  {2, 0xFFFFFF, 3, 2},
      {3, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},          {5, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
      {10, 2, 0xFFFFFF, 0xFFFFFF},                {11, 1, 0xFFFFFF, 0xFFFFFF},
      {255, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
  };
  qz::CTgroupProgramItem item;
  for (const Case& c : cases) {
    item.SetProgramItemStatus(static_cast<uint8_t>(c.value));
    item.SetProgramItemClass(static_cast<uint8_t>(c.value));
    item.SetProgramItemMode(c.value);
    EXPECT_EQ(item.GetProgramItemStatusCode(), c.status_code) << c.value;
    EXPECT_EQ(item.GetProgramItemClassCode(), c.class_code) << c.value;
    EXPECT_EQ(item.GetProgramItemModeCode(), c.mode_code) << c.value;
  }
}

TEST(ProgramItemTest, WindowTestsCompareStartAndEndWithNow) {
  qz::CTgroupProgramItem item;
  item.SetStartTime(1000);
  item.SetEndTime(2000);
  // The item is in the window when its start is at most now plus the lead and now is still below
  // its end. With a lead of 10 minutes, 400 + 600 reaches the start at 1000, while 399 + 600 falls
  // one second short.
  struct Case {
    uint32_t now, minutes;
    bool in;
  } const windows[] = {
      {400, 10, true}, {399, 10, false}, {1999, 10, true}, {2000, 10, false},
      {699, 5, false}, {700, 5, true},   {880, 2, true},   {879, 2, false},
      {1000, 0, true}, {999, 0, false},
  };
  for (const Case& c : windows) {
    EXPECT_EQ(item.IsInWindowMinutes(c.now, c.minutes), c.in) << c.now << " within " << c.minutes;
    // The fixed 10 and 5 minute tests must agree with the general one, so rows with those leads go
    // through both.
    if (c.minutes == 10) {
      EXPECT_EQ(item.IsInWindow10Minutes(c.now), c.in) << c.now;
    }
    if (c.minutes == 5) {
      EXPECT_EQ(item.IsInWindow5Minutes(c.now), c.in) << c.now;
    }
  }
  // The comparison is strict: at 2000 the item has left its window but does not yet count as ended
  // before now.
  EXPECT_FALSE(item.IsEndedBefore(2000));
  EXPECT_TRUE(item.IsEndedBefore(2001));
  EXPECT_EQ(item.GetSecondsToStart(990), 10u);
  EXPECT_EQ(item.GetSecondsToStart(1000), 0u);
  // Past the start the result stays at 0; a plain unsigned 1000 - 4000 would give a huge number
  // instead.
  EXPECT_EQ(item.GetSecondsToStart(4000), 0u);
}

// Times and leads are widened to 64 bits: nothing wraps near the top of a
// 32-bit now or for a huge number of minutes.
TEST(ProgramItemTest, WindowTestsDoNotWrap) {
  qz::CTgroupProgramItem item;
  item.SetStartTime(0x100000000ull);
  item.SetEndTime(0x100001000ull);
  // This now lies 256 seconds below the start, so a lead of 600 reaches it and a lead of 0 does
  // not. In 32 bits the sum would wrap to 344 and miss the start.
  EXPECT_TRUE(item.IsInWindow10Minutes(0xFFFFFF00u));
  EXPECT_FALSE(item.IsInWindowMinutes(0xFFFFFF00u, 0));
  EXPECT_TRUE(item.IsInWindowMinutes(0xFFFFFF00u, 0xFFFFFFFFu));
  EXPECT_EQ(item.GetSecondsToStart(0xFFFFFFFFu), 1u);
  EXPECT_FALSE(item.IsEndedBefore(0xFFFFFFFFu));
}

TEST(ProgramItemTest, WithoutEndNeverInWindowWithoutStartAlwaysBeforeEnd) {
  qz::CTgroupProgramItem item;
  item.SetStartTime(1000);
  // An end that was never set is 0, and no now is below 0.
  EXPECT_FALSE(item.IsInWindow10Minutes(1000));
  item.SetStartTime(0);
  item.SetEndTime(50);
  // A start of 0 is reached at any now, so the end alone decides: 49 is in, 50 is out.
  EXPECT_TRUE(item.IsInWindow5Minutes(0));
  EXPECT_TRUE(item.IsInWindow5Minutes(49));
  EXPECT_FALSE(item.IsInWindow5Minutes(50));
}

TEST(ProgramItemTest, NullTextIsIgnoredNullLabelEmpties) {
  qz::CTgroupProgramItem item;
  using TextSetter = void (STDMETHODCALLTYPE qz::CTgroupProgramItem::*)(const char*);
  using TextGetter = const char* (STDMETHODCALLTYPE qz::CTgroupProgramItem::*)();
  struct Field {
    TextSetter set;
    TextGetter get;
    bool null_empties;
  } const fields[] = {
      {&qz::CTgroupProgramItem::SetProgramItemTextA, &qz::CTgroupProgramItem::GetProgramItemTextA, false},
      {&qz::CTgroupProgramItem::SetProgramItemTextE, &qz::CTgroupProgramItem::GetProgramItemTextE, false},
      {&qz::CTgroupProgramItem::SetProgramItemTextH, &qz::CTgroupProgramItem::GetProgramItemTextH, false},
      {&qz::CTgroupProgramItem::SetProgramItemTextI, &qz::CTgroupProgramItem::GetProgramItemTextI, false},
      {&qz::CTgroupProgramItem::SetProgramItemLabelA, &qz::CTgroupProgramItem::GetProgramItemLabelA, true},
      {&qz::CTgroupProgramItem::SetProgramItemLabelB, &qz::CTgroupProgramItem::GetProgramItemLabelB, true},
      {&qz::CTgroupProgramItem::SetProgramItemLabelC, &qz::CTgroupProgramItem::GetProgramItemLabelC, true},
      {&qz::CTgroupProgramItem::SetProgramItemLabelD, &qz::CTgroupProgramItem::GetProgramItemLabelD, true},
      {&qz::CTgroupProgramItem::SetProgramItemLabelE, &qz::CTgroupProgramItem::GetProgramItemLabelE, true},
  };
  for (const Field& field : fields) {
    char text[] = "lesson";
    (item.*field.set)(text);
    text[0] = 'X';  // a copy is kept
    EXPECT_STREQ((item.*field.get)(), "lesson");
    (item.*field.set)(nullptr);
    // The field holds "lesson" before the null call, so keeping and emptying give different
    // results.
    EXPECT_STREQ((item.*field.get)(), field.null_empties ? "" : "lesson");
  }
  // Each label is its own field.
  item.SetProgramItemLabelB("b");
  item.SetProgramItemLabelD("d");
  // The loop's null calls left the labels empty, so text in A or E here would mean that labels
  // share storage.
  EXPECT_STREQ(item.GetProgramItemLabelA(), "");
  EXPECT_STREQ(item.GetProgramItemLabelB(), "b");
  EXPECT_STREQ(item.GetProgramItemLabelD(), "d");
  EXPECT_STREQ(item.GetProgramItemLabelE(), "");
}

}  // namespace
