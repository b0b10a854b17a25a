// The room message queue: created, owned and bounded by the channel.
#include <gtest/gtest.h>

#include "tests/host/channel_support.h"

namespace {

// The tests fill the queue with exactly this many messages and expect the next push to drop one,
// so the number has to match the bound the channel applies.
constexpr uint32_t kLimit = 10000;

class RoomQueue : public dctest::ChannelTest {};

TEST_F(RoomQueue, MessagesComeOffTheFrontInOrder) {
  EXPECT_TRUE(channel->IsRoomMessageEmpty());
  EXPECT_EQ(channel->PeekRoomMessage(), nullptr);
  // A push returns the queued message itself, which lets the test compare pointers with what
  // PeekRoomMessage gives. The argument becomes the message's user id.
  ITgroupMsg* first = channel->PushBackRoomMessage(11);
  ITgroupMsg* second = channel->PushBackRoomMessage(12);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->GetMsgUserID(), 11u);
  EXPECT_EQ(first->GetMessageType(), 6u);
  EXPECT_FALSE(channel->IsRoomMessageEmpty());
  EXPECT_EQ(channel->GetRoomMessageCount(), 2u);
  EXPECT_EQ(channel->PeekRoomMessage(), first);
  // Peeking a second time gives the same message, because only PopOneRoomMessage moves the queue
  // on.
  EXPECT_EQ(channel->PeekRoomMessage(), first);
  channel->PopOneRoomMessage();
  EXPECT_EQ(channel->PeekRoomMessage(), second);
  channel->PopOneRoomMessage();
  EXPECT_TRUE(channel->IsRoomMessageEmpty());
  EXPECT_EQ(channel->GetRoomMessageCount(), 0u);
  // Popping and clearing an empty queue are quiet no-ops.
  channel->PopOneRoomMessage();
  channel->ClearRoomMessages();
  // The pops and the clear on the empty queue must not have written any trace line either.
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(RoomQueue, PushFrontPutsTheMessageNextInLine) {
  for (uint32_t id = 1; id <= 3; ++id) channel->PushBackRoomMessage(id);
  ITgroupMsg* urgent = channel->PushFrontRoomMessage(99);
  ASSERT_NE(urgent, nullptr);
  EXPECT_EQ(urgent->GetMsgUserID(), 99u);
  // The new message stands before the three already waiting and none of them is dropped, since the
  // queue is far from its limit.
  EXPECT_EQ(channel->PeekRoomMessage(), urgent);
  EXPECT_EQ(channel->GetRoomMessageCount(), 4u);
}

TEST_F(RoomQueue, PushBackOntoAFullQueueDropsTheOldest) {
  for (uint32_t id = 1; id <= kLimit; ++id) channel->PushBackRoomMessage(id);
  EXPECT_EQ(channel->GetRoomMessageCount(), kLimit);
  // The queue holds ids 1 to 10000. Adding 10001 at the back pushes out 1, so the count stays at
  // the limit and the front is 2.
  ITgroupMsg* last = channel->PushBackRoomMessage(kLimit + 1);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(channel->GetRoomMessageCount(), kLimit);
  EXPECT_EQ(channel->PeekRoomMessage()->GetMsgUserID(), 2u);
  EXPECT_EQ(last->GetMsgUserID(), kLimit + 1);
}

TEST_F(RoomQueue, PushFrontOntoAFullQueueDropsTheNewestAndKeepsItsOwn) {
  for (uint32_t id = 1; id <= kLimit; ++id) channel->PushBackRoomMessage(id);
  // Id 0 is not used by the loop, so the message can be recognised. A push at the front makes room
  // at the back, the opposite end from PushBackRoomMessage.
  ITgroupMsg* urgent = channel->PushFrontRoomMessage(0);
  ASSERT_NE(urgent, nullptr);
  EXPECT_EQ(channel->GetRoomMessageCount(), kLimit);
  EXPECT_EQ(channel->PeekRoomMessage(), urgent);
  EXPECT_EQ(urgent->GetMsgUserID(), 0u);
  // Draining shows that message kLimit (the back) went and 1 stayed next.
  channel->PopOneRoomMessage();
  EXPECT_EQ(channel->PeekRoomMessage()->GetMsgUserID(), 1u);
  // Ends up holding the id of the last message drained. Message 10000 was dropped, so this must be
  // 9999.
  uint32_t last = 0;
  while (!channel->IsRoomMessageEmpty()) {
    last = channel->PeekRoomMessage()->GetMsgUserID();
    channel->PopOneRoomMessage();
  }
  EXPECT_EQ(last, kLimit - 1);
}

TEST_F(RoomQueue, ClearAndResetDestroyEveryMessage) {
  // The messages get a text here, and related users further down, so that destroying them has to
  // release their contents as well.
  for (uint32_t id = 1; id <= 5; ++id) channel->PushBackRoomMessage(id)->SetMsgText11("said");
  channel->ClearRoomMessages();
  EXPECT_TRUE(channel->IsRoomMessageEmpty());
  channel->PushBackRoomMessage(1)->AddRelatedUser(5);
  // Bit 0x1000 is the one that empties the room queue.
  channel->Reset(0x1000);
  EXPECT_EQ(channel->GetRoomMessageCount(), 0u);
  // Messages still queued when the channel goes are freed with it.
  channel->PushBackRoomMessage(2)->AddRelatedUser(6);
}

}  // namespace
