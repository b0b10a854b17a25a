// The classroom values the channel interprets: the mask, the counters, the
// quad and the media address.
#include <gtest/gtest.h>

#include "tests/host/channel_support.h"

namespace {

// Checks how a channel stores its small values and gives them back, using the channel and trace
// members that the ChannelTest base supplies. The tests write through setters and read through
// getters or predicates, so a change to wrapping, index checks or null handling shows up as a
// wrong value. Log output counts as behaviour too: the text test compares both the wording and the
// number of trace lines.
class ChannelValues : public dctest::ChannelTest {};

TEST_F(ChannelValues, MaskTestNeedsASharedBit) {
  channel->SetChannelMask(0x0C);
  EXPECT_TRUE(channel->TestChannelMask(0x04));
  EXPECT_TRUE(channel->TestChannelMask(0xFF));
  EXPECT_FALSE(channel->TestChannelMask(0x03));
  EXPECT_FALSE(channel->TestChannelMask(0));
}

TEST_F(ChannelValues, FourCountersSumModulo2To32) {
  channel->SetCounterAt(0, 0xFFFFFFFFu);
  channel->SetCounterAt(3, 2);
  // Index 4 is past the last counter, so this write is dropped and reading it gives 0. The sum is
  // 0xFFFFFFFF + 2 = 0x100000001, which wraps to 1.
  channel->SetCounterAt(4, 9);
  EXPECT_EQ(channel->GetCounterAt(4), 0u);
  EXPECT_EQ(channel->GetCounterAt(0xFFFFFFFFu), 0u);
  EXPECT_EQ(channel->GetCounterAt(3), 2u);
  EXPECT_EQ(channel->GetCounterSum(), 1u);
  channel->ClearCounters();
  for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(channel->GetCounterAt(i), 0u);
}

TEST_F(ChannelValues, QuadIsWrittenWholeOrByItsFirstPair) {
  channel->SetQuad(1, 2, 3, 4);
  channel->SetQuadFirstPair(7, 8);
  uint32_t a = 0, b = 0, c = 0, d = 0;
  channel->GetQuad(&a, &b, &c, &d);
  EXPECT_EQ(a, 7u);
  EXPECT_EQ(b, 8u);
  EXPECT_EQ(c, 3u);
  EXPECT_EQ(d, 4u);
  uint32_t first = 0, second = 0;
  channel->GetQuadFirstPair(&first, nullptr);
  channel->GetQuadFirstPair(nullptr, &second);
  EXPECT_EQ(first, 7u);
  EXPECT_EQ(second, 8u);
  c = 0;
  channel->GetQuad(nullptr, nullptr, &c, nullptr);
  EXPECT_EQ(c, 3u);
}

TEST_F(ChannelValues, NullTextsAreIgnoredOnlyTheMediaAddressLogs) {
  for (const dctest::TextField& f : dctest::TextFields()) {
    (channel->*f.set)("kept");
    (channel->*f.set)(nullptr);
    EXPECT_STREQ((channel->*f.get)(), "kept") << f.name;
    (channel->*f.set)("");
    EXPECT_STREQ((channel->*f.get)(), "") << f.name;
  }
  EXPECT_TRUE(trace.Has("qz::CTgroupChannel::SetMediaIP media ip string is NULL."));
  EXPECT_TRUE(trace.Has("qz::CTgroupChannel::SetTgroupName channel name string is NULL."));
  // Two lines for the whole loop: the other fields ignore a null silently, and storing an empty
  // text logs nothing.
  EXPECT_EQ(trace.lines().size(), 2u);
}

TEST_F(ChannelValues, ResetOfTheClassroomRestoresNonZeroDefaults) {
  channel->SetChannelValueC(5);
  channel->SetChannelValueD(5);
  channel->SetChannelValueH(5);
  channel->SetChannelByteA(9);
  channel->SetWatching(0);
  channel->Reset(0x10);
  EXPECT_EQ(channel->GetChannelValueC(), 0x80000001u);
  EXPECT_EQ(channel->GetChannelValueD(), 1u);
  // Unlike C, D and byte A, this value has no default to return to here: it keeps the 5 set above.
  EXPECT_EQ(channel->GetChannelValueH(), 5u);
  EXPECT_EQ(channel->GetChannelByteA(), 3);
  EXPECT_EQ(channel->IsWatching(), 0);
}

}  // namespace
