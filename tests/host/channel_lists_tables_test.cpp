// The channel's plain collections and its content board, through the
// channel.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/host/channel_support.h"

namespace {

using ChannelTables = dctest::ChannelTest;

// The buffer has one slot more than the reported count, so GetModeList returning more entries than
// GetModeListCount promised would show. The vector is then cut to the number written, which also
// gives an empty result for an empty list.
std::vector<uint32_t> Modes(ITgroupChannel* channel) {
  std::vector<uint32_t> modes(channel->GetModeListCount() + 1);
  modes.resize(channel->GetModeList(modes.data(), static_cast<uint32_t>(modes.size())));
  return modes;
}

TEST_F(ChannelTables, ModesAreStoredThroughTheirTable) {
  // The index is the host's value and the element is what is stored: 1 becomes 2, 2 becomes 1, 4
  // becomes 7 and 5 becomes 4. Host values 0 and 6 both store 0.
  const uint32_t stored[] = {0, 2, 1, 3, 7, 4, 0};
  for (uint32_t host = 0; host < 7; ++host) {
    channel->SetCurrentMode(host);
    EXPECT_EQ(channel->GetCurrentMode(), stored[host]) << host;
  }
  // 9 lies past the seven mapped values and is stored as 0, replacing the mode set before it.
  channel->SetCurrentMode(9);
  EXPECT_EQ(channel->GetCurrentMode(), 0u);
}

TEST_F(ChannelTables, RemovingTheCurrentModePassesItToTheNextEntry) {
  for (uint32_t host : {1u, 2u, 3u}) channel->AddMode(host);
  // The list keeps the order of adding and holds stored values, so hosts 1, 2, 3 read back as 2,
  // 1, 3.
  EXPECT_EQ(Modes(channel), (std::vector<uint32_t>{2, 1, 3}));
  channel->SetCurrentMode(2);  // stored 1
  // RemoveMode takes the host's value, so 2 removes the stored entry 1. The current mode passes to
  // the entry that followed it, 3, and not to the front entry, 2.
  channel->RemoveMode(2);
  EXPECT_EQ(Modes(channel), (std::vector<uint32_t>{2, 3}));
  EXPECT_EQ(channel->GetCurrentMode(), 3u);
  channel->RemoveMode(1);  // stored 2, not the current mode
  // Asking to remove a mode that is not the current one leaves the list as it was.
  EXPECT_EQ(Modes(channel), (std::vector<uint32_t>{2, 3}));

  channel->ClearModeList();
  channel->AddMode(1);
  channel->SetCurrentMode(1);
  // The only entry goes, so there is no next one to take over and the current mode becomes 0.
  channel->RemoveMode(1);
  EXPECT_EQ(channel->GetModeListCount(), 0u);
  EXPECT_EQ(channel->GetCurrentMode(), 0u);
  EXPECT_EQ(channel->GetModeList(nullptr, 4), 0u);
}

TEST_F(ChannelTables, PairEntriesKeepTheFirstValue) {
  channel->AddPairEntry("a", "b", "x");
  // The second add for the same pair does not replace "x". That is why removing by "y" below finds
  // nothing, and removing by "x" takes the entry away.
  channel->AddPairEntry("a", "b", "y");
  EXPECT_TRUE(channel->HasPairEntry("a", "b"));
  channel->RemovePairEntryByValue("y");
  EXPECT_TRUE(channel->HasPairEntry("a", "b"));
  channel->RemovePairEntryByValue("x");
  EXPECT_FALSE(channel->HasPairEntry("a", "b"));
  // Pairs are matched by their two texts joined with an underscore: "a_b" with "c" and "a" with
  // "b_c" both give "a_b_c", so either spelling finds this entry.
  channel->AddPairEntry("a_b", "c", "v");
  EXPECT_TRUE(channel->HasPairEntry("a", "b_c"));
  EXPECT_FALSE(channel->HasPairEntry(nullptr, "b_c"));
  channel->RemovePairEntry("a_b", "c");
  EXPECT_FALSE(channel->HasPairEntry("a", "b_c"));
}

TEST_F(ChannelTables, ItemsKeyedValuesIdListsAndPairs) {
  channel->AddTextItem("one");
  // A null text still takes a place in the list, so the count becomes 2.
  channel->AddTextItem(nullptr);
  EXPECT_EQ(channel->GetTextItemCount(), 2u);
  EXPECT_STREQ(channel->GetTextItem(0), "one");
  EXPECT_STREQ(channel->GetTextItem(-1), "");
  for (uint32_t n : {4u, 5u, 6u}) channel->AddNumberItem(n);
  // There are three items, so index 5 is out of range and gives 0xFFFFFFFF, while an out-of-range
  // text index gives "".
  EXPECT_EQ(channel->GetNumberItem(5), 0xFFFFFFFFu);
  EXPECT_EQ(channel->GetNumberItem(1), 5u);

  EXPECT_EQ(channel->GetKeyedValue(3), 0u);
  channel->SetKeyedValue(3, 8);
  EXPECT_EQ(channel->GetKeyedValue(3), 8u);

  // The host's own vector crosses the boundary by reference.
  const std::vector<uint32_t> ids = {4, 5, 6};
  channel->SetIdListA(ids);
  channel->SetIdListB(std::vector<uint32_t>{9});
  uint32_t out[3] = {};
  EXPECT_EQ(channel->GetIdListA(out, 3), 3u);
  EXPECT_EQ(out[2], 6u);
  EXPECT_EQ(channel->GetIdListACount(), 3u);
  // A capacity of 0 writes nothing and returns 0, although the list holds one id, as the count
  // below confirms.
  EXPECT_EQ(channel->GetIdListB(out, 0), 0u);
  EXPECT_EQ(channel->GetIdListBCount(), 1u);
  channel->ClearIdListA();
  EXPECT_EQ(channel->GetIdListACount(), 0u);

  channel->AddIdPair(1, 10);
  uint32_t first[1] = {};
  uint32_t second[1] = {};
  // Both output arrays are needed. With one of them null the call reports 0 even though a pair is
  // stored.
  EXPECT_EQ(channel->GetIdPairs(first, nullptr, 1), 0u);
  EXPECT_EQ(channel->GetIdPairs(first, second, 1), 1u);
  EXPECT_EQ(second[0], 10u);
  EXPECT_EQ(channel->GetIdPairCount(), 1u);
}

TEST_F(ChannelTables, BoardReplacesPairsAtTheNewEndAndSurvivesReset) {
  ITgroupContentBoard* board = channel->GetContentBoard();
  ASSERT_NE(board, nullptr);
  board->AddBoardItemBack(1, 5, "a");
  board->AddBoardItemBack(2, 5, "b");
  // The pair (1, 5) is already on the board, so "a" is dropped and "c" goes to the back, leaving
  // b, c. The front insert then makes it d, b, c, which is three items and not four.
  board->AddBoardItemBack(1, 5, "c");
  ITgroupBoardItemInfo* front = board->AddBoardItemFront(3, 1, "d");
  ITgroupBoardItemInfo* items[4] = {};
  ASSERT_EQ(board->GetAllBoardItems(items, 4), 3u);
  EXPECT_EQ(items[0], front);
  EXPECT_STREQ(items[1]->GetItemText(), "b");
  EXPECT_STREQ(items[2]->GetItemText(), "c");
  EXPECT_EQ(board->FindBoardItem(1, 6), nullptr);
  // Updating a pair that is not on the board returns null and adds nothing, so the count is still
  // 3 after the reset below.
  EXPECT_EQ(board->UpdateBoardItem(9, 9, 1, "x", 1), nullptr);

  // The board must outlive a reset with every bit set, and its items must stay the same objects:
  // the pointer taken before the reset is compared again afterwards.
  channel->Reset(0xFFFFFFFF);
  EXPECT_EQ(board->GetBoardItemCount(), 3u);
  EXPECT_EQ(board->FindBoardItem(3, 1), front);
}

}  // namespace
