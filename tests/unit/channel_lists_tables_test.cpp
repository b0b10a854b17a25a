// The channel's plain collections: modes, pair entries, items, keyed
// values, id lists and id pairs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "channel/channel_tables.h"
#include "channel/user_records.h"

namespace {

TEST(ModeList, HostModesMapToTheirStoredValues) {
  // The index is the host mode and the entry the stored one: host 1 is stored as 2, host 2 as 1,
  // host 4 as 7. Modes 6 and 7 have no mapping and give 0, as does the largest value below.
  const uint32_t stored[] = {0, 2, 1, 3, 7, 4, 0, 0};
  for (uint32_t host = 0; host < 8; ++host) EXPECT_EQ(qz::CModeList::StoredMode(host), stored[host]) << host;
  EXPECT_EQ(qz::CModeList::StoredMode(0xFFFFFFFF), 0u);
}

// Reads the list back in order. The spare slot keeps the array pointer from being null when the
// list is empty, as CopyTo copies nothing for a null array.
std::vector<uint32_t> Modes(const qz::CModeList& list) {
  std::vector<uint32_t> modes(list.GetCount() + 1);
  modes.resize(list.CopyTo(modes.data(), static_cast<uint32_t>(modes.size())));
  return modes;
}

// The rows mix two numberings: what goes into Add and Remove is a host mode, while the current
// mode and the expected lists are stored values.
struct RemoveCase {
  const char* name;
  std::vector<uint32_t> host_modes;  // added in order
  uint32_t current;                  // a stored value
  uint32_t remove;                   // a host mode
  std::vector<uint32_t> modes_after;
  uint32_t current_after;
};

TEST(ModeList, RemoveTakesOnlyTheCurrentModeAndPassesItOn) {
  // In the first row, hosts 1, 2, 3 are stored as 2, 1, 3. Removing host 2 means stored 1, which
  // is current, so 2, 3 remain and current becomes 3, the entry behind it. With duplicates 1, 1, 3
  // the first 1 goes and the second becomes current, so the value does not change. Host 9 maps to
  // 0 and therefore removes a stored 0.
  const RemoveCase cases[] = {
      {"current moves to the entry that followed", {1, 2, 3}, 1, 2, {2, 3}, 3},
      {"not the current mode: nothing", {1, 3}, 3, 1, {2, 3}, 3},
      {"the last entry passes to the new last", {1, 2, 3}, 3, 3, {2, 1}, 1},
      {"the only entry leaves mode 0", {1}, 2, 1, {}, 0},
      {"an absent mode changes nothing", {1, 2}, 7, 4, {2, 1}, 7},
      {"only the first of duplicates goes", {2, 2, 3}, 1, 2, {1, 3}, 1},
      {"an unknown host mode removes mode 0", {0, 1}, 0, 9, {2}, 2},
  };
  for (const RemoveCase& c : cases) {
    qz::CModeList list;
    for (uint32_t host : c.host_modes) list.Add(host);
    // Remove writes the successor through the pointer, so it works on a copy and the const row
    // stays intact.
    uint32_t current = c.current;
    list.Remove(c.remove, &current);
    EXPECT_EQ(Modes(list), c.modes_after) << c.name;
    EXPECT_EQ(current, c.current_after) << c.name;
  }
}

TEST(ModeList, CopyAndClear) {
  qz::CModeList list;
  for (uint32_t host : {1u, 2u, 3u}) list.Add(host);
  uint32_t modes[2] = {};
  // Three modes are stored but two fit; the copy stops there and delivers stored values, so host 1
  // comes back as 2.
  EXPECT_EQ(list.CopyTo(modes, 2), 2u);
  EXPECT_EQ(modes[0], 2u);
  EXPECT_EQ(modes[1], 1u);
  EXPECT_EQ(list.CopyTo(nullptr, 2), 0u);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0u);
}

TEST(PairEntries, TheFirstValueStaysAndTheJoinedKeyIsShared) {
  qz::CPairEntries pairs;
  pairs.Add("a", "b", "x");
  // The second add for a present key is dropped, which is why removing by "y" finds nothing and
  // removing by "x" takes the entry away.
  pairs.Add("a", "b", "y");
  EXPECT_TRUE(pairs.Has("a", "b"));
  pairs.RemoveByValue("y");
  EXPECT_TRUE(pairs.Has("a", "b"));
  pairs.RemoveByValue("x");
  EXPECT_FALSE(pairs.Has("a", "b"));

  // Both ways of splitting give the joined key "a_b_c", so either pair finds and removes the same
  // entry.
  pairs.Add("a_b", "c", "v");
  EXPECT_TRUE(pairs.Has("a", "b_c"));
  pairs.Remove("a", "b_c");
  EXPECT_FALSE(pairs.Has("a_b", "c"));
}

TEST(PairEntries, KeysCompareByteWiseWithoutConfusingPrefixes) {
  qz::CPairEntries pairs;
  pairs.Add("ab", "", "1");
  EXPECT_TRUE(pairs.Has("ab", ""));
  EXPECT_FALSE(pairs.Has("a", ""));
  EXPECT_FALSE(pairs.Has("ab", "c"));
  EXPECT_FALSE(pairs.Has("a", "b"));  // "a_b" is not "ab_"
  pairs.Add("a", "", "2");
  // A byte above 0x7F is negative where char is signed; the lookup has to find this key however it
  // is ordered against the plain letters.
  pairs.Add("\xff", "", "3");
  EXPECT_TRUE(pairs.Has("a", ""));
  EXPECT_TRUE(pairs.Has("\xff", ""));
  pairs.Remove("ab", "");
  EXPECT_FALSE(pairs.Has("ab", ""));
  EXPECT_TRUE(pairs.Has("a", ""));
}

TEST(PairEntries, RemoveByValueTakesTheFirstInKeyOrderAndMatchesWholeValues) {
  qz::CPairEntries pairs;
  // "b" is added before "a", so the removal of "a" below proves that key order decides and not
  // insertion order.
  pairs.Add("b", "1", "same");
  pairs.Add("a", "1", "same");
  pairs.Add("c", "1", "sam");
  pairs.RemoveByValue("same");
  EXPECT_FALSE(pairs.Has("a", "1"));
  EXPECT_TRUE(pairs.Has("b", "1"));
  // "sa" is a prefix of "sam" but not the whole value, so nothing is removed.
  pairs.RemoveByValue("sa");
  EXPECT_TRUE(pairs.Has("c", "1"));
}

TEST(PairEntries, NullArgumentsAreIgnored) {
  qz::CPairEntries pairs;
  // Each of these adds has one null argument and is dropped completely, without storing a partial
  // entry.
  pairs.Add(nullptr, "b", "x");
  pairs.Add("a", nullptr, "x");
  pairs.Add("a", "b", nullptr);
  EXPECT_FALSE(pairs.Has("a", "b"));
  pairs.Add("a", "b", "x");
  pairs.Remove(nullptr, "b");
  pairs.RemoveByValue(nullptr);
  EXPECT_TRUE(pairs.Has("a", "b"));
  EXPECT_FALSE(pairs.Has(nullptr, "b"));
  pairs.Clear();
  EXPECT_FALSE(pairs.Has("a", "b"));
}

TEST(ChannelItems, PositionsOutOfRangeGiveEmptyTextAndAllOnes) {
  qz::CChannelItems items;
  items.AddText("one");
  // A null text still takes up a position and reads as empty, so later positions are not shifted.
  items.AddText(nullptr);
  EXPECT_EQ(items.GetTextCount(), 2u);
  EXPECT_STREQ(items.GetText(0), "one");
  EXPECT_STREQ(items.GetText(1), "");
  EXPECT_STREQ(items.GetText(-1), "");
  EXPECT_STREQ(items.GetText(2), "");

  for (uint32_t n : {4u, 5u, 6u}) items.AddNumber(n);
  EXPECT_EQ(items.GetNumber(2), 6u);
  // Out-of-range numbers read as all ones and not as 0; negative positions are handled the same
  // way.
  EXPECT_EQ(items.GetNumber(5), 0xFFFFFFFFu);
  EXPECT_EQ(items.GetNumber(-1), 0xFFFFFFFFu);

  // Texts and numbers are separate collections, so clearing one leaves the count of the other at
  // 3.
  items.ClearTexts();
  EXPECT_EQ(items.GetTextCount(), 0u);
  EXPECT_EQ(items.GetNumberCount(), 3u);
  items.ClearNumbers();
  EXPECT_EQ(items.GetNumberCount(), 0u);
}

TEST(KeyedValues, AbsentKeysReadZeroAndSetReplaces) {
  qz::CKeyedValues values;
  // A missing key reads like one that was set to 0, so Get cannot tell the two apart.
  EXPECT_EQ(values.Get(3), 0u);
  values.Set(3, 7);
  values.Set(3, 8);
  EXPECT_EQ(values.Get(3), 8u);
  values.Clear();
  EXPECT_EQ(values.Get(3), 0u);
}

TEST(IdList, SetCopiesTheVectorAndCopiesNeedAnArrayAndCapacity) {
  qz::CIdList list;
  std::vector<uint32_t> ids{4, 5, 6};
  list.Set(ids);
  // Growing the caller's vector afterwards must not show in the list, which holds its own copy.
  ids.push_back(7);
  EXPECT_EQ(list.GetCount(), 3u);
  uint32_t out[2] = {};
  EXPECT_EQ(list.CopyTo(out, 2), 2u);
  EXPECT_EQ(out[1], 5u);
  EXPECT_EQ(list.CopyTo(out, 0), 0u);
  EXPECT_EQ(list.CopyTo(nullptr, 2), 0u);
  list.Set({});
  EXPECT_EQ(list.GetCount(), 0u);
}

TEST(IdPairs, BothArraysAreNeeded) {
  qz::CIdPairs pairs;
  pairs.Add(1, 10);
  pairs.Add(2, 20);
  uint32_t first[2] = {};
  uint32_t second[2] = {};
  // A single missing array refuses the whole copy, so the first array is never filled without its
  // partner.
  EXPECT_EQ(pairs.CopyTo(first, nullptr, 2), 0u);
  EXPECT_EQ(pairs.CopyTo(nullptr, second, 2), 0u);
  EXPECT_EQ(pairs.CopyTo(first, second, 0), 0u);
  EXPECT_EQ(pairs.CopyTo(first, second, 1), 1u);
  EXPECT_EQ(second[0], 10u);
  // With a capacity of 1 the second slot must stay untouched, at the 0 it was initialised with.
  EXPECT_EQ(second[1], 0u);
  EXPECT_EQ(pairs.CopyTo(first, second, 2), 2u);
  EXPECT_EQ(first[1], 2u);
  EXPECT_EQ(second[1], 20u);
  pairs.Clear();
  EXPECT_EQ(pairs.GetCount(), 0u);
}

// The id pairs, the mic order and the board make room before each append;
// that room must grow geometrically, or every append copies the whole
// vector.
TEST(ReserveOneMore, AppendsReallocateOnlyLogarithmicallyOften) {
  std::vector<uint32_t> values;
  uint32_t reallocations = 0;
  for (uint32_t i = 0; i < 4096; ++i) {
    // The capacity is read before the reserve call, because that call is where the reallocation is
    // expected to happen.
    const std::size_t capacity = values.capacity();
    ASSERT_TRUE(qz::ReserveOneMore(values));
    // Room for one more element guarantees that the push_back below does not reallocate, so the
    // counter misses nothing.
    ASSERT_GT(values.capacity(), values.size());
    if (values.capacity() != capacity) ++reallocations;
    values.push_back(i);
  }
  // Doubling from a capacity of 2 up to 4096 takes 12 steps, while reserving exactly one more each
  // time would take 4096.
  EXPECT_LE(reallocations, 12u);
}

}  // namespace
