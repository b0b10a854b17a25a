// IDataCenterState as a host sees it: reached through QueryInterface,
// sharing the data center's count; a state saved in one data center restores
// in another so that both answer alike; untrusted bytes refused whole.
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/state_fill.h"
#include "tests/support/state_host_test.h"

namespace {

using dctest::AppendBytes;
using dctest::Dumped;
using dctest::Saved;
using dctest::SharedLibrary;
using dctest::StateHostTest;
using dctest::StateOf;

class StateTest : public StateHostTest {
 protected:
  void Fill() {
    dctest::FillState(dc);
    dc->SetServerTime(1767225600u);
  }
};

TEST_F(StateTest, SharesTheDataCentersCountAtAPointerOfItsOwn) {
  EXPECT_NE(static_cast<void*>(state), static_cast<void*>(dc));
  EXPECT_EQ(state->AddRef(), 3u);  // the host's, the fixture's state, this one
  EXPECT_EQ(state->Release(), 2u);
  // Every other identifier still answers with the data center itself, and
  // the state interface leads back to it.
  void* other = nullptr;
  const IID unknownIid = {0x12345678, 0x1, 0x2, {1, 2, 3, 4, 5, 6, 7, 8}};
  ASSERT_EQ(state->QueryInterface(unknownIid, &other), S_OK);
  EXPECT_EQ(other, static_cast<void*>(dc));
  static_cast<IDataCenter*>(other)->Release();
  ASSERT_EQ(dc->QueryInterface(IID_IDataCenter, &other), S_OK);
  EXPECT_EQ(other, static_cast<void*>(dc));
  static_cast<IDataCenter*>(other)->Release();
}

TEST_F(StateTest, RestoredDataCenterAnswersAsTheSavedOne) {
  Fill();
  const std::string bytes = Saved(state);
  ASSERT_FALSE(bytes.empty());

  IDataCenter* copy = SharedLibrary().CreateDataCenter();
  IDataCenterState* copyState = StateOf(copy);
  ASSERT_NE(copyState, nullptr);
  copy->AddFriend(9, 999);  // replaced whole by the restore
  ASSERT_EQ(copyState->RestoreState(bytes.data(), bytes.size()), S_OK);
  EXPECT_EQ(Dumped(copyState), Dumped(state));

  EXPECT_EQ(copy->GetFriend(999), nullptr);
  EXPECT_EQ(copy->GetFriendGroup(9), nullptr);
  EXPECT_EQ(copy->GetFriendGroup(0), nullptr);
  EXPECT_STREQ(copy->GetMyselfUser()->GetTokenTextA(), "tok");
  EXPECT_FALSE(copy->GetMyselfUser()->GetMyselfFlag1());
  EXPECT_EQ(copy->GetAllFriendCount(true), 3u);
  EXPECT_EQ(copy->GetAllFriendCountByStatus(uint8_t{1}, false, true), 1u);
  ASSERT_NE(copy->GetFriend(101), nullptr);
  EXPECT_TRUE(copy->GetFriend(101)->IsUserMarked());
  EXPECT_EQ(copy->GetFriend(101)->GetGroupID(), 0u);
  EXPECT_EQ(copy->GetFriendCountByGroup(0), 0u);  // counts only groups that exist
  ICompany* companies[2] = {};
  ASSERT_EQ(copy->GetAllCompany(companies, 2), 2u);
  EXPECT_EQ(companies[0]->GetCompanyID(), 10u);
  EXPECT_EQ(copy->GetCurrentCompany(), companies[0]);
  EXPECT_EQ(copy->GetTextListACount(), 2u);
  EXPECT_TRUE(copy->IsInTextListB("b\xff"));
  EXPECT_EQ(copy->GetEducationTaskCountByState(2), 1u);
  EXPECT_EQ(copy->GetEducationTaskFirstValue(400, "k"), 5u);
  EXPECT_EQ(copy->GetRecentUserCount(), 1u);
  ASSERT_NE(copy->GetRecentAccess(100, 1), nullptr);
  EXPECT_TRUE(copy->GetRecentAccess(100, 1)->GetRecentMark());
  EXPECT_STREQ(copy->GetTgroupVerifyMsg(60, 1000)->GetVerifyText1(), "first");
  EXPECT_NE(copy->GetTgroupVerifyMsg(60, 1001), nullptr);
  IStagePropertyInfo* properties[3] = {};
  ASSERT_EQ(copy->GetAllStagePropertyInfo(properties, 3), 2u);
  EXPECT_EQ(properties[0]->GetStagePropertyID(), 82u);
  EXPECT_EQ(properties[0]->GetStagePropertyReal(), 0.5);
  EXPECT_TRUE(copy->IsSameStagePropertyTag("tag"));
  ITgroupSimpleInfo* profile = copy->GetTgroupSimpleInfo(90, false);
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->GetTgroupValue14(), 14u);
  EXPECT_TRUE(profile->CheckPermission(63));
  EXPECT_FALSE(profile->CheckPermission(62));
  EXPECT_EQ(copy->GetTgroupSimpleInfoCount(), 2u);
  // The clock goes on from the saved server time.
  EXPECT_GE(copy->GetServerTime(), 1767225600u);
  EXPECT_LT(copy->GetServerTime(), 1767225600u + 60);
  // The indexes behind the counts follow later changes.
  copy->GetFriend(100)->SetUserStatus(2);
  EXPECT_EQ(copy->GetAllFriendCountByStatus(uint8_t{2}, false, true), 1u);
  copy->SetEducationTaskState(400, 3);
  EXPECT_EQ(copy->GetEducationTaskCountByState(2), 0u);

  copyState->Release();
  EXPECT_EQ(copy->Release(), 0u);
}

TEST_F(StateTest, DumpIsJsonWithEveryByteInView) {
  Fill();
  const std::string json = Dumped(state);
  EXPECT_EQ(json.front(), '{');
  EXPECT_NE(json.find("\"format\": \"DataCenter state\""), std::string::npos);
  EXPECT_NE(json.find("\"UserNickname\": \"me\""), std::string::npos);
  EXPECT_NE(json.find("\"b\\u00ff\""), std::string::npos);
}

// Each damaged snapshot is refused with its code and changes nothing.
TEST_F(StateTest, DamagedBytesAreRefusedWhole) {
  Fill();
  const std::string good = Saved(state);
  const std::string before = Dumped(state);
  auto flipped = [&](std::size_t at) {
    std::string bytes = good;
    bytes[at] ^= 0x10;
    return bytes;
  };
  std::string newer = good;
  newer[8] = static_cast<char>(newer[8] + 1);  // the version after this library's
  struct Case {
    const char* what;
    std::string bytes;
    HRESULT result;
  } cases[] = {
      {"empty", std::string(), DC_E_STATE_MALFORMED},
      {"header only", good.substr(0, 16), DC_E_STATE_MALFORMED},
      {"torn", good.substr(0, good.size() / 2), DC_E_STATE_MALFORMED},
      {"one byte short", good.substr(0, good.size() - 1), DC_E_STATE_MALFORMED},
      {"wrong magic", flipped(0), DC_E_STATE_MALFORMED},
      {"newer version", newer, DC_E_STATE_NEWER_VERSION},
      {"flipped in the body", flipped(good.size() / 2), DC_E_STATE_MALFORMED},
      {"flipped checksum", flipped(good.size() - 1), DC_E_STATE_MALFORMED},
      {"one byte more", good + "x", DC_E_STATE_MALFORMED},
  };
  dc->AddFriend(1, 555);  // differs from the snapshot
  const std::string changed = Dumped(state);
  ASSERT_NE(changed, before);
  for (const Case& c : cases) {
    EXPECT_EQ(state->RestoreState(c.bytes.data(), c.bytes.size()), c.result) << c.what;
    EXPECT_EQ(Dumped(state), changed) << c.what;
  }
  EXPECT_EQ(state->RestoreState(nullptr, 10), E_INVALIDARG);
  ASSERT_EQ(state->RestoreState(good.data(), good.size()), S_OK);
  EXPECT_EQ(Dumped(state), before);
}

// A restore sums a large snapshot while it reads it, a stretch at a time:
// a text changed in any stretch, which the walk itself reads as sound, is
// still refused by the checksum, and nothing changes.
TEST_F(StateTest, ALargeSnapshotChangedAnywhereIsRefused) {
  for (uint32_t id = 1; id <= 3000; ++id) {
    dc->AddFriend(1, 100000 + id)->SetUserNickname("nick-of-a-friend");
    ISingleMsg* msg = dc->AddSingleMsg(7, dc->MakeSingleMsgKey(7, id));
    msg->SetMsgText("a message of some length");
  }
  const std::string good = Saved(state);
  ASSERT_GT(good.size(), 200u * 1024);
  const std::string before = Dumped(state);
  std::vector<std::size_t> texts;  // where each message's text starts
  for (std::size_t at = good.find("a message"); at != std::string::npos; at = good.find("a message", at + 1))
    texts.push_back(at);
  ASSERT_EQ(texts.size(), 3000u);
  for (std::size_t at : {texts.front(), texts[texts.size() / 3], texts[texts.size() / 2], texts.back()}) {
    std::string bytes = good;
    bytes[at] = 'A';
    EXPECT_EQ(state->RestoreState(bytes.data(), bytes.size()), DC_E_STATE_MALFORMED) << "at " << at;
    EXPECT_EQ(Dumped(state), before) << "at " << at;
  }
  EXPECT_EQ(state->RestoreState(good.data(), good.size()), S_OK);
  EXPECT_EQ(Dumped(state), before);
}

HRESULT STDMETHODCALLTYPE FailSecondPiece(void* context, const void*, uint32_t) {
  int& calls = *static_cast<int*>(context);
  return ++calls == 2 ? HRESULT(0x80070070) : S_OK;  // the disk is full
}

TEST_F(StateTest, AFailingWriterStopsTheSave) {
  // Enough texts for more than one 64 KiB piece.
  for (uint32_t id = 1; id <= 2000; ++id) dc->AddStrangerFriend(id, std::string(60, 'a').c_str(), "n", 6);
  int calls = 0;
  EXPECT_EQ(state->SaveState(FailSecondPiece, &calls), HRESULT(0x80070070));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(state->SaveState(nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(state->DumpState(nullptr, nullptr), E_INVALIDARG);
}

}  // namespace

namespace {

// States the fuzzer found that a save wrote and a restore refused: each must
// come back whole.
TEST_F(StateTest, EdgeStatesComeBackWhole) {
  struct Case {
    const char* what;
    void (*fill)(IDataCenter*);
  } cases[] = {
      {"a variable with an empty name", [](IDataCenter* d) { d->SetMatchPatternVariable("", "x"); }},
      {"room messages with nothing set",
       [](IDataCenter* d) {
         ITgroupChannel* c = d->AddTgroupChannel(5);
         for (int i = 0; i < 40; ++i) c->PushBackRoomMessage(0);
       }},
  };
  for (const Case& c : cases) {
    IDataCenter* source = SharedLibrary().CreateDataCenter();
    IDataCenterState* sourceState = StateOf(source);
    c.fill(source);
    const std::string bytes = Saved(sourceState);
    EXPECT_EQ(state->RestoreState(bytes.data(), bytes.size()), S_OK) << c.what;
    EXPECT_EQ(Dumped(state), Dumped(sourceState)) << c.what;
    sourceState->Release();
    EXPECT_EQ(source->Release(), 0u);
  }
}

}  // namespace
