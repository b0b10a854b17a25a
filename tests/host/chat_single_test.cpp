// One-to-one chat histories through IDataCenter: keys, binding, paging,
// existence, checked sequences, detaching and clearing.
#include <ctime>
#include <vector>

#include "tests/support/host_fixture.h"

namespace {

// Drives the one-to-one histories of the data center, where a message sits under a 64-bit key with
// the sequence in the high half and the local index in the low half: Key(50, 3) is 0x3200000003,
// and integer order sorts by sequence first. One fixture adds messages for a fixed peer and turns
// list results into key vectors; a derived one preloads ten messages for paging and existence
// tests. Stored messages, the history's counters and bindings, and detached messages have
// different lifetimes, which the later tests keep apart.
constexpr uint64_t Key(uint32_t sequence, uint32_t local = 0) {
  return (static_cast<uint64_t>(sequence) << 32) | local;
}

class ChatSingleTest : public dctest::HostTest {
 protected:
  static constexpr uint32_t kPeer = 77;

  ISingleMsg* Add(uint64_t key, uint16_t kind = 0) {
    ISingleMsg* message = dc->AddSingleMsg(kPeer, key);
    EXPECT_NE(message, nullptr);
    if (message != nullptr) message->SetContentKind(kind);
    return message;
  }
  // Returns the page as keys in the order the call filled them. The array has one spare slot that
  // must still be null afterwards, which exposes a write past the limit.
  std::vector<uint64_t> Page(uint64_t from, uint32_t count, bool older) {
    std::vector<ISingleMsg*> array(count + 1, nullptr);
    const uint32_t got = dc->GetSingleMsgList(kPeer, array.data(), from, count, older);
    EXPECT_LE(got, count);
    EXPECT_EQ(array[count], nullptr) << "wrote past count";
    std::vector<uint64_t> keys;
    for (uint32_t i = 0; i < got; ++i) keys.push_back(array[i]->GetMsgKey());
    return keys;
  }
};

// Sequence 0 asks for a local key: the local index goes up by one and is put under the highest
// sequence seen so far. Any other sequence used here gives its plain key and uses up no index. So
// after 1 and 2, asking for 50 gives Key(50) and the next local key is Key(50, 3); asking for 40
// does not lower the high half, so the one after is Key(50, 4).
TEST_F(ChatSingleTest, KeysCountLocalIndexesUnderTheHighestSequence) {
  EXPECT_EQ(dc->MakeSingleMsgKey(kPeer, 0), 1u);
  EXPECT_EQ(dc->MakeSingleMsgKey(kPeer, 0), 2u);
  EXPECT_EQ(dc->MakeSingleMsgKey(kPeer, 50), Key(50));
  EXPECT_EQ(dc->MakeSingleMsgKey(kPeer, 0), Key(50, 3));
  EXPECT_EQ(dc->MakeSingleMsgKey(kPeer, 40), Key(40));
  EXPECT_EQ(dc->MakeSingleMsgKey(kPeer, 0), Key(50, 4));
  // Every peer counts on its own.
  EXPECT_EQ(dc->MakeSingleMsgKey(kPeer + 1, 0), 1u);
}

TEST_F(ChatSingleTest, AddFindsOrCreatesAndFilesTheMessage) {
  EXPECT_EQ(dc->GetSingleMsg(kPeer, Key(5)), nullptr);
  EXPECT_EQ(dc->GetLastSingleMsg(kPeer), nullptr);
  EXPECT_EQ(dc->GetSingleMsgCount(kPeer), 0u);
  ISingleMsg* message = dc->AddSingleMsg(kPeer, Key(5));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetMessageType(), 0u);
  EXPECT_EQ(message->GetMsgKey(), Key(5));
  EXPECT_EQ(message->GetMsgUserID(), kPeer);
  EXPECT_EQ(message->GetMessageTime(), 0u);
  EXPECT_EQ(dc->AddSingleMsg(kPeer, Key(5)), message);
  EXPECT_EQ(dc->GetSingleMsg(kPeer, Key(5)), message);
  ISingleMsg* later = dc->AddSingleMsg(kPeer, Key(5, 1));
  EXPECT_EQ(dc->GetLastSingleMsg(kPeer), later);
  EXPECT_EQ(dc->GetSingleMsgCount(kPeer), 2u);
  EXPECT_EQ(dc->GetSingleMsgCount(kPeer + 1), 0u);

  dc->SetSingleMsgValue(kPeer, Key(5), 99);
  // Key(6) is not stored, so this creates no entry; otherwise the count at the end would be 2 and
  // not 1.
  dc->SetSingleMsgValue(kPeer, Key(6), 98);
  EXPECT_EQ(message->GetMessageValue(), 99u);

  dc->RemoveSingleMsg(kPeer, Key(5, 1));
  dc->RemoveSingleMsg(kPeer, Key(9));
  dc->RemoveSingleMsg(kPeer + 1, Key(5));
  EXPECT_EQ(dc->GetSingleMsgCount(kPeer), 1u);
  EXPECT_EQ(dc->GetLastSingleMsg(kPeer), message);
}

TEST_F(ChatSingleTest, BindingMapsLocalKeysToServerSequences) {
  EXPECT_FALSE(dc->BindSingleMsgSeq(kPeer, 3, 51));
  // Without a history both look-ups give 0. Once a message is stored, an unbound key answers with
  // its own high half and an unbound sequence with its plain key, even if no such message exists.
  EXPECT_EQ(dc->GetSingleMsgSeq(kPeer, Key(7)), 0u);
  EXPECT_EQ(dc->GetSingleMsgKey(kPeer, 51), 0u);

  Add(Key(50, 3));
  EXPECT_FALSE(dc->BindSingleMsgSeq(kPeer, 0, 51));
  EXPECT_FALSE(dc->BindSingleMsgSeq(kPeer, 4, 51));
  EXPECT_EQ(dc->GetSingleMsgKey(kPeer, 51), Key(51));
  EXPECT_TRUE(dc->BindSingleMsgSeq(kPeer, 3, 51));
  EXPECT_EQ(dc->GetSingleMsgSeq(kPeer, Key(50, 3)), 51u);
  EXPECT_EQ(dc->GetSingleMsgKey(kPeer, 51), Key(50, 3));
  EXPECT_EQ(dc->GetSingleMsgSeq(kPeer, Key(7)), 7u);
  // A bound key keeps its first sequence.
  EXPECT_TRUE(dc->BindSingleMsgSeq(kPeer, 3, 60));
  EXPECT_EQ(dc->GetSingleMsgSeq(kPeer, Key(50, 3)), 51u);
  EXPECT_EQ(dc->GetSingleMsgKey(kPeer, 60), Key(60));
}

TEST_F(ChatSingleTest, BindingTakesTheFirstKeyInKeyOrder) {
  // Two messages share local index 3; the lower key is bound.
  Add(Key(9, 3));
  // Added second, yet bound first: Key(2, 3) is numerically below Key(9, 3), and key order
  // decides, not order of arrival.
  Add(Key(2, 3));
  Add(Key(1, 4));
  EXPECT_TRUE(dc->BindSingleMsgSeq(kPeer, 3, 70));
  EXPECT_EQ(dc->GetSingleMsgSeq(kPeer, Key(2, 3)), 70u);
  EXPECT_EQ(dc->GetSingleMsgSeq(kPeer, Key(9, 3)), 9u);
  // Once the first is gone the next one binds; a sequence bound to several
  // keys answers with the lowest.
  dc->RemoveSingleMsg(kPeer, Key(2, 3));
  EXPECT_TRUE(dc->BindSingleMsgSeq(kPeer, 3, 70));
  EXPECT_EQ(dc->GetSingleMsgSeq(kPeer, Key(9, 3)), 70u);
  // The message under Key(2, 3) is gone but its binding is not, so this look-up can return a key
  // that has no message. Callers must still check the message they fetch with it.
  EXPECT_EQ(dc->GetSingleMsgKey(kPeer, 70), Key(2, 3));
  EXPECT_TRUE(dc->BindSingleMsgSeq(kPeer, 4, 70));
  EXPECT_EQ(dc->GetSingleMsgKey(kPeer, 70), Key(1, 4));
}

// Keys 1..10 of sequence 1..10; kinds 120 at sequences 4, 8 and 9, 119 at 6.
class ChatSingleQueryTest : public ChatSingleTest {
 protected:
  void SetUp() override {
    ChatSingleTest::SetUp();
    // Kind 120 is left out of the pages and kind 119 is not, so 6 appears in the expected lists
    // while 4, 8 and 9 do not.
    for (uint32_t s = 1; s <= 10; ++s) Add(Key(s), s == 4 || s == 8 || s == 9 ? 120 : s == 6 ? 119 : 0);
  }
};

// A skipped message uses up the limit when messages looked at are counted, but not when messages
// collected are. Newest three looks at 10, 9 and 8 and returns only 10; older than 10 passes over
// 9 and 8 and still returns 7, 6 and 5. The start key is itself excluded and must be stored, or
// the page is empty.
TEST_F(ChatSingleQueryTest, TheFourShapesAndTheirLimits) {
  struct Case {
    const char* name;
    uint64_t from;
    uint32_t count;
    bool older;
    std::vector<uint32_t> sequences;
  };
  const std::vector<Case> cases = {
      // No start: count bounds the messages looked at.
      {"newest ten", 0, 10, true, {10, 7, 6, 5, 3, 2, 1}},
      {"newest three", 0, 3, true, {10}},
      {"all ones is no start", ~uint64_t{0}, 3, true, {10}},
      {"oldest four", 0, 4, false, {1, 2, 3}},
      {"oldest, more than stored", 0, 50, false, {1, 2, 3, 5, 6, 7, 10}},
      // From a start key going back: count bounds the messages collected.
      {"older than 10, three", Key(10), 3, true, {7, 6, 5}},
      {"older than 3", Key(3), 5, true, {2, 1}},
      {"older than the oldest", Key(1), 5, true, {}},
      // From a start key going forward: count bounds the messages looked at.
      {"newer than 3, three", Key(3), 3, false, {5, 6}},
      {"newer than 7", Key(7), 5, false, {10}},
      {"newer than the newest", Key(10), 5, false, {}},
      {"start key not stored", Key(11), 5, true, {}},
      {"start key not stored, newer", Key(3, 1), 5, false, {}},
      {"count 0", 0, 0, true, {}},
  };
  for (const Case& c : cases) {
    std::vector<uint64_t> expected;
    for (uint32_t s : c.sequences) expected.push_back(Key(s));
    EXPECT_EQ(Page(c.from, c.count, c.older), expected) << c.name;
  }
}

TEST_F(ChatSingleQueryTest, NullArrayCountsWithoutWritingAndNoListGivesZero) {
  // Ten messages are looked at and three of kind 120 skipped, so the result is 7 with no array to
  // fill.
  EXPECT_EQ(dc->GetSingleMsgList(kPeer, nullptr, 0, 10, true), 7u);
  ISingleMsg* array[4] = {};
  EXPECT_EQ(dc->GetSingleMsgList(kPeer + 1, array, 0, 4, true), 0u);
  EXPECT_EQ(array[0], nullptr);
}

// Sequence and full 64-bit time must match the same message. Sequence 7 carries 2^32 + 2000, so
// asking for 2000 fails where a 32-bit comparison would succeed. Sequence 5 has two messages and
// either time is found; sequence 10 was given no time and matches 0.
TEST_F(ChatSingleQueryTest, ExistsLooksAtTheSequenceAndTheWholeTime) {
  dc->GetSingleMsg(kPeer, Key(5))->SetMessageTime(1000);
  dc->GetSingleMsg(kPeer, Key(7))->SetMessageTime((uint64_t{1} << 32) | 2000);
  Add(Key(5, 2))->SetMessageTime(3000);
  EXPECT_TRUE(dc->IsExistSingleMsg(kPeer, 5, 1000));
  EXPECT_TRUE(dc->IsExistSingleMsg(kPeer, 5, 3000));
  EXPECT_FALSE(dc->IsExistSingleMsg(kPeer, 6, 1000));
  EXPECT_FALSE(dc->IsExistSingleMsg(kPeer, 7, 2000));
  EXPECT_FALSE(dc->IsExistSingleMsg(kPeer, 11, 0));
  EXPECT_TRUE(dc->IsExistSingleMsg(kPeer, 10, 0));
  EXPECT_FALSE(dc->IsExistSingleMsg(kPeer + 1, 5, 1000));
}

TEST_F(ChatSingleTest, CheckedSequencesAreRememberedUntilClear) {
  // No history exists yet, so this check has nowhere to record 9, and the loop below still sees it
  // as new. MakeSingleMsgKey is what creates the history.
  EXPECT_FALSE(dc->CheckSingleMsgSeq(kPeer, 9));
  dc->MakeSingleMsgKey(kPeer, 0);
  // The first pass answers false and records; the second must answer true. The values mix
  // neighbours out of order with both ends of the 32-bit range, while 7 and 13, just outside the
  // recorded 8 to 12, must stay unknown.
  for (uint32_t s : {9u, 10u, 8u, 0u, 0xFFFFFFFFu, 12u, 11u}) EXPECT_FALSE(dc->CheckSingleMsgSeq(kPeer, s)) << s;
  for (uint32_t s : {9u, 10u, 8u, 0u, 0xFFFFFFFFu, 12u, 11u}) EXPECT_TRUE(dc->CheckSingleMsgSeq(kPeer, s)) << s;
  EXPECT_FALSE(dc->CheckSingleMsgSeq(kPeer, 7));
  EXPECT_FALSE(dc->CheckSingleMsgSeq(kPeer, 13));
  dc->ClearSingleMsg(kPeer);
  EXPECT_FALSE(dc->CheckSingleMsgSeq(kPeer, 9));
}

TEST_F(ChatSingleTest, ClearKeepsTheLocalIndexAndTheBindings) {
  ISingleMsg* first = dc->CreateSingleMsg(kPeer);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetMsgKey(), 1u);
  EXPECT_TRUE(dc->BindSingleMsgSeq(kPeer, 1, 30));
  // Raises the highest sequence to 20. Both it and the used index 1 survive the clear, so the next
  // message gets Key(20, 2).
  dc->MakeSingleMsgKey(kPeer, 20);
  dc->ClearSingleMsg(kPeer);
  EXPECT_EQ(dc->GetSingleMsgCount(kPeer), 0u);
  EXPECT_EQ(dc->GetSingleMsgSeq(kPeer, 1), 30u);
  ISingleMsg* next = dc->CreateSingleMsg(kPeer);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->GetMsgKey(), Key(20, 2));
}

TEST_F(ChatSingleTest, NowAndCreateStampTheCurrentTime) {
  // Both bounds are cut to 32 bits and then widened, and they are inclusive because all the calls
  // may run within one second.
  const uint64_t before = static_cast<uint32_t>(std::time(nullptr));
  ISingleMsg* created = dc->CreateSingleMsg(kPeer);
  ISingleMsg* now = dc->AddSingleMsgNow(kPeer, Key(3));
  const uint64_t after = static_cast<uint32_t>(std::time(nullptr));
  ASSERT_NE(created, nullptr);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(created->GetMsgUserID(), kPeer);
  EXPECT_EQ(now->GetMsgKey(), Key(3));
  for (ISingleMsg* message : {created, now}) {
    EXPECT_GE(message->GetMessageTime(), before);
    EXPECT_LE(message->GetMessageTime(), after);
  }
}

// The entry goes, the message stays valid until ClearAllData or the data
// center goes (the sanitizer leg checks that it is then freed).
TEST_F(ChatSingleTest, DetachUnlistsTheFirstMessageOfTheSequenceButKeepsItAlive) {
  Add(Key(4));
  ISingleMsg* first = Add(Key(5));
  ISingleMsg* second = Add(Key(5, 1));
  first->SetMsgText("still readable");

  dc->DetachSingleMsgBySeq(kPeer, 5, 0);
  EXPECT_EQ(dc->GetSingleMsgCount(kPeer), 2u);
  EXPECT_EQ(dc->GetSingleMsg(kPeer, Key(5)), nullptr);
  EXPECT_STREQ(first->GetMsgText(), "still readable");
  // Key(5, 1) is still listed: one call detaches one message, the lowest key of the sequence, so a
  // second call is needed to reach it.
  EXPECT_EQ(Page(0, 10, false), (std::vector<uint64_t>{Key(4), Key(5, 1)}));

  dc->DetachSingleMsgBySeq(kPeer, 5, 0);
  EXPECT_EQ(dc->GetSingleMsg(kPeer, Key(5, 1)), nullptr);
  EXPECT_FALSE(dc->BindSingleMsgSeq(kPeer, 1, 9));
  EXPECT_EQ(second->GetMsgKey(), Key(5, 1));

  // A sequence wider than 32 bits matches no key; an absent one nothing.
  dc->DetachSingleMsgBySeq(kPeer, (uint64_t{1} << 32) | 4, 0);
  dc->DetachSingleMsgBySeq(kPeer, 6, 0);
  dc->DetachSingleMsgBySeq(kPeer + 1, 4, 0);
  // Key(4) is the one left. Cutting 2^32 + 4 down to 32 bits would have given 4 and detached it.
  EXPECT_EQ(dc->GetSingleMsgCount(kPeer), 1u);

  // A new message under the detached key is a new object.
  ISingleMsg* again = Add(Key(5));
  EXPECT_NE(again, first);
  EXPECT_EQ(again->GetMsgText()[0], '\0');
}

// Nothing done to the history after the detach reaches the message; the
// sanitizer leg fails a read of a freed one.
TEST_F(ChatSingleTest, ADetachedMessageOutlivesEveryLaterOperationOnItsHistory) {
  struct Case {
    const char* name;
    void (*after)(IDataCenter*);
  } const cases[] = {
      {"ClearSingleMsg of its peer", [](IDataCenter* dc) { dc->ClearSingleMsg(kPeer); }},
      {"ClearSingleMsg of another peer", [](IDataCenter* dc) { dc->ClearSingleMsg(kPeer + 1); }},
      {"RemoveSingleMsg of its key", [](IDataCenter* dc) { dc->RemoveSingleMsg(kPeer, Key(0x32)); }},
      {"its key added again and removed",
       [](IDataCenter* dc) {
         dc->AddSingleMsg(kPeer, Key(0x32));
         dc->RemoveSingleMsg(kPeer, Key(0x32));
       }},
      {"its key added again, then the history cleared twice",
       [](IDataCenter* dc) {
         dc->AddSingleMsg(kPeer, Key(0x32));
         dc->ClearSingleMsg(kPeer);
         dc->ClearSingleMsg(kPeer);
       }},
      {"detached again under the same sequence, then cleared",
       [](IDataCenter* dc) {
         dc->AddSingleMsg(kPeer, Key(0x32));
         dc->DetachSingleMsgBySeq(kPeer, 0x32, 0);
         dc->ClearSingleMsg(kPeer);
       }},
  };
  std::vector<ISingleMsg*> detached;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives the case that clears the other peer a message to clear.
    dc->AddSingleMsg(kPeer + 1, Key(1));
    ISingleMsg* message = Add(Key(0x32));
    message->SetMsgText(c.name);
    dc->DetachSingleMsgBySeq(kPeer, 0x32, 0);
    c.after(dc);
    detached.push_back(message);
    // Every message detached so far, not only this case's.
    for (ISingleMsg* m : detached) EXPECT_EQ(m->GetMsgKey(), Key(0x32));
    EXPECT_STREQ(message->GetMsgText(), c.name);
    // Whatever the case did, the key must end up unstored, so that the next round's Add creates a
    // new message and does not find an old one.
    EXPECT_EQ(dc->GetSingleMsg(kPeer, Key(0x32)), nullptr);
  }
}

TEST_F(ChatSingleTest, ClearAllDataEmptiesEveryHistory) {
  Add(Key(1));
  dc->AddSingleMsg(kPeer + 1, Key(1));
  dc->DetachSingleMsgBySeq(kPeer + 1, 1, 0);
  dc->ClearAllData();
  EXPECT_EQ(dc->GetSingleMsgCount(kPeer), 0u);
  EXPECT_EQ(dc->GetSingleMsg(kPeer, Key(1)), nullptr);
  // The histories themselves went: keys start again.
  EXPECT_EQ(dc->MakeSingleMsgKey(kPeer, 0), 1u);
}

}  // namespace
