// The live info with its lecturer, the content board, and the function
// holders with their resets.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "channel/content_board.h"
#include "channel/function_holders.h"
#include "channel/live_info.h"

namespace {

// Pins the values a fresh object holds before any setter has run; the reset test below relies on
// two of them, value A going back to 2 and the lecturer's role going back to 5.
TEST(LiveInfo, StartsWithItsDefaults) {
  qz::CLiveInfoImpl live;
  EXPECT_EQ(live.GetLiveValueA(), 2u);
  EXPECT_EQ(live.GetLiveValueN(), 180u);
  EXPECT_EQ(live.GetLiveValueO(), 900u);
  // This default has all bits set, so a check against zero would not recognise the untouched
  // state.
  EXPECT_EQ(live.GetLiveValueP(), 0xFFFFFFFFu);
  EXPECT_EQ(live.IsLiveFlagB(), 1);
  EXPECT_EQ(live.IsLiveFlagA(), 0);
  EXPECT_EQ(live.GetLiveValueW(), 0u);
  EXPECT_STREQ(live.GetLiveTextF(), "");
  EXPECT_EQ(live.GetLecturerID(), 0u);
  // The role is 5 even while the lecturer's id is 0, so the role alone does not tell whether a
  // lecturer is present; the id does.
  EXPECT_EQ(live.GetLecturer()->GetUserRole(), 5);
}

// Sets every member through the interface to a value that is no default.
void FillLiveInfo(qz::CLiveInfoImpl& live) {
  live.SetLiveByteA(9);
  live.SetLiveTextA("a");
  live.SetLiveTextB("b");
  live.SetLiveTextC("c");
  live.SetLiveTextD("d");
  live.SetLiveTextE("e");
  live.SetLiveTextF("f");
  live.SetLiveValueA(7);
  live.SetLiveValueB(8);
  live.SetLiveValueJ(8);
  live.SetLiveValueK(8);
  live.SetLiveValueM(8);
  live.SetLiveFlagA();
  live.SetLiveValueN(60);
  live.SetLiveValueO(61);
  live.SetLiveValueP(62);
  // Flag B starts at 1, so 0 is the value that differs from its default here, while flag C is set
  // to 1.
  live.SetLiveFlagB(0);
  live.SetLiveFlagC(1);
  live.SetLiveValueQ(63);
  live.SetLiveValueW(64);
  // The lecturer is written through the pointer that GetLecturer returns. GetLecturerID reads the
  // same record, which is why the reset test expects 12 from it when the lecturer is kept.
  live.GetLecturer()->SetUserID(12);
  live.GetLecturer()->SetUserRole(1);
}

// Splits the members in two groups: those that go back to their starting value on a reset and
// those that outlive it. Moving a member from one group to the other breaks this test.
TEST(LiveInfo, ResetClearsTheLessonAndKeepsTheRest) {
  // The value 2 joins 0 and 1 to show that the argument is tested for being non-zero, not for
  // being equal to 1.
  for (uint8_t with_lecturer : {0, 1, 2}) {
    // Each pass needs its own object, filled again, because the previous reset has already emptied
    // part of the old one.
    qz::CLiveInfoImpl live;
    FillLiveInfo(live);
    live.ResetLiveInfo(with_lecturer);
    // Cleared.
    EXPECT_STREQ(live.GetLiveTextA(), "");
    EXPECT_STREQ(live.GetLiveTextD(), "");
    // Cleared means back to the default, which is not zero for this value: 7 becomes 2, whereas
    // value B goes from 8 to 0.
    EXPECT_EQ(live.GetLiveValueA(), 2u);
    EXPECT_EQ(live.GetLiveValueB(), 0u);
    EXPECT_EQ(live.GetLiveValueJ(), 0u);
    EXPECT_EQ(live.GetLiveValueK(), 0u);
    EXPECT_EQ(live.GetLiveValueM(), 0u);
    EXPECT_EQ(live.IsLiveFlagA(), 0);
    // Kept.
    EXPECT_EQ(live.GetLiveByteA(), 9);
    EXPECT_STREQ(live.GetLiveTextE(), "e");
    EXPECT_STREQ(live.GetLiveTextF(), "f");
    EXPECT_EQ(live.GetLiveValueN(), 60u);
    EXPECT_EQ(live.GetLiveValueO(), 61u);
    EXPECT_EQ(live.GetLiveValueP(), 62u);
    // The filled 0 must survive; a reset that restored the default would give 1 here.
    EXPECT_EQ(live.IsLiveFlagB(), 0);
    EXPECT_EQ(live.IsLiveFlagC(), 1);
    EXPECT_EQ(live.GetLiveValueQ(), 63u);
    EXPECT_EQ(live.GetLiveValueW(), 64u);
    // The lecturer only with a non-zero argument.
    EXPECT_EQ(live.GetLecturerID(), with_lecturer != 0 ? 0u : 12u) << int(with_lecturer);
    // With 0 the filled role 1 stays; with 1 and 2 it becomes 5, the role of a new lecturer, not
    // 0. The cast to int makes the failure message print a number, since a uint8_t would be
    // streamed as a character.
    EXPECT_EQ(live.GetLecturer()->GetUserRole(), with_lecturer != 0 ? 5 : 1) << int(with_lecturer);
  }
}

// Null means "leave the text alone", so a caller that wants to clear a text has to pass an empty
// string.
TEST(LiveInfo, NullTextKeepsAndEmptyTextEmpties) {
  qz::CLiveInfoImpl live;
  live.SetLiveTextA("lesson");
  live.SetLiveTextA(nullptr);
  EXPECT_STREQ(live.GetLiveTextA(), "lesson");
  live.SetLiveTextA("");
  EXPECT_STREQ(live.GetLiveTextA(), "");
  live.SetLiveFlagA();
  live.ClearLiveFlagA();
  EXPECT_EQ(live.IsLiveFlagA(), 0);
}

// A copy of one board item by value, so whole boards can be compared with literals. The text is a
// std::string because comparing the raw pointers would compare addresses, not characters.
struct Item {
  uint64_t key;
  uint32_t kind;
  std::string text;
  bool operator==(const Item& other) const { return key == other.key && kind == other.kind && text == other.text; }
};

// Takes a snapshot of the board in its current order. The copies stay usable after later adds and
// removals, which the raw item pointers might not.
std::vector<Item> Board(qz::CTgroupContentBoard& board) {
  // One slot more than needed keeps data() from being null for an empty board and leaves room for
  // a surplus item to show up if the call returned too many.
  std::vector<ITgroupBoardItemInfo*> items(board.GetBoardItemCount() + 1);
  items.resize(board.GetAllBoardItems(items.data(), static_cast<uint32_t>(items.size())));
  std::vector<Item> result;
  for (ITgroupBoardItemInfo* item : items) result.push_back({item->GetItemKey(), item->GetItemKind(), item->GetItemText()});
  return result;
}

// The pair of key and kind identifies an item. Adding (1, 5) a second time drops "a" and appends
// "c", so the order becomes 2, 1 and the count stays at two.
TEST(ContentBoard, AnAddWithAPresentPairReplacesTheItemAtTheNewEnd) {
  qz::CTgroupContentBoard board;
  board.AddBoardItemBack(1, 5, "a");
  board.AddBoardItemBack(2, 5, "b");
  board.AddBoardItemBack(1, 5, "c");
  EXPECT_EQ(Board(board), (std::vector<Item>{{2, 5, "b"}, {1, 5, "c"}}));

  // The same replacement works from the other end: the pair leaves the back and reappears in front
  // with its new text.
  board.AddBoardItemFront(1, 5, "d");
  EXPECT_EQ(Board(board), (std::vector<Item>{{1, 5, "d"}, {2, 5, "b"}}));

  // Same key, other kind: another item.
  ITgroupBoardItemInfo* front = board.AddBoardItemFront(2, 6, nullptr);
  // A null text is accepted for a new item and reads back as an empty string.
  ASSERT_NE(front, nullptr);
  EXPECT_STREQ(front->GetItemText(), "");
  // Room for one item out of three: the copy stops at the capacity and takes the front item. The
  // pointer equals the one the add returned, so callers receive the stored items themselves.
  ITgroupBoardItemInfo* first[1] = {};
  EXPECT_EQ(board.GetAllBoardItems(first, 1), 1u);
  EXPECT_EQ(first[0], front);
  EXPECT_EQ(board.GetAllBoardItems(nullptr, 1), 0u);
  EXPECT_EQ(board.GetBoardItemCount(), 3u);
}

TEST(ContentBoard, LookupsNeedBothKeyAndKind) {
  qz::CTgroupContentBoard board;
  ITgroupBoardItemInfo* item = board.AddBoardItemBack(1, 5, "a");
  EXPECT_EQ(board.FindBoardItem(1, 5), item);
  EXPECT_EQ(board.FindBoardItem(1, 6), nullptr);
  // The key matches but the kind does not, so this removal has to leave the item in place.
  board.RemoveBoardItem(1, 6);
  EXPECT_EQ(board.GetBoardItemCount(), 1u);
  board.RemoveBoardItem(1, 5);
  EXPECT_EQ(board.GetBoardItemCount(), 0u);
}

TEST(ContentBoard, UpdateChangesTheItemInPlace) {
  qz::CTgroupContentBoard board;
  board.AddBoardItemBack(1, 5, "a");
  board.AddBoardItemBack(2, 5, "b");
  board.AddBoardItemBack(3, 5, "c");

  // An unknown pair returns null and must not create an item, unlike the add methods.
  EXPECT_EQ(board.UpdateBoardItem(9, 5, 4, "x", 6), nullptr);
  EXPECT_EQ(Board(board), (std::vector<Item>{{1, 5, "a"}, {2, 5, "b"}, {3, 5, "c"}}));

  // The arguments are the present key and kind, then the new key, the text and the new kind. Item
  // (2, 5, "b") turns into (7, 8, "z") and keeps its place in the middle.
  ITgroupBoardItemInfo* updated = board.UpdateBoardItem(2, 5, 7, "z", 8);
  ASSERT_NE(updated, nullptr);
  EXPECT_EQ(Board(board), (std::vector<Item>{{1, 5, "a"}, {7, 8, "z"}, {3, 5, "c"}}));
  // Null keeps the old text "z" in an update. The earlier pointer still serves because the update
  // changes the existing object and does not replace it.
  board.UpdateBoardItem(7, 8, 7, nullptr, 8);
  EXPECT_STREQ(updated->GetItemText(), "z");

  // Taking another item's pair is allowed; lookups then find the first.
  board.UpdateBoardItem(3, 5, 1, "dup", 5);
  // The board now holds (1, 5, "a"), (7, 8, "z"), (1, 5, "dup"): an update does not check for
  // duplicates, and the search goes from the front.
  EXPECT_STREQ(board.FindBoardItem(1, 5)->GetItemText(), "a");
  // An add then replaces only that first one.
  board.AddBoardItemBack(1, 5, "new");
  // "a" was removed and "new" appended, while "dup" stayed, so the pair is still present twice.
  EXPECT_EQ(Board(board), (std::vector<Item>{{7, 8, "z"}, {1, 5, "dup"}, {1, 5, "new"}}));
  board.ClearBoardItems();
  EXPECT_EQ(board.GetBoardItemCount(), 0u);
}

// Fills every holder and its state bytes so a reset shows what it clears.
void FillHolders(qz::CFunctionHolders& h) {
  // The records have different classes but share the base interface, so one loop can fill them
  // all.
  ITgroupUserBasePorfile* records[] = {&h.ppt_user, &h.wb_user, &h.ds_user,  &h.ls_user, &h.vs_user,
                                       &h.vfile_user, &h.vr_user, &h.mp_user, &h.ac_user};
  for (ITgroupUserBasePorfile* record : records) {
    // Id 8 and role 2 differ from what a reset leaves, which is id 0 and role 255 or 0.
    record->SetUserID(8);
    record->SetUserRole(2);
  }
  h.ppt_state = h.wb_state = h.ds_state = h.ls_state = h.vs_state = h.vfile_state = h.vr_state = h.mp_state = 1;
  h.vfile_state_b = h.vr_state_b = h.ac_state = 1;
  h.ppt_value = 3;
  h.ac_value = 4;
  h.vr_text.Set("vr");
}

// One row ties a reset method to the record and the state members it is responsible for, so the
// same loop can check both what was cleared and what was left alone.
struct HolderReset {
  const char* name;
  void (qz::CFunctionHolders::*reset)();
  ITgroupUserBasePorfile* (*record)(qz::CFunctionHolders&);
  // The bytes are widened to uint32_t so that they fit in one vector with the 32-bit ppt_value.
  std::vector<uint32_t> (*states)(qz::CFunctionHolders&);
  uint8_t role_after;
};

TEST(FunctionHolders, EachResetEmptiesItsOwnHolderOnly) {
  // The AC holder has no row, since none of these eight resets belongs to it; the next test covers
  // it.
  const HolderReset resets[] = {
      {"Ppt", &qz::CFunctionHolders::ResetPptHolder, [](qz::CFunctionHolders& h) -> ITgroupUserBasePorfile* { return &h.ppt_user; },
       [](qz::CFunctionHolders& h) { return std::vector<uint32_t>{h.ppt_state, h.ppt_value}; }, 255},
      {"WB", &qz::CFunctionHolders::ResetWBHolder, [](qz::CFunctionHolders& h) -> ITgroupUserBasePorfile* { return &h.wb_user; },
       [](qz::CFunctionHolders& h) { return std::vector<uint32_t>{h.wb_state}; }, 255},
      {"DS", &qz::CFunctionHolders::ResetDSHolder, [](qz::CFunctionHolders& h) -> ITgroupUserBasePorfile* { return &h.ds_user; },
       [](qz::CFunctionHolders& h) { return std::vector<uint32_t>{h.ds_state}; }, 255},
      {"LS", &qz::CFunctionHolders::ResetLSHolder, [](qz::CFunctionHolders& h) -> ITgroupUserBasePorfile* { return &h.ls_user; },
       [](qz::CFunctionHolders& h) { return std::vector<uint32_t>{h.ls_state}; }, 255},
      {"VS", &qz::CFunctionHolders::ResetVSHolder, [](qz::CFunctionHolders& h) -> ITgroupUserBasePorfile* { return &h.vs_user; },
       [](qz::CFunctionHolders& h) { return std::vector<uint32_t>{h.vs_state}; }, 255},
      {"VFile", &qz::CFunctionHolders::ResetVFileHolder, [](qz::CFunctionHolders& h) -> ITgroupUserBasePorfile* { return &h.vfile_user; },
       [](qz::CFunctionHolders& h) { return std::vector<uint32_t>{h.vfile_state, h.vfile_state_b}; }, 255},
      {"VR", &qz::CFunctionHolders::ResetVRHolder, [](qz::CFunctionHolders& h) -> ITgroupUserBasePorfile* { return &h.vr_user; },
       [](qz::CFunctionHolders& h) { return std::vector<uint32_t>{h.vr_state, h.vr_state_b}; }, 255},
      {"MP", &qz::CFunctionHolders::ResetMPHolder, [](qz::CFunctionHolders& h) -> ITgroupUserBasePorfile* { return &h.mp_user; },
       [](qz::CFunctionHolders& h) { return std::vector<uint32_t>{h.mp_state}; }, 0},
  };
  // Each reset runs on newly filled holders, so a value of zero can come from that reset alone.
  for (const HolderReset& bit : resets) {
    qz::CFunctionHolders holders;
    FillHolders(holders);
    (holders.*bit.reset)();
    EXPECT_EQ(bit.record(holders)->GetUserID(), 0u) << bit.name;
    EXPECT_EQ(bit.record(holders)->GetUserRole(), bit.role_after) << bit.name;
    for (uint32_t state : bit.states(holders)) EXPECT_EQ(state, 0u) << bit.name;
    for (const HolderReset& other : resets) {
      // Both loops walk the same array by reference, so comparing addresses is enough to skip the
      // row under test.
      if (&other == &bit) continue;
      EXPECT_EQ(other.record(holders)->GetUserID(), 8u) << bit.name << " touched " << other.name;
      for (uint32_t state : other.states(holders)) EXPECT_NE(state, 0u) << bit.name << " touched " << other.name;
    }
  }
}

TEST(FunctionHolders, NoResetTouchesTheACHolderOrTheVRText) {
  qz::CFunctionHolders holders;
  FillHolders(holders);
  // The eight resets run one after another on a single object, so a change made by any of them
  // would still be visible in the checks below.
  for (void (qz::CFunctionHolders::*reset)() :
       {&qz::CFunctionHolders::ResetPptHolder, &qz::CFunctionHolders::ResetWBHolder, &qz::CFunctionHolders::ResetDSHolder,
        &qz::CFunctionHolders::ResetLSHolder, &qz::CFunctionHolders::ResetVSHolder,
        &qz::CFunctionHolders::ResetVFileHolder, &qz::CFunctionHolders::ResetVRHolder,
        &qz::CFunctionHolders::ResetMPHolder}) {
    (holders.*reset)();
  }
  EXPECT_EQ(holders.ac_user.GetUserID(), 8u);
  EXPECT_EQ(holders.ac_state, 1);
  EXPECT_EQ(holders.ac_value, 4u);
  // ResetVRHolder clears the VR user and both VR state bytes but not this text, so the old text
  // can still be read after the holder has gone.
  EXPECT_STREQ(holders.vr_text.c_str(), "vr");
  // A new object starts with all bits set here, which shows that the 4 above is the filled value
  // and not a default that was put back.
  EXPECT_EQ(qz::CFunctionHolders().ac_value, 0xFFFFFFFFu);
}

TEST(FunctionHolders, HolderTestNeedsANonZeroHolderId) {
  struct Case {
    uint32_t holder;
    uint32_t myself;
    bool held;
  };
  // The pair 0 / 0 is the important one: the ids are equal, yet nobody holds the function, so
  // plain equality would be wrong.
  const Case cases[] = {{0, 0, false}, {0, 5, false}, {5, 0, false}, {5, 6, false}, {5, 5, true}};
  for (const Case& c : cases) {
    qz::CTgroupDSUser holder(c.holder);
    EXPECT_EQ(qz::CFunctionHolders::IsHeldBy(holder, c.myself), c.held) << c.holder << " / " << c.myself;
  }
}

TEST(FunctionHolders, VFileStateBReadsZeroWithoutAHolder) {
  qz::CFunctionHolders holders;
  // The byte is set while the user id is still 0, and the getter hides it. Setting the id
  // afterwards makes the same stored byte visible, so readers should use the getter and not the
  // field.
  holders.vfile_state_b = 1;
  EXPECT_EQ(holders.GetVFileStateB(), 0);
  holders.vfile_user.SetUserID(8);
  EXPECT_EQ(holders.GetVFileStateB(), 1);
  // This reset clears the id as well as the byte, as the table of resets above checks separately.
  holders.ResetVFileHolder();
  EXPECT_EQ(holders.GetVFileStateB(), 0);
}

}  // namespace
