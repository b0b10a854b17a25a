/*
 * Checks how the text type stores, copies and orders C strings, including null, empty and
 * non-ASCII input.
 */
#include "frame/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, EmptyOwnsNothingAndReadsEmpty) {
  qz::CText text;
  EXPECT_TRUE(text.empty());
  EXPECT_STREQ(text.c_str(), "");
  // One pointer is the whole object, so a second data field would fail here.
  EXPECT_EQ(sizeof(qz::CText), sizeof(void*));
}

TEST(Text, NullIsIgnoredAndEmptyStringEmpties) {
  qz::CText text("abc");
  EXPECT_TRUE(text.Set(nullptr));
  EXPECT_STREQ(text.c_str(), "abc");
  EXPECT_TRUE(text.Set(""));
  EXPECT_TRUE(text.empty());
  EXPECT_STREQ(text.c_str(), "");
}

TEST(Text, CopiesAreIndependentAndBytesAboveAsciiSurvive) {
  char source[] = "\xe4\xb8\xad\xff";
  qz::CText text(source);
  qz::CText copy = text;
  source[0] = 'x';
  text.Set("other");
  EXPECT_STREQ(copy.c_str(), "\xe4\xb8\xad\xff");
  qz::CText moved = std::move(copy);
  EXPECT_STREQ(moved.c_str(), "\xe4\xb8\xad\xff");
}

TEST(Text, OrdersBytewiseWithPrefixFirst) {
  EXPECT_TRUE(qz::CText("ab") < qz::CText("abc"));
  // Bytes must compare as unsigned: as signed chars, 0x80 would be -128 and sort before 0x7f.
  EXPECT_TRUE(qz::CText("a\x7f") < qz::CText("a\x80"));
  EXPECT_FALSE(qz::CText("b") < qz::CText("abc"));
}

}  // namespace
