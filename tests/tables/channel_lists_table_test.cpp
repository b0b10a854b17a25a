// Operation tables of the lists and records a channel embeds. The lists'
// destructors are added by their classes after the last operation, so no
// table lists one; the mic order entry and the live info have none at all.
#include <type_traits>

#include "DataCenter.h"
#include "tests/support/table_order.h"

namespace {

// Pins the virtual-table order of a set of small interfaces, because compiled callers reach a
// virtual operation by its position in the table and not by its name. Each test first checks at
// compile time that the interface has no virtual destructor, then hands dctest::ExpectTableOrder
// the interface's name and its operations, wrapped in DC_SLOT, in the required order. The tests
// share no state, so they can run alone or in any order. An operation inserted midway moves every
// later one down a slot, so a declaration and its row here must change together.
TEST(TableOrder, ITGroupHandupList) {
  // A virtual destructor declared in the interface or inherited by it would add entries of its own
  // to the table, two of them under the Itanium C++ ABI (the complete-object and the deleting
  // form), and push down whatever is declared after it. The check stops the build, so such a
  // header never gets as far as a test run. It also means an implementing object must not be
  // deleted through a pointer to this interface, which is undefined behaviour without a virtual
  // destructor.
  static_assert(!std::has_virtual_destructor<ITGroupHandupList>::value, "no destructor entry");
  // Counted from zero, the 18 rows run from SetHandupValue at slot 0 to GetHandupUsersInOrder at
  // slot 17. Similar names are distinct slots and must not be merged or exchanged: RemoveHandup is
  // 5, RemoveFromHandupOrder is 11 and RemoveHandupUser is 14.
  dctest::ExpectTableOrder<ITGroupHandupList>("ITGroupHandupList", {
      DC_SLOT(ITGroupHandupList, SetHandupValue),
      DC_SLOT(ITGroupHandupList, GetHandupValue),
      DC_SLOT(ITGroupHandupList, ClearHandupList),
      DC_SLOT(ITGroupHandupList, GetHandupOrderCount),
      DC_SLOT(ITGroupHandupList, IsInHandupOrder),
      DC_SLOT(ITGroupHandupList, RemoveHandup),
      DC_SLOT(ITGroupHandupList, ClearHandupOrder),
      DC_SLOT(ITGroupHandupList, GetHandupOrderIndex),
      DC_SLOT(ITGroupHandupList, SetHandupOrder),
      DC_SLOT(ITGroupHandupList, GetHandupOrder),
      DC_SLOT(ITGroupHandupList, AddToHandupOrder),
      DC_SLOT(ITGroupHandupList, RemoveFromHandupOrder),
      DC_SLOT(ITGroupHandupList, FindHandupOrderIndex),
      DC_SLOT(ITGroupHandupList, RemoveAllHandupUsers),
      DC_SLOT(ITGroupHandupList, RemoveHandupUser),
      DC_SLOT(ITGroupHandupList, AddHandupUser),
      DC_SLOT(ITGroupHandupList, GetHandupUser),
      DC_SLOT(ITGroupHandupList, GetHandupUsersInOrder),
  });
}

// Four getter and setter pairs fill slots 0 to 7, getters on the even slots and setters on the odd
// ones. Exchanging the two halves of a pair keeps the count at eight, so it shows up in the order
// alone.
TEST(TableOrder, ITgroupMicListOrderInfo) {
  static_assert(!std::has_virtual_destructor<ITgroupMicListOrderInfo>::value, "no destructor entry");
  dctest::ExpectTableOrder<ITgroupMicListOrderInfo>("ITgroupMicListOrderInfo", {
      DC_SLOT(ITgroupMicListOrderInfo, GetOrderUserID),
      DC_SLOT(ITgroupMicListOrderInfo, SetOrderUserID),
      DC_SLOT(ITgroupMicListOrderInfo, GetOrderState),
      DC_SLOT(ITgroupMicListOrderInfo, SetOrderState),
      DC_SLOT(ITgroupMicListOrderInfo, GetOrderValueA),
      DC_SLOT(ITgroupMicListOrderInfo, SetOrderValueA),
      DC_SLOT(ITgroupMicListOrderInfo, GetOrderValueB),
      DC_SLOT(ITgroupMicListOrderInfo, SetOrderValueB),
  });
}

// The first six of the 21 rows have the same shape as the hand-up list, but the tables part at
// slot 6: GetMicOrderRoleCount stands here where the other has ClearHandupOrder, and ClearMicOrder
// comes at slot 9. Rows therefore can't be carried over from one list to the other by position.
TEST(TableOrder, ITGroupMicList) {
  static_assert(!std::has_virtual_destructor<ITGroupMicList>::value, "no destructor entry");
  dctest::ExpectTableOrder<ITGroupMicList>("ITGroupMicList", {
      DC_SLOT(ITGroupMicList, SetMicValue),
      DC_SLOT(ITGroupMicList, GetMicValue),
      DC_SLOT(ITGroupMicList, ClearMicList),
      DC_SLOT(ITGroupMicList, GetMicOrderCount),
      DC_SLOT(ITGroupMicList, IsInMicOrder),
      DC_SLOT(ITGroupMicList, RemoveMic),
      DC_SLOT(ITGroupMicList, GetMicOrderRoleCount),
      DC_SLOT(ITGroupMicList, GetMicUserAt),
      DC_SLOT(ITGroupMicList, GetFirstMicOrderUserID),
      DC_SLOT(ITGroupMicList, ClearMicOrder),
      DC_SLOT(ITGroupMicList, MoveMicOrderToFront),
      DC_SLOT(ITGroupMicList, GetMicOrderEntries),
      DC_SLOT(ITGroupMicList, AddMicOrder),
      DC_SLOT(ITGroupMicList, GetMicOrderEntry),
      DC_SLOT(ITGroupMicList, GetMicOrderIndex),
      DC_SLOT(ITGroupMicList, RemoveMicOrder),
      DC_SLOT(ITGroupMicList, RemoveAllMicUsers),
      DC_SLOT(ITGroupMicList, RemoveMicUser),
      DC_SLOT(ITGroupMicList, AddMicUser),
      DC_SLOT(ITGroupMicList, GetMicUser),
      DC_SLOT(ITGroupMicList, GetMicUsersInOrder),
  });
}

// The nine rows include an index lookup at slot 5, which the two invited-user lists below do not
// have. It puts RemoveAllDoubleVideoUsers at slot 6, while their remove-all operations are at slot
// 5.
TEST(TableOrder, ITgroupDoubleVideoUserList) {
  static_assert(!std::has_virtual_destructor<ITgroupDoubleVideoUserList>::value, "no destructor entry");
  dctest::ExpectTableOrder<ITgroupDoubleVideoUserList>("ITgroupDoubleVideoUserList", {
      DC_SLOT(ITgroupDoubleVideoUserList, AddDoubleVideoUser),
      DC_SLOT(ITgroupDoubleVideoUserList, RemoveDoubleVideoUser),
      DC_SLOT(ITgroupDoubleVideoUserList, GetAllDoubleVideoUsers),
      DC_SLOT(ITgroupDoubleVideoUserList, GetDoubleVideoUser),
      DC_SLOT(ITgroupDoubleVideoUserList, GetDoubleVideoUserAt),
      DC_SLOT(ITgroupDoubleVideoUserList, GetDoubleVideoUserIndex),
      DC_SLOT(ITgroupDoubleVideoUserList, RemoveAllDoubleVideoUsers),
      DC_SLOT(ITgroupDoubleVideoUserList, GetDoubleVideoUserCount),
      DC_SLOT(ITgroupDoubleVideoUserList, IsDoubleVideoUser),
  });
}

// Eight rows, from AddInvitedVideoUser at slot 0 to IsInvitedVideoUser at slot 7.
TEST(TableOrder, ITgroupInvitedVideoUserList) {
  static_assert(!std::has_virtual_destructor<ITgroupInvitedVideoUserList>::value, "no destructor entry");
  dctest::ExpectTableOrder<ITgroupInvitedVideoUserList>("ITgroupInvitedVideoUserList", {
      DC_SLOT(ITgroupInvitedVideoUserList, AddInvitedVideoUser),
      DC_SLOT(ITgroupInvitedVideoUserList, RemoveInvitedVideoUser),
      DC_SLOT(ITgroupInvitedVideoUserList, GetAllInvitedVideoUsers),
      DC_SLOT(ITgroupInvitedVideoUserList, GetInvitedVideoUser),
      DC_SLOT(ITgroupInvitedVideoUserList, GetInvitedVideoUserAt),
      DC_SLOT(ITgroupInvitedVideoUserList, RemoveAllInvitedVideoUsers),
      DC_SLOT(ITgroupInvitedVideoUserList, GetInvitedVideoUserCount),
      DC_SLOT(ITgroupInvitedVideoUserList, IsInvitedVideoUser),
  });
}

// Same row shape as the invited video list, but a separate interface with a table of its own, so a
// change to one has to be repeated in the other by hand if they are to stay alike.
TEST(TableOrder, ITgroupInvitedMicUserList) {
  static_assert(!std::has_virtual_destructor<ITgroupInvitedMicUserList>::value, "no destructor entry");
  dctest::ExpectTableOrder<ITgroupInvitedMicUserList>("ITgroupInvitedMicUserList", {
      DC_SLOT(ITgroupInvitedMicUserList, AddInvitedMicUser),
      DC_SLOT(ITgroupInvitedMicUserList, RemoveInvitedMicUser),
      DC_SLOT(ITgroupInvitedMicUserList, GetAllInvitedMicUsers),
      DC_SLOT(ITgroupInvitedMicUserList, GetInvitedMicUser),
      DC_SLOT(ITgroupInvitedMicUserList, GetInvitedMicUserAt),
      DC_SLOT(ITgroupInvitedMicUserList, RemoveAllInvitedMicUsers),
      DC_SLOT(ITgroupInvitedMicUserList, GetInvitedMicUserCount),
      DC_SLOT(ITgroupInvitedMicUserList, IsInvitedMicUser),
  });
}

// Expands to two rows joined by a comma, so one use fills two neighbouring slots. The parameter
// names stand for first and second place, not for roles: where the setter comes first in the table
// it is passed first, as in DC_LIVE_PAIR(SetLiveByteA, GetLiveByteA), which gives slots 43 and 44.
#define DC_LIVE_PAIR(Get, Set) DC_SLOT(ITgroupLiveInfo, Get), DC_SLOT(ITgroupLiveInfo, Set)

// The rows add up as 1 for ResetLiveInfo, 14 pairs, 3 for live flag A, 3 pairs, 1 for GetLecturer
// and 15 pairs: 1 + 28 + 3 + 6 + 1 + 30 = 69. Slots start at zero, so the last row is slot 68 and
// the end probe checked after the list lands on 69. Adding an operation means changing that number
// as well as the list.
TEST(TableOrder, ITgroupLiveInfo) {
  static_assert(!std::has_virtual_destructor<ITgroupLiveInfo>::value, "no destructor entry");
  // Setters come first for live byte A, live value P and live flag B (slots 43 to 48); live flag C
  // at slot 49 goes back to reader first.
  dctest::ExpectTableOrder<ITgroupLiveInfo>("ITgroupLiveInfo", {
      DC_SLOT(ITgroupLiveInfo, ResetLiveInfo),
      DC_LIVE_PAIR(GetLiveTextA, SetLiveTextA),
      DC_LIVE_PAIR(GetLiveValueA, SetLiveValueA),
      DC_LIVE_PAIR(GetLiveTextB, SetLiveTextB),
      DC_LIVE_PAIR(GetLiveTextC, SetLiveTextC),
      DC_LIVE_PAIR(GetLiveTextD, SetLiveTextD),
      DC_LIVE_PAIR(GetLiveValueB, SetLiveValueB),
      DC_LIVE_PAIR(GetLiveValueC, SetLiveValueC),
      DC_LIVE_PAIR(GetLiveValueD, SetLiveValueD),
      DC_LIVE_PAIR(GetLiveValueE, SetLiveValueE),
      DC_LIVE_PAIR(GetLiveValueF, SetLiveValueF),
      DC_LIVE_PAIR(GetLiveValueG, SetLiveValueG),
      DC_LIVE_PAIR(GetLiveValueH, SetLiveValueH),
      DC_LIVE_PAIR(GetLiveValueI, SetLiveValueI),
      DC_LIVE_PAIR(GetLiveValueJ, SetLiveValueJ),
      DC_SLOT(ITgroupLiveInfo, IsLiveFlagA),
      DC_SLOT(ITgroupLiveInfo, SetLiveFlagA),
      DC_SLOT(ITgroupLiveInfo, ClearLiveFlagA),
      DC_LIVE_PAIR(GetLiveValueK, SetLiveValueK),
      DC_LIVE_PAIR(GetLiveValueL, SetLiveValueL),
      DC_LIVE_PAIR(GetLiveValueM, SetLiveValueM),
      DC_SLOT(ITgroupLiveInfo, GetLecturer),
      DC_LIVE_PAIR(GetLiveValueN, SetLiveValueN),
      DC_LIVE_PAIR(GetLiveValueO, SetLiveValueO),
      DC_LIVE_PAIR(SetLiveByteA, GetLiveByteA),
      DC_LIVE_PAIR(SetLiveValueP, GetLiveValueP),
      DC_LIVE_PAIR(SetLiveFlagB, IsLiveFlagB),
      DC_LIVE_PAIR(IsLiveFlagC, SetLiveFlagC),
      DC_LIVE_PAIR(GetLiveValueQ, SetLiveValueQ),
      DC_LIVE_PAIR(GetLiveValueR, SetLiveValueR),
      DC_LIVE_PAIR(GetLiveValueS, SetLiveValueS),
      DC_LIVE_PAIR(GetLiveValueT, SetLiveValueT),
      DC_LIVE_PAIR(GetLiveValueU, SetLiveValueU),
      DC_LIVE_PAIR(GetLiveTextE, SetLiveTextE),
      DC_LIVE_PAIR(GetLiveTextF, SetLiveTextF),
      DC_LIVE_PAIR(GetLiveValueV, SetLiveValueV),
      DC_LIVE_PAIR(GetLiveValueW, SetLiveValueW),
  });
  // 69 operations: the table is sized exactly.
  EXPECT_EQ(dctest::SlotOf(&dctest::TableEndProbe<ITgroupLiveInfo>::TableEnd), 69);
}

// Three getter and setter pairs, slots 0 to 5.
TEST(TableOrder, ITgroupBoardItemInfo) {
  static_assert(!std::has_virtual_destructor<ITgroupBoardItemInfo>::value, "no destructor entry");
  dctest::ExpectTableOrder<ITgroupBoardItemInfo>("ITgroupBoardItemInfo", {
      DC_SLOT(ITgroupBoardItemInfo, GetItemKey),
      DC_SLOT(ITgroupBoardItemInfo, SetItemKey),
      DC_SLOT(ITgroupBoardItemInfo, GetItemText),
      DC_SLOT(ITgroupBoardItemInfo, SetItemText),
      DC_SLOT(ITgroupBoardItemInfo, GetItemKind),
      DC_SLOT(ITgroupBoardItemInfo, SetItemKind),
  });
}

// AddBoardItemBack (slot 3) comes before AddBoardItemFront (slot 4). Exchanging them would leave
// the count and the other six rows unchanged, so a caller bound to the old order would add at the
// wrong end.
TEST(TableOrder, ITgroupContentBoard) {
  static_assert(!std::has_virtual_destructor<ITgroupContentBoard>::value, "no destructor entry");
  dctest::ExpectTableOrder<ITgroupContentBoard>("ITgroupContentBoard", {
      DC_SLOT(ITgroupContentBoard, ClearBoardItems),
      DC_SLOT(ITgroupContentBoard, GetBoardItemCount),
      DC_SLOT(ITgroupContentBoard, GetAllBoardItems),
      DC_SLOT(ITgroupContentBoard, AddBoardItemBack),
      DC_SLOT(ITgroupContentBoard, AddBoardItemFront),
      DC_SLOT(ITgroupContentBoard, UpdateBoardItem),
      DC_SLOT(ITgroupContentBoard, FindBoardItem),
      DC_SLOT(ITgroupContentBoard, RemoveBoardItem),
  });
}

}  // namespace
