// The hand-up and mic lists: their orders, their records, and how the two
// stay independent of each other.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "channel/hand_list.h"
#include "channel/mic_list.h"

namespace {

// Copies the order out through the list's own call. The buffer has one place more than the
// reported count, so a copy longer than the count shows up as an extra id, and the 0xDEAD filler
// shows any place that was counted but not written. The spare place also means an empty list is
// still given a real array.
std::vector<uint32_t> HandOrder(qz::CTgroupChannelHandList& list) {
  std::vector<uint32_t> ids(list.GetHandupOrderCount() + 1, 0xDEAD);
  ids.resize(list.GetHandupOrder(ids.data(), static_cast<uint32_t>(ids.size())));
  return ids;
}

// Uses the same spare place as HandOrder, then reads the id from each entry. Each counted pointer
// is dereferenced, so the list must not count a null entry.
std::vector<uint32_t> MicOrder(qz::CTgroupChannelMicList& list) {
  std::vector<ITgroupMicListOrderInfo*> entries(list.GetMicOrderCount() + 1);
  entries.resize(list.GetMicOrderEntries(entries.data(), static_cast<uint32_t>(entries.size())));
  std::vector<uint32_t> ids;
  for (ITgroupMicListOrderInfo* entry : entries) ids.push_back(entry->GetOrderUserID());
  return ids;
}

// kRemove runs RemoveFromHandupOrder and kRemoveHandup runs RemoveHandup; they stay separate so
// that each call's effect on the order is checked.
enum class HandOp { kAdd, kRemove, kRemoveHandup };

// The ops run in sequence on an empty list, and order is the expected result from front to back.
// The name only labels a failure.
struct HandCase {
  const char* name;
  std::vector<std::pair<HandOp, uint32_t>> ops;
  std::vector<uint32_t> order;
};

TEST(HandList, OrderIsAQueueOfDistinctIdsUnderAddToHandupOrder) {
  // In the second case, 4 and 7 give {4, 7}; raising 4 again takes it out and appends it, which
  // gives {7, 4} and not {4, 7, 4}.
  const HandCase cases[] = {
      {"appends in call order", {{HandOp::kAdd, 4}, {HandOp::kAdd, 7}, {HandOp::kAdd, 2}}, {4, 7, 2}},
      {"a second raise moves to the back", {{HandOp::kAdd, 4}, {HandOp::kAdd, 7}, {HandOp::kAdd, 4}}, {7, 4}},
      {"removing from the middle closes the gap",
       {{HandOp::kAdd, 4}, {HandOp::kAdd, 7}, {HandOp::kAdd, 2}, {HandOp::kRemove, 7}},
       {4, 2}},
      {"removing an absent id changes nothing", {{HandOp::kAdd, 4}, {HandOp::kRemove, 9}}, {4}},
      {"RemoveHandup takes the id out of the order",
       {{HandOp::kAdd, 4}, {HandOp::kAdd, 7}, {HandOp::kRemoveHandup, 4}},
       {7}},
  };
  for (const HandCase& c : cases) {
    qz::CTgroupChannelHandList list;
    for (const auto& op : c.ops) {
      if (op.first == HandOp::kAdd) list.AddToHandupOrder(op.second);
      if (op.first == HandOp::kRemove) list.RemoveFromHandupOrder(op.second);
      if (op.first == HandOp::kRemoveHandup) list.RemoveHandup(op.second);
    }
    EXPECT_EQ(HandOrder(list), c.order) << c.name;
  }
}

TEST(HandList, IndexesAreFirstOccurrencesAndSetHandupOrderKeepsDuplicates) {
  qz::CTgroupChannelHandList list;
  list.AddToHandupOrder(4);
  list.AddToHandupOrder(7);
  list.AddToHandupOrder(4);
  // The order is now {7, 4}, so 4 is at index 1 and 7 at 0. An absent id answers -1, so the result
  // has to be read as signed.
  EXPECT_EQ(list.GetHandupOrderIndex(4), 1);
  EXPECT_EQ(list.FindHandupOrderIndex(7), 0);
  EXPECT_EQ(list.GetHandupOrderIndex(9), -1);
  EXPECT_FALSE(list.IsInHandupOrder(9));

  const uint32_t ids[] = {3, 3, 1};
  // Unlike AddToHandupOrder, this takes the ids as given, repeats included. An index lookup then
  // answers with the first occurrence: 0 for 3, and 2 for 1.
  list.SetHandupOrder(ids, 3);
  EXPECT_EQ(HandOrder(list), (std::vector<uint32_t>{3, 3, 1}));
  EXPECT_EQ(list.GetHandupOrderIndex(3), 0);
  EXPECT_EQ(list.GetHandupOrderIndex(1), 2);
  // A second raise of a duplicated id only moves its first occurrence.
  list.AddToHandupOrder(3);
  // Taking the first 3 out of {3, 3, 1} leaves {3, 1}, and the raised id then goes on the end.
  EXPECT_EQ(HandOrder(list), (std::vector<uint32_t>{3, 1, 3}));

  // A null array empties the order whatever the count says; the three ids held until now are not
  // kept.
  list.SetHandupOrder(nullptr, 5);
  EXPECT_EQ(list.GetHandupOrderCount(), 0u);
  list.SetHandupOrder(ids, 0);
  EXPECT_EQ(list.GetHandupOrderCount(), 0u);
}

TEST(HandList, CopiesAreBoundedByCapacityAndRefuseNullArrays) {
  qz::CTgroupChannelHandList list;
  for (uint32_t id : {5u, 6u, 7u}) list.AddToHandupOrder(id);
  uint32_t ids[2] = {0, 0};
  // Three ids are queued but only two places are offered: the front two are copied, and the result
  // is the number copied, not the length of the order.
  EXPECT_EQ(list.GetHandupOrder(ids, 2), 2u);
  EXPECT_EQ(ids[0], 5u);
  EXPECT_EQ(ids[1], 6u);
  EXPECT_EQ(list.GetHandupOrder(nullptr, 2), 0u);
  EXPECT_EQ(list.GetHandupUsersInOrder(nullptr, 2), 0u);
}

TEST(HandList, UsersInOrderGiveNullForIdsWithoutARecord) {
  qz::CTgroupChannelHandList list;
  list.AddToHandupOrder(7);
  list.AddToHandupOrder(4);
  ITgroupHandupListUser* four = list.AddHandupUser(4);
  ASSERT_NE(four, nullptr);
  // Adding a user who already has a record gives back that same record.
  EXPECT_EQ(list.AddHandupUser(4), four);
  EXPECT_EQ(four->GetUserID(), 4u);
  // The array starts out non-null, so the null expected at index 0 must have been written by the
  // call. Id 7 has no record but still takes its place, which keeps the array in step with the
  // order and makes the result 2.
  ITgroupHandupListUser* users[3] = {four, four, four};
  EXPECT_EQ(list.GetHandupUsersInOrder(users, 3), 2u);
  EXPECT_EQ(users[0], nullptr);
  EXPECT_EQ(users[1], four);
}

TEST(HandList, RecordsAndOrderAreClearedSeparatelyAndTheValueSurvivesClearing) {
  qz::CTgroupChannelHandList list;
  EXPECT_EQ(list.GetHandupValue(), 30u);
  list.SetHandupValue(45);
  list.AddToHandupOrder(4);
  list.AddHandupUser(4);
  list.AddHandupUser(5);

  list.RemoveAllHandupUsers();
  EXPECT_EQ(list.GetHandupUser(4), nullptr);
  EXPECT_EQ(HandOrder(list), (std::vector<uint32_t>{4}));

  // The records were just dropped, so one is put back to show that clearing the order spares it.
  list.AddHandupUser(4);
  list.ClearHandupOrder();
  EXPECT_NE(list.GetHandupUser(4), nullptr);
  EXPECT_EQ(list.GetHandupOrderCount(), 0u);

  list.AddToHandupOrder(4);
  list.RemoveHandupUser(4);
  EXPECT_EQ(list.GetHandupUser(4), nullptr);
  EXPECT_TRUE(list.IsInHandupOrder(4));

  // Id 4 is still in the order here, so both the record and the order have something to lose when
  // the whole list is cleared.
  list.AddHandupUser(4);
  list.ClearHandupList();
  EXPECT_EQ(list.GetHandupUser(4), nullptr);
  EXPECT_EQ(list.GetHandupOrderCount(), 0u);
  // The value stays at the 45 set above and does not return to the initial 30.
  EXPECT_EQ(list.GetHandupValue(), 45u);
}

enum class MicOp { kAdd, kFront, kRemove };

// The expected order must not be empty, because the test calls front() on it. Its ids must also be
// distinct, because each one's index is compared with its position.
struct MicCase {
  const char* name;
  std::vector<std::pair<MicOp, uint32_t>> ops;
  std::vector<uint32_t> order;
};

TEST(MicList, OrderRules) {
  const MicCase cases[] = {
      {"appends in call order", {{MicOp::kAdd, 5}, {MicOp::kAdd, 6}, {MicOp::kAdd, 7}}, {5, 6, 7}},
      {"move to front keeps the others in order",
       {{MicOp::kAdd, 5}, {MicOp::kAdd, 6}, {MicOp::kAdd, 7}, {MicOp::kFront, 7}},
       {7, 5, 6}},
      {"move from the middle", {{MicOp::kAdd, 5}, {MicOp::kAdd, 6}, {MicOp::kAdd, 7}, {MicOp::kFront, 6}}, {6, 5, 7}},
      {"moving an absent id changes nothing", {{MicOp::kAdd, 5}, {MicOp::kFront, 9}}, {5}},
      {"adding again goes to the back", {{MicOp::kAdd, 5}, {MicOp::kAdd, 6}, {MicOp::kAdd, 5}}, {6, 5}},
      {"removing closes the gap", {{MicOp::kAdd, 5}, {MicOp::kAdd, 6}, {MicOp::kAdd, 7}, {MicOp::kRemove, 6}}, {5, 7}},
  };
  for (const MicCase& c : cases) {
    qz::CTgroupChannelMicList list;
    for (const auto& op : c.ops) {
      if (op.first == MicOp::kAdd) {
        ASSERT_NE(list.AddMicOrder(op.second), nullptr);
      }
      if (op.first == MicOp::kFront) list.MoveMicOrderToFront(op.second);
      if (op.first == MicOp::kRemove) list.RemoveMicOrder(op.second);
    }
    EXPECT_EQ(MicOrder(list), c.order) << c.name;
    EXPECT_EQ(list.GetFirstMicOrderUserID(), c.order.front()) << c.name;
    for (std::size_t i = 0; i < c.order.size(); ++i) {
      EXPECT_EQ(list.GetMicOrderIndex(c.order[i]), static_cast<int32_t>(i)) << c.name;
    }
  }
}

TEST(MicList, AddingAgainGivesAFreshEntryAndMovingKeepsTheValues) {
  qz::CTgroupChannelMicList list;
  ITgroupMicListOrderInfo* five = list.AddMicOrder(5);
  list.AddMicOrder(6);
  five->SetOrderState(1);
  five->SetOrderValueA(11);
  five->SetOrderValueB(12);

  // Moving 6 ahead shifts 5 from index 0 to 1, so 5 is looked up again and its three values are
  // checked after the shift.
  list.MoveMicOrderToFront(6);
  ITgroupMicListOrderInfo* moved = list.GetMicOrderEntry(5);
  EXPECT_EQ(moved->GetOrderState(), 1);
  EXPECT_EQ(moved->GetOrderValueA(), 11u);
  EXPECT_EQ(moved->GetOrderValueB(), 12u);

  // The order is {6, 5} before this call. Adding 5 again replaces its entry at the back, so the
  // count stays 2 and the state and both values start again from zero.
  ITgroupMicListOrderInfo* fresh = list.AddMicOrder(5);
  EXPECT_EQ(list.GetMicOrderIndex(5), 1);
  EXPECT_EQ(list.GetMicOrderCount(), 2u);
  EXPECT_EQ(fresh->GetOrderUserID(), 5u);
  EXPECT_EQ(fresh->GetOrderState(), 0);
  EXPECT_EQ(fresh->GetOrderValueA(), 0u);
  EXPECT_EQ(fresh->GetOrderValueB(), 0u);
}

TEST(MicList, PositionsAndRolesReadTheRecordsOfTheOrder) {
  qz::CTgroupChannelMicList list;
  // An empty order answers 0 for the first user id.
  EXPECT_EQ(list.GetFirstMicOrderUserID(), 0u);
  for (uint32_t id : {5u, 6u, 7u}) list.AddMicOrder(id);
  list.AddMicUser(5)->SetUserRole(2);
  list.AddMicUser(7)->SetUserRole(3);
  list.AddMicUser(8)->SetUserRole(2);  // a record outside the order

  EXPECT_EQ(list.GetMicUserAt(0), list.GetMicUser(5));
  // Null has two causes here: position 1 holds 6, which has no record, and position 3 is past the
  // end of three entries.
  EXPECT_EQ(list.GetMicUserAt(1), nullptr);
  EXPECT_EQ(list.GetMicUserAt(3), nullptr);
  // Users 5 and 8 both have role 2, but only 5 is in the order, so the count is 1.
  EXPECT_EQ(list.GetMicOrderRoleCount(2), 1u);
  EXPECT_EQ(list.GetMicOrderRoleCount(0), 0u);  // 6 has no record

  ITgroupMicListUser* users[3] = {};
  // All three positions are counted, with null left for 6 in the middle.
  EXPECT_EQ(list.GetMicUsersInOrder(users, 3), 3u);
  EXPECT_EQ(users[0], list.GetMicUser(5));
  EXPECT_EQ(users[1], nullptr);
  EXPECT_EQ(users[2], list.GetMicUser(7));
  EXPECT_EQ(list.GetMicUsersInOrder(nullptr, 3), 0u);
  EXPECT_EQ(list.GetMicOrderEntries(nullptr, 3), 0u);
}

TEST(MicList, RecordsAndOrderAreClearedSeparatelyAndTheValueSurvivesClearing) {
  qz::CTgroupChannelMicList list;
  EXPECT_EQ(list.GetMicValue(), 10u);
  list.SetMicValue(20);
  // Both calls must give the same pointer, so the second finds the record and does not make
  // another.
  EXPECT_EQ(list.AddMicUser(5), list.AddMicUser(5));
  list.AddMicOrder(5);

  list.RemoveAllMicUsers();
  EXPECT_EQ(list.GetMicUser(5), nullptr);
  EXPECT_TRUE(list.IsInMicOrder(5));

  list.AddMicUser(5);
  list.ClearMicOrder();
  EXPECT_NE(list.GetMicUser(5), nullptr);
  EXPECT_FALSE(list.IsInMicOrder(5));

  list.AddMicOrder(5);
  // RemoveMic takes away both the record and the order entry, while the calls above each cleared
  // only one of them.
  list.RemoveMic(5);
  EXPECT_EQ(list.GetMicUser(5), nullptr);
  EXPECT_FALSE(list.IsInMicOrder(5));

  list.AddMicUser(6);
  list.AddMicOrder(6);
  list.ClearMicList();
  EXPECT_EQ(list.GetMicUser(6), nullptr);
  EXPECT_EQ(list.GetMicOrderCount(), 0u);
  EXPECT_EQ(list.GetMicValue(), 20u);
}

}  // namespace
