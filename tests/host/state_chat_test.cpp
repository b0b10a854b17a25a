// The chat histories through a saved state: a restored data center lists,
// pages, keys, binds, checks and trims exactly as the saved one did, and a
// forged chat section is refused whole.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/library.h"
#include "tests/support/state_host_test.h"

namespace {

using dctest::Dumped;
using dctest::Resealed;
using dctest::Saved;
using dctest::SharedLibrary;
using dctest::StateOf;

constexpr uint32_t kPeer = 100;
constexpr uint32_t kTgroup = 7;

std::string TextFor(uint32_t i) {
  // Short texts stay in place, long ones go to the heap: both kinds.
  return i % 3 == 0 ? "line " + std::to_string(i) + " long enough to leave its place" : "m" + std::to_string(i);
}

// Histories with hundreds of messages (several tree nodes), local messages
// bound and unbound, checked ranges, extension data, related users and
// items, an emptied history and one with no messages at all.
void FillChats(IDataCenter* dc) {
  for (uint32_t seq = 1; seq <= 300; ++seq) {
    ISingleMsg* msg = dc->AddSingleMsg(kPeer, dc->MakeSingleMsgKey(kPeer, seq * 2));
    msg->SetMsgText(TextFor(seq).c_str());
    msg->SetMessageTime(1767225600u + seq * 7 - (seq % 5) * 30);  // not always rising
    msg->SetContentKind(static_cast<uint16_t>(seq % 4 == 0 ? 120 : seq % 3));
    if (seq % 17 == 0) {
      msg->SetFontName("serif");
      msg->SetFontSize(12);  // its default: not stored
      msg->SetMsgNumber4(0);  // away from its default
      msg->SetMsgFlag2(3);
      msg->SetExString(5, "five");
      msg->SetExString(-2, "");
      msg->SetExInt(-9, -40);
      msg->SetExUInt(1, 0xFFFFFFFFu);
      msg->SetExDouble(3, std::nan(""));
      msg->SetExDouble(4, -2.5);
    }
  }
  dc->GetSingleMsg(kPeer, uint64_t{40} << 32)->SetMsgKey(12345);  // a key field unlike its list key
  dc->GetSingleMsg(kPeer, uint64_t{42} << 32)->SetMsgUserID(7);
  for (int i = 0; i < 4; ++i) dc->CreateSingleMsg(kPeer)->SetMsgText("sending");
  dc->BindSingleMsgSeq(kPeer, 1, 700);
  dc->BindSingleMsgSeq(kPeer, 3, 650);
  dc->RemoveSingleMsg(kPeer, (uint64_t{600} << 32) | 3);  // its binding stays
  dc->DetachSingleMsgBySeq(kPeer, 10, 0);  // no longer listed: not saved
  for (uint32_t seq = 1; seq <= 50; ++seq) dc->CheckSingleMsgSeq(kPeer, seq);
  dc->CheckSingleMsgSeq(kPeer, 60);
  dc->CheckSingleMsgSeq(kPeer, 62);
  dc->CheckSingleMsgSeq(kPeer, 0xFFFFFFFFu);
  dc->MakeSingleMsgKey(200, 0);  // a history with a counter and no messages
  dc->AddSingleMsg(300, dc->MakeSingleMsgKey(300, 0));
  dc->BindSingleMsgSeq(300, 1, 5);
  dc->CheckSingleMsgSeq(300, 5);
  dc->ClearSingleMsg(300);  // bindings and counters stay

  for (uint32_t seq = 1; seq <= 990; ++seq) {
    ITgroupMsg* msg = dc->AddTgroupMsg(kTgroup, dc->MakeTgroupMsgKey(kTgroup, seq));
    msg->SetMsgText(TextFor(seq).c_str());
    msg->SetMessageTime(1767225600u + seq);
    msg->SetContentKind(static_cast<uint16_t>(seq % 10 == 0 ? 101 : seq % 7 == 0 ? 119 : 1));
    msg->SetContentRef(static_cast<uint16_t>(seq % 3));
    if (seq % 50 == 0) {
      msg->SetTgFlagA(true);
      msg->SetTgFlagB(false);  // A set, B taken back
      msg->SetTgNumber1(0);
      msg->SetTgText3("third");
      ITgroupUser* user = msg->AddRelatedUser(11);
      user->SetUserNickname("eleven");
      user->AddUserEntry(2, "entry");
      user->SetUserID(12);  // its id changed after it was added
      msg->AddRelatedUser(11)->SetNotifyFlag(0);
      msg->AddRelatedItem(4, "item");
      msg->AddRelatedItem(4, nullptr);
      msg->SetExInt(8, 8);
    }
  }
  dc->CreateTgroupMsg(kTgroup)->SetMessageTime(5);
  dc->BindTgroupMsgSeq(kTgroup, 1, 995);
  dc->CheckTgroupMsgSeq(kTgroup, 3);
  dc->GetTgroupMsgKey(9, 1);  // makes an empty group history
}

class StateChatTest : public dctest::StateHostTest {
 protected:
  void TearDown() override {
    if (copyState != nullptr) copyState->Release();
    if (copy != nullptr) {
      EXPECT_EQ(copy->Release(), 0u);
    }
    StateHostTest::TearDown();
  }

  // A second data center, restored from `bytes`.
  HRESULT RestoreCopy(const std::string& bytes) {
    if (copy == nullptr) {
      copy = SharedLibrary().CreateDataCenter();
      copyState = StateOf(copy);
    }
    return copyState->RestoreState(bytes.data(), bytes.size());
  }

  IDataCenter* copy = nullptr;
  IDataCenterState* copyState = nullptr;
};

template <class Msg>
std::vector<uint64_t> KeysOf(Msg** page, uint32_t n) {
  std::vector<uint64_t> keys;
  for (uint32_t i = 0; i < n; ++i) keys.push_back(page[i]->GetMsgKey());
  return keys;
}

// Every question a host asks of the histories, asked of both data centers.
void ExpectSameAnswers(IDataCenter* a, IDataCenter* b) {
  for (const uint32_t peer : {kPeer, 200u, 300u, 999u}) {
    SCOPED_TRACE(peer);
    EXPECT_EQ(a->GetSingleMsgCount(peer), b->GetSingleMsgCount(peer));
    ISingleMsg* pa[64];
    ISingleMsg* pb[64];
    // Paged forward and back from both ends and from inside, kind 120 skipped.
    for (const bool older : {false, true}) {
      uint64_t from = 0;
      for (int page = 0; page < 8; ++page) {
        const uint32_t na = a->GetSingleMsgList(peer, pa, from, 64, older);
        const uint32_t nb = b->GetSingleMsgList(peer, pb, from, 64, older);
        ASSERT_EQ(KeysOf(pa, na), KeysOf(pb, nb));
        if (na == 0) break;
        from = pa[na - 1]->GetMsgKey();  // one message's key field differs from its key: paging stops there alike
      }
    }
    for (const uint32_t seq : {1u, 10u, 20u, 61u, 62u, 600u, 650u, 700u, 0xFFFFFFFFu}) {
      EXPECT_EQ(a->GetSingleMsgKey(peer, seq), b->GetSingleMsgKey(peer, seq)) << seq;
      EXPECT_EQ(a->GetSingleMsgSeq(peer, (uint64_t{600} << 32) | (seq % 5)),
                b->GetSingleMsgSeq(peer, (uint64_t{600} << 32) | (seq % 5)));
      EXPECT_EQ(a->IsExistSingleMsg(peer, seq, 1767225600u + seq / 2 * 7), b->IsExistSingleMsg(peer, seq, 1767225600u + seq / 2 * 7));
      EXPECT_EQ(a->CheckSingleMsgSeq(peer, seq), b->CheckSingleMsgSeq(peer, seq)) << seq;
    }
    EXPECT_EQ(a->MakeSingleMsgKey(peer, 0), b->MakeSingleMsgKey(peer, 0));
    ISingleMsg* la = a->GetLastSingleMsg(peer);
    ISingleMsg* lb = b->GetLastSingleMsg(peer);
    ASSERT_EQ(la == nullptr, lb == nullptr);
    if (la != nullptr) {
      EXPECT_EQ(la->GetMsgKey(), lb->GetMsgKey());
    }
  }
  // Extension data, read back through the host's operations.
  ISingleMsg* ea = a->GetSingleMsg(kPeer, uint64_t{34} << 32);
  ISingleMsg* eb = b->GetSingleMsg(kPeer, uint64_t{34} << 32);
  ASSERT_NE(ea, nullptr);
  ASSERT_NE(eb, nullptr);
  EXPECT_STREQ(eb->GetExString(5), "five");
  EXPECT_STREQ(eb->GetExString(-2), "");
  EXPECT_EQ(eb->GetExString(6), nullptr);
  int32_t si = 0;
  EXPECT_TRUE(eb->GetExInt(-9, &si));
  EXPECT_EQ(si, -40);
  double d = 0;
  EXPECT_TRUE(eb->GetExDouble(3, &d));
  EXPECT_TRUE(std::isnan(d));
  EXPECT_STREQ(ea->GetFontName(), eb->GetFontName());

  ITgroupMsg* ga[128];
  ITgroupMsg* gb[128];
  for (const bool skip : {false, true}) {
    const uint32_t na = a->GetTgroupMsgList(kTgroup, ga, 0, 128, true, skip);
    ASSERT_EQ(KeysOf(ga, na), KeysOf(gb, b->GetTgroupMsgList(kTgroup, gb, 0, 128, true, skip)));
  }
  ITgroupMsg* ra = a->GetTgroupMsg(kTgroup, uint64_t{950} << 32);
  ITgroupMsg* rb = b->GetTgroupMsg(kTgroup, uint64_t{950} << 32);
  ASSERT_NE(rb, nullptr);
  EXPECT_STREQ(rb->GetTgText3(), "third");
  EXPECT_EQ(rb->GetTgNumber1(), 0u);
  EXPECT_TRUE(rb->GetTgFlagA());
  EXPECT_FALSE(rb->GetTgFlagB());
  ASSERT_EQ(rb->GetRelatedUserCount(), 2u);
  EXPECT_EQ(rb->GetRelatedUserAt(0)->GetUserID(), 12u);
  EXPECT_STREQ(rb->GetRelatedUserAt(0)->GetUserEntryText(0), "entry");
  EXPECT_EQ(rb->GetRelatedUserAt(1)->GetNotifyFlag(), 0u);
  EXPECT_EQ(ra->FindRelatedUser(11) != nullptr, rb->FindRelatedUser(11) != nullptr);
  ASSERT_EQ(rb->GetRelatedItemCount(), 2u);
  EXPECT_STREQ(rb->GetRelatedItemText(1), "");
  EXPECT_EQ(a->GetTgroupMsgSeq(kTgroup, a->GetTgroupMsgKey(kTgroup, 995)), b->GetTgroupMsgSeq(kTgroup, b->GetTgroupMsgKey(kTgroup, 995)));
  EXPECT_EQ(a->GetTgroupMsgKey(kTgroup, 995), b->GetTgroupMsgKey(kTgroup, 995));
  EXPECT_EQ(a->CheckTgroupMsgSeq(kTgroup, 3), b->CheckTgroupMsgSeq(kTgroup, 3));
  EXPECT_EQ(a->CheckTgroupMsgSeq(kTgroup, 4), b->CheckTgroupMsgSeq(kTgroup, 4));
}

// Later changes made alike to both: new local keys and bindings, removals by
// kind and reference, and the trim of a full group history.
void ChangeAlike(IDataCenter* dc) {
  ISingleMsg* sent = dc->CreateSingleMsg(kPeer);
  dc->BindSingleMsgSeq(kPeer, static_cast<uint32_t>(sent->GetMsgKey()), 900);
  dc->BindSingleMsgSeq(kPeer, 2, 901);
  dc->RemoveTgroupMsgByKind(kTgroup, 119);
  dc->RemoveTgroupMsgByRef(kTgroup, 1);
  for (uint32_t seq = 1000; seq < 1400; ++seq) dc->AddTgroupMsg(kTgroup, dc->MakeTgroupMsgKey(kTgroup, seq))->SetMessageTime(seq);
}

TEST_F(StateChatTest, RestoredHistoriesAnswerAsTheSavedOnes) {
  FillChats(dc);
  const std::string bytes = Saved(state);
  ASSERT_FALSE(bytes.empty());
  ASSERT_EQ(RestoreCopy(bytes), S_OK);
  const std::string dump = Dumped(state);
  EXPECT_EQ(Dumped(copyState), dump);
  EXPECT_NE(dump.find("\"relatedUsers\""), std::string::npos);
  // Saving the restored state gives the same bytes.
  EXPECT_EQ(Saved(copyState), bytes);
  ExpectSameAnswers(dc, copy);
  ChangeAlike(dc);
  ChangeAlike(copy);
  EXPECT_EQ(Dumped(copyState), Dumped(state));
  ExpectSameAnswers(dc, copy);
}

// A snapshot whose chat section is `chat` (the section's tag included),
// made from an empty data center's.
std::string WithChatSection(IDataCenterState* empty, const std::string& chat) {
  const std::string bytes = Saved(empty);
  const std::string tag = "CHAT";
  const std::size_t at = bytes.find(tag + std::string(8, '\0'));
  if (at == std::string::npos) return std::string();
  return Resealed(bytes.substr(0, at) + chat + bytes.substr(at + tag.size() + 8));
}

// The pieces a chat section is written with.
struct Section {
  std::string bytes = "CHAT";
  Section& U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
    return *this;
  }
  Section& U64(uint64_t v) { return U32(static_cast<uint32_t>(v)).U32(static_cast<uint32_t>(v >> 32)); }
  Section& Var(uint64_t v) {
    for (; v >= 0x80; v >>= 7) bytes.push_back(static_cast<char>(v | 0x80));
    bytes.push_back(static_cast<char>(v));
    return *this;
  }
  Section& Text(const char* t) {
    U32(static_cast<uint32_t>(std::strlen(t)));
    bytes.append(t, std::strlen(t) + 1);
    return *this;
  }
};

// Description positions of the fields the forged messages set.
constexpr uint64_t kTimeBit = uint64_t{1} << 0;
constexpr uint64_t kTextBit = uint64_t{1} << 4;
constexpr uint64_t kKindBit = uint64_t{1} << 12;
constexpr unsigned kSingleFields = 36;  // the mask's next bit: extension data

TEST_F(StateChatTest, HandMadeSectionRestores) {
  // One peer with two messages (sequence 3, then a local one under it), a
  // binding and a checked range.
  Section s;
  s.U32(1).U32(kPeer).U32(9).U32(3);            // peer, next local index, highest sequence
  s.U32(2).Var(3).Var(0).Var(kTimeBit | kTextBit).Var(20).Text("hi");
  s.Var(0).Var(8).Var(kKindBit).Var(119);       // key (3 << 32) | 8
  s.U32(1).U64((uint64_t{3} << 32) | 8).U32(4);  // bound to sequence 4
  s.U32(1).Var(10).Var(5);                      // checked 10..15
  s.U32(0);                                      // no group histories
  IDataCenter* empty = SharedLibrary().CreateDataCenter();
  IDataCenterState* emptyState = StateOf(empty);
  ASSERT_EQ(RestoreCopy(WithChatSection(emptyState, s.bytes)), S_OK);
  emptyState->Release();
  EXPECT_EQ(empty->Release(), 0u);
  ASSERT_EQ(copy->GetSingleMsgCount(kPeer), 2u);
  EXPECT_EQ(copy->GetSingleMsg(kPeer, uint64_t{3} << 32)->GetMessageTime(), 10u);  // zigzag 20: +10
  EXPECT_STREQ(copy->GetSingleMsg(kPeer, uint64_t{3} << 32)->GetMsgText(), "hi");
  EXPECT_EQ(copy->GetSingleMsg(kPeer, uint64_t{3} << 32)->GetMsgUserID(), kPeer);
  EXPECT_EQ(copy->GetLastSingleMsg(kPeer)->GetContentKind(), 119u);
  EXPECT_EQ(copy->GetSingleMsgKey(kPeer, 4), (uint64_t{3} << 32) | 8);
  EXPECT_TRUE(copy->CheckSingleMsgSeq(kPeer, 15));
  EXPECT_FALSE(copy->CheckSingleMsgSeq(kPeer, 16));
  EXPECT_EQ(copy->MakeSingleMsgKey(kPeer, 0), (uint64_t{3} << 32) | 9);
}

TEST_F(StateChatTest, ForgedSectionsAreRefusedWhole) {
  // A history header: peer, counters.
  auto peer = [](Section s, uint32_t id = kPeer) { return s.U32(id).U32(1).U32(0); };
  auto noLists = [](Section s) { return s.U32(0).U32(0).U32(0); };  // messages, bindings, checked
  struct Case {
    const char* what;
    Section section;
  };
  std::vector<Case> cases;
  cases.push_back({"peers out of order", noLists(peer(noLists(peer(Section().U32(2), 5)), 3)).U32(0)});
  cases.push_back({"more messages than bytes", peer(Section().U32(1)).U32(1000000)});
  cases.push_back({"keys repeated", peer(Section().U32(1)).U32(2).Var(1).Var(0).Var(0).Var(0).Var(0).Var(0).U32(0).U32(0).U32(0)});
  cases.push_back({"sequence past 32 bits", peer(Section().U32(1)).U32(1).Var(uint64_t{1} << 32).Var(0).Var(0).U32(0).U32(0).U32(0)});
  cases.push_back({"unknown mask bit", peer(Section().U32(1)).U32(1).Var(1).Var(0).Var(uint64_t{1} << (kSingleFields + 2)).U32(0).U32(0).U32(0)});
  cases.push_back({"related users of a one-to-one message", peer(Section().U32(1)).U32(1).Var(1).Var(0).Var(uint64_t{1} << (kSingleFields + 1)).U32(0).U32(0).U32(0)});
  cases.push_back({"kind past 16 bits", peer(Section().U32(1)).U32(1).Var(1).Var(0).Var(kKindBit).Var(70000).U32(0).U32(0).U32(0)});
  cases.push_back({"extension double 0", peer(Section().U32(1)).U32(1).Var(1).Var(0).Var(uint64_t{1} << kSingleFields)
                                             .U32(0).U32(0).U32(1).Var(2).U64(0).U32(0).U32(0).U32(0)});
  cases.push_back({"extension key 0", peer(Section().U32(1)).U32(1).Var(1).Var(0).Var(uint64_t{1} << kSingleFields)
                                          .U32(0).U32(1).Var(0).Var(5).U32(0).U32(0).U32(0).U32(0)});
  cases.push_back({"no extension data after its bit", peer(Section().U32(1)).U32(1).Var(1).Var(0).Var(uint64_t{1} << kSingleFields)
                                                          .U32(0).U32(0).U32(0).U32(0).U32(0).U32(0)});
  cases.push_back({"binding of a server key", peer(Section().U32(1)).U32(0).U32(1).U64(uint64_t{5} << 32).U32(6).U32(0).U32(0)});
  cases.push_back({"bindings out of order", peer(Section().U32(1)).U32(0).U32(2).U64(7).U32(1).U64(6).U32(2).U32(0).U32(0)});
  cases.push_back({"checked ranges that touch", peer(Section().U32(1)).U32(0).U32(0).U32(2).Var(1).Var(1).Var(3).Var(0).U32(0)});
  cases.push_back({"checked range past 32 bits", peer(Section().U32(1)).U32(0).U32(0).U32(1).Var(0xFFFFFFFFu).Var(1).U32(0)});
  Section overlong = peer(Section().U32(1)).U32(1);
  overlong.bytes.append(10, '\x80');
  overlong.bytes.push_back('\0');
  cases.push_back({"overlong number", overlong});

  FillChats(dc);
  const std::string before = Dumped(state);
  IDataCenter* empty = SharedLibrary().CreateDataCenter();
  IDataCenterState* emptyState = StateOf(empty);
  for (const Case& c : cases) {
    const std::string bytes = WithChatSection(emptyState, c.section.bytes);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(state->RestoreState(bytes.data(), bytes.size()), DC_E_STATE_MALFORMED) << c.what;
    EXPECT_EQ(Dumped(state), before) << c.what;
  }
  emptyState->Release();
  EXPECT_EQ(empty->Release(), 0u);
}

}  // namespace
