// CSparseFields: fields stored only once set, in one block that grows as
// fields come and is given back when the last one returns to its default.
#include "frame/sparse_fields.h"

#include <gtest/gtest.h>

namespace {

TEST(SparseFields, DefaultsCostNothingAndTheBlockGrowsAndGoes) {
  qz::CSparseFields fields;
  EXPECT_EQ(fields.Number(1, 7), 7u);
  EXPECT_STREQ(fields.Text(2), "");
  EXPECT_EQ(fields.Pointer(3), nullptr);
  // Storing a default or an empty text stores nothing.
  EXPECT_TRUE(fields.SetNumber(1, 7, 7));
  EXPECT_TRUE(fields.SetText(2, ""));
  EXPECT_EQ(fields.Capacity(), 0u);

  const std::size_t capacities[] = {1, 3, 3, 7, 7, 7, 7, 15};
  for (uint8_t id = 1; id <= 8; ++id) {
    ASSERT_TRUE(fields.SetNumber(id, 100u + id, 0));
    EXPECT_EQ(fields.Capacity(), capacities[id - 1]) << int{id};
  }
  for (uint8_t id = 1; id <= 8; ++id) EXPECT_EQ(fields.Number(id, 0), 100u + id);
  // Overwriting keeps one entry per id; removals leave the others intact.
  EXPECT_TRUE(fields.SetNumber(3, 5, 0));
  EXPECT_EQ(fields.Count(), 8u);
  for (uint8_t id = 1; id <= 8; id += 2) EXPECT_TRUE(fields.SetNumber(id, 0, 0));
  EXPECT_EQ(fields.Count(), 4u);
  for (uint8_t id = 2; id <= 8; id += 2) EXPECT_EQ(fields.Number(id, 0), 100u + id);
  for (uint8_t id = 2; id <= 8; id += 2) EXPECT_TRUE(fields.SetNumber(id, 0, 0));
  EXPECT_EQ(fields.Capacity(), 0u);
}

TEST(SparseFields, TextsAndPointersShareTheBlock) {
  qz::CSparseFields fields;
  int owned = 0;
  ASSERT_TRUE(fields.SetText(1, "one"));
  ASSERT_TRUE(fields.SetPointer(2, &owned));
  ASSERT_TRUE(fields.SetText(3, "three"));
  const char* one = fields.Text(1);
  ASSERT_TRUE(fields.SetNumber(4, 4, 0));  // grows the block: the texts stay put
  EXPECT_EQ(fields.Text(1), one);
  EXPECT_TRUE(fields.SetText(1, nullptr));
  EXPECT_STREQ(fields.Text(1), "one");
  EXPECT_TRUE(fields.SetText(1, fields.Text(1)));
  EXPECT_STREQ(fields.Text(1), "one");
  EXPECT_EQ(fields.Pointer(2), &owned);
  EXPECT_TRUE(fields.SetPointer(2, nullptr));
  EXPECT_TRUE(fields.SetText(3, ""));
  EXPECT_EQ(fields.Count(), 2u);
  EXPECT_STREQ(fields.Text(3), "");
  EXPECT_EQ(fields.Number(4, 0), 4u);
}

}  // namespace
