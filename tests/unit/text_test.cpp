#include "frame/text.h"

#include <gtest/gtest.h>

#include <string>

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

// A text copied from inside a larger buffer reads 16 bytes whatever its
// length: what follows it in the buffer must not show, and the same text
// must read alike whichever way it was stored.
TEST(InlineText, AssignFromBufferKeepsOnlyTheText) {
  const std::string filler(40, 'x');
  for (std::size_t length = 0; length <= 20; ++length) {
    std::string buffer = std::string(length, 'a') + '\0' + filler;
    qz::CInlineText fromBuffer, plain;
    ASSERT_TRUE(fromBuffer.AssignFromBuffer(buffer.data(), length));
    ASSERT_TRUE(plain.Assign(buffer.data(), length));
    EXPECT_EQ(std::string(fromBuffer.c_str()), std::string(length, 'a')) << length;
    EXPECT_STREQ(fromBuffer.c_str(), plain.c_str());
    // Into a text that was on the heap and was cleared.
    ASSERT_TRUE(fromBuffer.Set("a text too long to be kept in place"));
    fromBuffer.Clear();
    ASSERT_TRUE(fromBuffer.AssignFromBuffer(buffer.data(), length));
    EXPECT_EQ(std::string(fromBuffer.c_str()), std::string(length, 'a')) << length;
  }
}

}  // namespace
