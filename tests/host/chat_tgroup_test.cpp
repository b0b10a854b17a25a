// Group chat histories through IDataCenter: filing, trimming, the room
// kinds, removal by kind and reference, and the look-ups that create a list.
#include <vector>

#include "tests/support/host_fixture.h"

namespace {

// Drives the group histories of the data center, whose keys also hold the sequence above the local
// index. The tests centre on what is special here: a full history is halved on an add, the caller
// chooses whether room kinds are skipped, and messages can be removed by kind or reference. The
// helpers wrap the list call to give the sequences of a page or the lowest stored key. With a null
// array the same call only counts, which is how the trimming tests measure a history.
constexpr uint64_t Key(uint32_t sequence, uint32_t local = 0) {
  return (static_cast<uint64_t>(sequence) << 32) | local;
}

class ChatTgroupTest : public dctest::HostTest {
 protected:
  static constexpr uint32_t kTgroup = 500;

  ITgroupMsg* Add(uint64_t key, uint16_t kind = 0, uint16_t reference = 0) {
    ITgroupMsg* message = dc->AddTgroupMsg(kTgroup, key);
    EXPECT_NE(message, nullptr);
    if (message != nullptr) {
      message->SetContentKind(kind);
      message->SetContentRef(reference);
    }
    return message;
  }
  void AddSequences(uint32_t first, uint32_t last) {
    for (uint32_t s = first; s <= last; ++s) Add(Key(s));
  }
  // Keeps only the high half of a key, so two messages of one sequence would look alike; the tests
  // that use it store one message per sequence.
  std::vector<uint32_t> Sequences(uint64_t from, uint32_t count, bool older, bool skipRoomKinds) {
    std::vector<ITgroupMsg*> array(count, nullptr);
    const uint32_t got = dc->GetTgroupMsgList(kTgroup, array.data(), from, count, older, skipRoomKinds);
    std::vector<uint32_t> sequences;
    for (uint32_t i = 0; i < got; ++i) sequences.push_back(static_cast<uint32_t>(array[i]->GetMsgKey() >> 32));
    return sequences;
  }
  // Asks for one message from the oldest end with nothing skipped; an empty history gives 0.
  uint64_t LowestKey() {
    ITgroupMsg* lowest = nullptr;
    return dc->GetTgroupMsgList(kTgroup, &lowest, 0, 1, false, false) == 1 ? lowest->GetMsgKey() : 0;
  }
};

TEST_F(ChatTgroupTest, AddFilesTheMessageUnderItsTgroup) {
  ITgroupMsg* message = dc->AddTgroupMsg(kTgroup, Key(8));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetMessageType(), 6u);
  EXPECT_EQ(message->GetTargetID(), kTgroup);
  EXPECT_EQ(message->GetMsgKey(), Key(8));
  // The group becomes the target and the user stays 0, whereas a new one-to-one message takes the
  // peer as its user.
  EXPECT_EQ(message->GetMsgUserID(), 0u);
  EXPECT_EQ(dc->AddTgroupMsg(kTgroup, Key(8)), message);
  EXPECT_EQ(dc->GetTgroupMsg(kTgroup, Key(8)), message);
  EXPECT_EQ(dc->GetTgroupMsg(kTgroup + 1, Key(8)), nullptr);
  EXPECT_EQ(dc->GetLastTgroupMsg(kTgroup), message);
  dc->SetTgroupMsgValue(kTgroup, Key(8), 5);
  EXPECT_EQ(message->GetMessageValue(), 5u);
  EXPECT_TRUE(dc->IsExistTgroupMsg(kTgroup, 8, 0));
  EXPECT_FALSE(dc->CheckTgroupMsgSeq(kTgroup, 8));
  EXPECT_TRUE(dc->CheckTgroupMsgSeq(kTgroup, 8));
  dc->RemoveTgroupMsg(kTgroup, Key(8));
  EXPECT_EQ(dc->GetLastTgroupMsg(kTgroup), nullptr);
}

TEST_F(ChatTgroupTest, SequenceAndKeyLookUpsAnswerWithoutAList) {
  // No message is stored, yet the answer comes from the high half of the key; the one-to-one call
  // gives 0 in the same situation.
  EXPECT_EQ(dc->GetTgroupMsgSeq(kTgroup, Key(7, 3)), 7u);
  EXPECT_EQ(dc->GetTgroupMsgKey(kTgroup + 1, 9), Key(9));
  EXPECT_FALSE(dc->BindTgroupMsgSeq(kTgroup + 2, 1, 9));
  EXPECT_FALSE(dc->CheckTgroupMsgSeq(kTgroup + 2, 9));
  EXPECT_FALSE(dc->IsExistTgroupMsg(kTgroup + 2, 9, 0));
  EXPECT_EQ(dc->GetTgroupMsgList(kTgroup + 2, nullptr, 0, 5, true, true), 0u);
}

TEST_F(ChatTgroupTest, CreateMakesALocalKeyStampsAndBinds) {
  dc->MakeTgroupMsgKey(kTgroup, 40);
  ITgroupMsg* created = dc->CreateTgroupMsg(kTgroup);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetMsgKey(), Key(40, 1));
  EXPECT_EQ(created->GetTargetID(), kTgroup);
  EXPECT_NE(created->GetMessageTime(), 0u);
  EXPECT_TRUE(dc->BindTgroupMsgSeq(kTgroup, 1, 41));
  EXPECT_EQ(dc->GetTgroupMsgSeq(kTgroup, Key(40, 1)), 41u);
  EXPECT_EQ(dc->GetTgroupMsgKey(kTgroup, 41), Key(40, 1));
}

TEST_F(ChatTgroupTest, AFullHistoryLosesItsOldestHalfBeforeTheNextAdd) {
  AddSequences(1, 1000);
  ITgroupMsg* array[1] = {};
  EXPECT_EQ(dc->GetTgroupMsgList(kTgroup, nullptr, 0, 2000, false, false), 1000u);
  Add(Key(1001));
  // Adding to 1000 messages first drops the lowest 500 and then stores the new one: 1000 - 500 + 1
  // = 501, with Key(501) now the lowest.
  EXPECT_EQ(dc->GetTgroupMsgList(kTgroup, nullptr, 0, 2000, false, false), 501u);
  EXPECT_EQ(LowestKey(), Key(501));
  EXPECT_EQ(dc->GetTgroupMsg(kTgroup, Key(500)), nullptr);
  EXPECT_EQ(dc->GetTgroupMsgList(kTgroup, array, 0, 1, true, false), 1u);
  EXPECT_EQ(array[0]->GetMsgKey(), Key(1001));
}

TEST_F(ChatTgroupTest, ReAddingAStoredKeyStillTrims) {
  AddSequences(1, 1000);
  ITgroupMsg* newest = dc->GetTgroupMsg(kTgroup, Key(1000));
  // The trim comes before the look-up, so even a key that is already stored costs the oldest 500.
  // Nothing new is added, which leaves 500.
  EXPECT_EQ(dc->AddTgroupMsg(kTgroup, Key(1000)), newest);
  EXPECT_EQ(dc->GetTgroupMsgList(kTgroup, nullptr, 0, 2000, false, false), 500u);

  // The key being added may itself be among the oldest: it comes back new.
  AddSequences(1001, 1500);
  ITgroupMsg* oldest = dc->GetTgroupMsg(kTgroup, Key(501));
  ASSERT_NE(oldest, nullptr);
  oldest->SetMsgText("old");
  // The 500 left plus 1001 to 1500 make a full 1000 starting at Key(501). The trim drops 501 to
  // 1000, so the look-up misses and a blank message is created. The pointer in oldest must not be
  // read after this.
  ITgroupMsg* again = dc->AddTgroupMsg(kTgroup, Key(501));
  ASSERT_NE(again, nullptr);
  EXPECT_STREQ(again->GetMsgText(), "");
  EXPECT_EQ(dc->GetTgroupMsgList(kTgroup, nullptr, 0, 2000, false, false), 501u);
  EXPECT_EQ(LowestKey(), Key(501));
}

TEST_F(ChatTgroupTest, ManyTrimCyclesKeepTheNewestAndStayBounded) {
  for (uint32_t s = 1; s <= 5000; ++s) {
    Add(Key(s));
    const uint32_t count = dc->GetTgroupMsgList(kTgroup, nullptr, 0, 2000, false, false);
    // An assert, not an expect, so the loop stops at the first count over the limit.
    ASSERT_LE(count, 1000u) << s;
  }
  // The adds 1001, 1501, ..., 4501 each found a full history: 4502 to 5000
  // refilled it from 501 to 1000.
  EXPECT_EQ(dc->GetTgroupMsgList(kTgroup, nullptr, 0, 2000, false, false), 1000u);
  // The add of 4501 found 3501 to 4500 stored and dropped 3501 to 4000.
  EXPECT_EQ(LowestKey(), Key(4001));
  EXPECT_EQ(dc->GetLastTgroupMsg(kTgroup)->GetMsgKey(), Key(5000));
}

TEST_F(ChatTgroupTest, RoomKindsAreSkippedOnlyWhenAsked) {
  Add(Key(1));
  Add(Key(2), 119);
  Add(Key(3), 120);
  Add(Key(4), 101);
  EXPECT_EQ(Sequences(0, 10, true, true), (std::vector<uint32_t>{4, 1}));
  EXPECT_EQ(Sequences(0, 10, true, false), (std::vector<uint32_t>{4, 3, 2, 1}));
  EXPECT_EQ(Sequences(Key(4), 10, true, true), (std::vector<uint32_t>{1}));
  // Skipped messages use up the count when going forward: a count of two looks at 2 and 3 and
  // returns nothing, while three reaches 4. An empty page therefore does not mean that nothing
  // newer is stored.
  EXPECT_EQ(Sequences(Key(1), 2, false, true), (std::vector<uint32_t>{}));
  EXPECT_EQ(Sequences(Key(1), 3, false, true), (std::vector<uint32_t>{4}));
}

TEST_F(ChatTgroupTest, RemovalByKindAndByReference) {
  Add(Key(1), 101, 7);
  Add(Key(2), 101, 8);
  Add(Key(3), 7, 7);
  Add(Key(4), 120);
  Add(Key(5), 101, 7);
  Add(Key(6), 120);
  // Messages 1 and 5 go. Message 3 also has reference 7, but its kind is 7 and not 101, and it
  // stays: a matching reference alone does not remove a message.
  dc->RemoveTgroupMsgByRef(kTgroup, 7);
  EXPECT_EQ(Sequences(0, 10, false, false), (std::vector<uint32_t>{2, 3, 4, 6}));
  dc->RemoveTgroupMsgByKind(kTgroup, 120);
  EXPECT_EQ(Sequences(0, 10, false, false), (std::vector<uint32_t>{2, 3}));
  // Kinds are 16 bits: a wider argument matches nothing.
  dc->RemoveTgroupMsgByKind(kTgroup, 0x10000u + 101);
  // Cut to 16 bits, this reference would be 8 and the kind above 101, and either call would take
  // message 2.
  dc->RemoveTgroupMsgByRef(kTgroup, 0x10000u + 8);
  dc->RemoveTgroupMsgByKind(kTgroup + 1, 101);
  EXPECT_EQ(Sequences(0, 10, false, false), (std::vector<uint32_t>{2, 3}));
}

TEST_F(ChatTgroupTest, ClearAndClearAllDataDestroyTheMessagesAndTheirUsers) {
  ITgroupMsg* message = Add(Key(1));
  message->AddRelatedUser(3)->SetUserAccount("someone with a long enough account");
  message->AddRelatedItem(1, "an item");
  EXPECT_FALSE(dc->CheckTgroupMsgSeq(kTgroup, 1));
  dc->ClearTgroupMsg(kTgroup);
  EXPECT_EQ(dc->GetLastTgroupMsg(kTgroup), nullptr);
  // The clear also forgets checked sequences: 1 was recorded just before it and counts as new
  // again.
  EXPECT_FALSE(dc->CheckTgroupMsgSeq(kTgroup, 1));
  EXPECT_EQ(dc->MakeTgroupMsgKey(kTgroup, 0), 1u);

  Add(Key(2))->AddRelatedUser(4);
  dc->ClearAllData();
  EXPECT_EQ(dc->GetTgroupMsg(kTgroup, Key(2)), nullptr);
  EXPECT_EQ(dc->MakeTgroupMsgKey(kTgroup, 0), 1u);
}

}  // namespace
