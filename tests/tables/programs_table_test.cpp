// The operation tables of the course programme, slot by slot.
#include "DataCenter.h"
#include "tests/support/table_order.h"

namespace {

TEST(TableOrder, ITgroupProgramManager) {
  // Seven operations, entries 0 to 6, then the destructor at 7. Virtual calls go by position, so a
  // caller built against another order reaches a wrong function with no compile or link error. An
  // operation added before the destructor moves the destructor too: a caller built earlier would
  // then run the new operation where it meant to destroy the object.
  dctest::ExpectTableOrder<ITgroupProgramManager>("ITgroupProgramManager", {
      DC_SLOT(ITgroupProgramManager, Reset),
      DC_SLOT(ITgroupProgramManager, GetRecentProgramItemList),
      DC_SLOT(ITgroupProgramManager, GetTotalProgramItemList),
      DC_SLOT(ITgroupProgramManager, GetProgramTopicList),
      DC_SLOT(ITgroupProgramManager, GetMyselfTopicList),
      DC_SLOT(ITgroupProgramManager, GetProgramItem),
      DC_SLOT(ITgroupProgramManager, GetProgramTopic),
      DC_SLOT_DESTRUCTOR(ITgroupProgramManager, ITgroupProgramManager),
  });
}

// The holders' interface: no destructor entry.
TEST(TableOrder, ITgroupProgramItemMgr) {
  // Four operations and nothing after them, unlike the other eight tables here, which end in a
  // destructor entry. GetProgramItem is entry 2 in this table and entry 5 in the manager's, so a
  // pointer to one interface cannot be used as the other even though the name agrees.
  dctest::ExpectTableOrder<ITgroupProgramItemMgr>("ITgroupProgramItemMgr", {
      DC_SLOT(ITgroupProgramItemMgr, AddProgramItem),
      DC_SLOT(ITgroupProgramItemMgr, ReleaseProgramItem),
      DC_SLOT(ITgroupProgramItemMgr, GetProgramItem),
      DC_SLOT(ITgroupProgramItemMgr, GetProgramItems),
  });
}

// 94 operations, then the destructor.
TEST(TableOrder, ITgroupProgramItem) {
  // Counting from zero, the destructor is entry 94. The order is not a plain run of getter and
  // setter pairs. The class, status and mode codes (4 to 6) have no setter; mode, status and class
  // return with setters at 19 to 24, in the opposite order. SetProgramItemLabelA (37) follows the
  // start time pair and SetProgramItemLabelB (40) the end time pair, with both label getters after
  // them at 41 and 42. Values D and E and their labels repeat that pattern from 49 to 56, while
  // label C lists its setter just before its getter.
  dctest::ExpectTableOrder<ITgroupProgramItem>("ITgroupProgramItem", {
      DC_SLOT(ITgroupProgramItem, GetProgramItemID),
      DC_SLOT(ITgroupProgramItem, SetProgramItemID),
      DC_SLOT(ITgroupProgramItem, IsProgramItemValid),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValid),
      DC_SLOT(ITgroupProgramItem, GetProgramItemClassCode),
      DC_SLOT(ITgroupProgramItem, GetProgramItemStatusCode),
      DC_SLOT(ITgroupProgramItem, GetProgramItemModeCode),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueA),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueA),
      DC_SLOT(ITgroupProgramItem, GetProgramItemTextA),
      DC_SLOT(ITgroupProgramItem, SetProgramItemTextA),
      DC_SLOT(ITgroupProgramItem, GetProgramItemTextB),
      DC_SLOT(ITgroupProgramItem, SetProgramItemTextB),
      DC_SLOT(ITgroupProgramItem, GetProgramItemTextC),
      DC_SLOT(ITgroupProgramItem, SetProgramItemTextC),
      DC_SLOT(ITgroupProgramItem, GetProgramItemTextD),
      DC_SLOT(ITgroupProgramItem, SetProgramItemTextD),
      DC_SLOT(ITgroupProgramItem, GetProgramItemTextE),
      DC_SLOT(ITgroupProgramItem, SetProgramItemTextE),
      DC_SLOT(ITgroupProgramItem, GetProgramItemMode),
      DC_SLOT(ITgroupProgramItem, SetProgramItemMode),
      DC_SLOT(ITgroupProgramItem, GetProgramItemStatus),
      DC_SLOT(ITgroupProgramItem, SetProgramItemStatus),
      DC_SLOT(ITgroupProgramItem, GetProgramItemClass),
      DC_SLOT(ITgroupProgramItem, SetProgramItemClass),
      DC_SLOT(ITgroupProgramItem, GetProgramItemFlagA),
      DC_SLOT(ITgroupProgramItem, SetProgramItemFlagA),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueB),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueB),
      DC_SLOT(ITgroupProgramItem, GetProgramItemTextF),
      DC_SLOT(ITgroupProgramItem, SetProgramItemTextF),
      DC_SLOT(ITgroupProgramItem, GetProgramItemTextG),
      DC_SLOT(ITgroupProgramItem, SetProgramItemTextG),
      DC_SLOT(ITgroupProgramItem, GetProgramItemTextH),
      DC_SLOT(ITgroupProgramItem, SetProgramItemTextH),
      DC_SLOT(ITgroupProgramItem, GetStartTime),
      DC_SLOT(ITgroupProgramItem, SetStartTime),
      DC_SLOT(ITgroupProgramItem, SetProgramItemLabelA),
      DC_SLOT(ITgroupProgramItem, GetEndTime),
      DC_SLOT(ITgroupProgramItem, SetEndTime),
      DC_SLOT(ITgroupProgramItem, SetProgramItemLabelB),
      DC_SLOT(ITgroupProgramItem, GetProgramItemLabelA),
      DC_SLOT(ITgroupProgramItem, GetProgramItemLabelB),
      DC_SLOT(ITgroupProgramItem, GetProgramItemFlagB),
      DC_SLOT(ITgroupProgramItem, SetProgramItemFlagB),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueC),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueC),
      DC_SLOT(ITgroupProgramItem, SetProgramItemLabelC),
      DC_SLOT(ITgroupProgramItem, GetProgramItemLabelC),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueD),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueD),
      DC_SLOT(ITgroupProgramItem, SetProgramItemLabelD),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueE),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueE),
      DC_SLOT(ITgroupProgramItem, SetProgramItemLabelE),
      DC_SLOT(ITgroupProgramItem, GetProgramItemLabelD),
      DC_SLOT(ITgroupProgramItem, GetProgramItemLabelE),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueF),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueF),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueG),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueG),
      DC_SLOT(ITgroupProgramItem, GetProgramItemTextI),
      DC_SLOT(ITgroupProgramItem, SetProgramItemTextI),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueH),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueH),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueI),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueI),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueJ),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueJ),
      DC_SLOT(ITgroupProgramItem, GetProgramItemFlagC),
      DC_SLOT(ITgroupProgramItem, SetProgramItemFlagC),
      DC_SLOT(ITgroupProgramItem, GetProgramItemFlagD),
      DC_SLOT(ITgroupProgramItem, SetProgramItemFlagD),
      DC_SLOT(ITgroupProgramItem, IsInWindow10Minutes),
      DC_SLOT(ITgroupProgramItem, IsInWindow5Minutes),
      DC_SLOT(ITgroupProgramItem, IsInWindowMinutes),
      DC_SLOT(ITgroupProgramItem, IsEndedBefore),
      DC_SLOT(ITgroupProgramItem, GetSecondsToStart),
      DC_SLOT(ITgroupProgramItem, GetProgramItemReal),
      DC_SLOT(ITgroupProgramItem, SetProgramItemReal),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueK),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueK),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueL),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueL),
      DC_SLOT(ITgroupProgramItem, GetProgramItemFlagE),
      DC_SLOT(ITgroupProgramItem, SetProgramItemFlagE),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueM),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueM),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueN),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueN),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueO),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueO),
      DC_SLOT(ITgroupProgramItem, GetProgramItemValueP),
      DC_SLOT(ITgroupProgramItem, SetProgramItemValueP),
      DC_SLOT_DESTRUCTOR(ITgroupProgramItem, ITgroupProgramItem),
  });
}

TEST(TableOrder, ITgroupRecentProgramItemList) {
  // Thirteen operations, then the destructor at 13. The within-5 and within-10 items each have a
  // getter and a setter, but only within-10 also has a yes-or-no query, at entry 8, which puts the
  // later pairs at odd entries. The flag lists its getter first (9 and 10), the count its setter
  // first (11 and 12). Turning the count pair round to match would make a caller built earlier run
  // the setter when it wants to read.
  dctest::ExpectTableOrder<ITgroupRecentProgramItemList>("ITgroupRecentProgramItemList", {
      DC_SLOT(ITgroupRecentProgramItemList, Reset),
      DC_SLOT(ITgroupRecentProgramItemList, AddProgramItem),
      DC_SLOT(ITgroupRecentProgramItemList, GetProgramItemCount),
      DC_SLOT(ITgroupRecentProgramItemList, GetAllProgramItems),
      DC_SLOT(ITgroupRecentProgramItemList, GetNextItemWithin5),
      DC_SLOT(ITgroupRecentProgramItemList, SetNextItemWithin5),
      DC_SLOT(ITgroupRecentProgramItemList, GetNextItemWithin10),
      DC_SLOT(ITgroupRecentProgramItemList, SetNextItemWithin10),
      DC_SLOT(ITgroupRecentProgramItemList, IsNextItemWithin10),
      DC_SLOT(ITgroupRecentProgramItemList, GetRecentFlag),
      DC_SLOT(ITgroupRecentProgramItemList, SetRecentFlag),
      DC_SLOT(ITgroupRecentProgramItemList, SetRecentCount),
      DC_SLOT(ITgroupRecentProgramItemList, GetRecentCount),
      DC_SLOT_DESTRUCTOR(ITgroupRecentProgramItemList, ITgroupRecentProgramItemList),
  });
}

TEST(TableOrder, ITgroupTotalProgramItemList) {
  // Eleven operations, then the destructor at 11. RemoveProgramItem at entry 2 has no counterpart
  // in the recent list, so GetProgramItemCount is entry 3 here and 2 there, and GetAllProgramItems
  // 4 here and 3 there. The two lists are not interchangeable: a total list called through a
  // recent-list pointer would answer a count call with RemoveProgramItem.
  dctest::ExpectTableOrder<ITgroupTotalProgramItemList>("ITgroupTotalProgramItemList", {
      DC_SLOT(ITgroupTotalProgramItemList, Reset),
      DC_SLOT(ITgroupTotalProgramItemList, AddProgramItem),
      DC_SLOT(ITgroupTotalProgramItemList, RemoveProgramItem),
      DC_SLOT(ITgroupTotalProgramItemList, GetProgramItemCount),
      DC_SLOT(ITgroupTotalProgramItemList, GetAllProgramItems),
      DC_SLOT(ITgroupTotalProgramItemList, GetTotalValueA),
      DC_SLOT(ITgroupTotalProgramItemList, SetTotalValueA),
      DC_SLOT(ITgroupTotalProgramItemList, GetTotalValueB),
      DC_SLOT(ITgroupTotalProgramItemList, SetTotalValueB),
      DC_SLOT(ITgroupTotalProgramItemList, GetTotalFlag),
      DC_SLOT(ITgroupTotalProgramItemList, SetTotalFlag),
      DC_SLOT_DESTRUCTOR(ITgroupTotalProgramItemList, ITgroupTotalProgramItemList),
  });
}

TEST(TableOrder, ITgroupProgramTopicList) {
  // Twelve operations, then the destructor at 12. The three value pairs come first, at 1 to 6, and
  // the topic operations follow at 7 to 11. The two item lists above do it the other way round,
  // with their items right after Reset, so AddTopic is entry 7 where their AddProgramItem is entry
  // 1.
  dctest::ExpectTableOrder<ITgroupProgramTopicList>("ITgroupProgramTopicList", {
      DC_SLOT(ITgroupProgramTopicList, Reset),
      DC_SLOT(ITgroupProgramTopicList, GetTopicListValueA),
      DC_SLOT(ITgroupProgramTopicList, SetTopicListValueA),
      DC_SLOT(ITgroupProgramTopicList, GetTopicListValueB),
      DC_SLOT(ITgroupProgramTopicList, SetTopicListValueB),
      DC_SLOT(ITgroupProgramTopicList, GetTopicListValueC),
      DC_SLOT(ITgroupProgramTopicList, SetTopicListValueC),
      DC_SLOT(ITgroupProgramTopicList, AddTopic),
      DC_SLOT(ITgroupProgramTopicList, RemoveTopic),
      DC_SLOT(ITgroupProgramTopicList, GetTopic),
      DC_SLOT(ITgroupProgramTopicList, GetTopicCount),
      DC_SLOT(ITgroupProgramTopicList, GetAllTopics),
      DC_SLOT_DESTRUCTOR(ITgroupProgramTopicList, ITgroupProgramTopicList),
  });
}

TEST(TableOrder, ITgroupMyselfTopicList) {
  // Seven operations, then the destructor at 7. There is no RemoveTopic, and the value pair (4 and
  // 5) sits between the count and GetAllTopics. Of the names shared with ITgroupProgramTopicList
  // only Reset keeps its entry: AddTopic is 1 here and 7 there, GetAllTopics 6 here and 11 there.
  // Moving GetAllTopics up beside the count would shift the value pair by one.
  dctest::ExpectTableOrder<ITgroupMyselfTopicList>("ITgroupMyselfTopicList", {
      DC_SLOT(ITgroupMyselfTopicList, Reset),
      DC_SLOT(ITgroupMyselfTopicList, AddTopic),
      DC_SLOT(ITgroupMyselfTopicList, GetTopic),
      DC_SLOT(ITgroupMyselfTopicList, GetTopicCount),
      DC_SLOT(ITgroupMyselfTopicList, GetMyselfTopicValue),
      DC_SLOT(ITgroupMyselfTopicList, SetMyselfTopicValue),
      DC_SLOT(ITgroupMyselfTopicList, GetAllTopics),
      DC_SLOT_DESTRUCTOR(ITgroupMyselfTopicList, ITgroupMyselfTopicList),
  });
}

TEST(TableOrder, ITgroupProgramTopic) {
  // Forty-eight operations, then the destructor at 48. After Reset, entries 1 to 40 are twenty
  // pairs with the getter at the odd entry. The topic ID is the second pair (3 and 4), behind
  // value A, and long value A (21 and 22) stands between texts F and G. The unit operations take
  // 41 to 45, and flag E comes only after them, at 46 and 47, apart from flags A to D. Moving it
  // up beside flag D would shift value F and all five unit operations by two.
  dctest::ExpectTableOrder<ITgroupProgramTopic>("ITgroupProgramTopic", {
      DC_SLOT(ITgroupProgramTopic, Reset),
      DC_SLOT(ITgroupProgramTopic, GetTopicValueA),
      DC_SLOT(ITgroupProgramTopic, SetTopicValueA),
      DC_SLOT(ITgroupProgramTopic, GetTopicID),
      DC_SLOT(ITgroupProgramTopic, SetTopicID),
      DC_SLOT(ITgroupProgramTopic, GetTopicTextA),
      DC_SLOT(ITgroupProgramTopic, SetTopicTextA),
      DC_SLOT(ITgroupProgramTopic, GetTopicTextB),
      DC_SLOT(ITgroupProgramTopic, SetTopicTextB),
      DC_SLOT(ITgroupProgramTopic, GetTopicTextC),
      DC_SLOT(ITgroupProgramTopic, SetTopicTextC),
      DC_SLOT(ITgroupProgramTopic, GetTopicValueB),
      DC_SLOT(ITgroupProgramTopic, SetTopicValueB),
      DC_SLOT(ITgroupProgramTopic, GetTopicValueC),
      DC_SLOT(ITgroupProgramTopic, SetTopicValueC),
      DC_SLOT(ITgroupProgramTopic, GetTopicTextD),
      DC_SLOT(ITgroupProgramTopic, SetTopicTextD),
      DC_SLOT(ITgroupProgramTopic, GetTopicTextE),
      DC_SLOT(ITgroupProgramTopic, SetTopicTextE),
      DC_SLOT(ITgroupProgramTopic, GetTopicTextF),
      DC_SLOT(ITgroupProgramTopic, SetTopicTextF),
      DC_SLOT(ITgroupProgramTopic, GetTopicLongValueA),
      DC_SLOT(ITgroupProgramTopic, SetTopicLongValueA),
      DC_SLOT(ITgroupProgramTopic, GetTopicTextG),
      DC_SLOT(ITgroupProgramTopic, SetTopicTextG),
      DC_SLOT(ITgroupProgramTopic, GetTopicLongValueB),
      DC_SLOT(ITgroupProgramTopic, SetTopicLongValueB),
      DC_SLOT(ITgroupProgramTopic, GetTopicValueD),
      DC_SLOT(ITgroupProgramTopic, SetTopicValueD),
      DC_SLOT(ITgroupProgramTopic, GetTopicFlagA),
      DC_SLOT(ITgroupProgramTopic, SetTopicFlagA),
      DC_SLOT(ITgroupProgramTopic, GetTopicFlagB),
      DC_SLOT(ITgroupProgramTopic, SetTopicFlagB),
      DC_SLOT(ITgroupProgramTopic, GetTopicFlagC),
      DC_SLOT(ITgroupProgramTopic, SetTopicFlagC),
      DC_SLOT(ITgroupProgramTopic, GetTopicValueE),
      DC_SLOT(ITgroupProgramTopic, SetTopicValueE),
      DC_SLOT(ITgroupProgramTopic, GetTopicFlagD),
      DC_SLOT(ITgroupProgramTopic, SetTopicFlagD),
      DC_SLOT(ITgroupProgramTopic, GetTopicValueF),
      DC_SLOT(ITgroupProgramTopic, SetTopicValueF),
      DC_SLOT(ITgroupProgramTopic, AddUnit),
      DC_SLOT(ITgroupProgramTopic, GetUnit),
      DC_SLOT(ITgroupProgramTopic, GetUnitCount),
      DC_SLOT(ITgroupProgramTopic, GetAllUnits),
      DC_SLOT(ITgroupProgramTopic, ClearUnits),
      DC_SLOT(ITgroupProgramTopic, GetTopicFlagE),
      DC_SLOT(ITgroupProgramTopic, SetTopicFlagE),
      DC_SLOT_DESTRUCTOR(ITgroupProgramTopic, ITgroupProgramTopic),
  });
}

TEST(TableOrder, ITgroupProgramUnit) {
  // Eleven operations, then the destructor at 11. The ID, value and text pairs fill entries 1 to
  // 6. The item operations keep the order of the total list (add, remove, count, all) but stand at
  // 7 to 10 instead of 1 to 4.
  dctest::ExpectTableOrder<ITgroupProgramUnit>("ITgroupProgramUnit", {
      DC_SLOT(ITgroupProgramUnit, Reset),
      DC_SLOT(ITgroupProgramUnit, GetUnitID),
      DC_SLOT(ITgroupProgramUnit, SetUnitID),
      DC_SLOT(ITgroupProgramUnit, GetUnitValue),
      DC_SLOT(ITgroupProgramUnit, SetUnitValue),
      DC_SLOT(ITgroupProgramUnit, GetUnitText),
      DC_SLOT(ITgroupProgramUnit, SetUnitText),
      DC_SLOT(ITgroupProgramUnit, AddProgramItem),
      DC_SLOT(ITgroupProgramUnit, RemoveProgramItem),
      DC_SLOT(ITgroupProgramUnit, GetProgramItemCount),
      DC_SLOT(ITgroupProgramUnit, GetAllProgramItems),
      DC_SLOT_DESTRUCTOR(ITgroupProgramUnit, ITgroupProgramUnit),
  });
}

}  // namespace
