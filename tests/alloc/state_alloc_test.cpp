// Saving and restoring a whole state with each allocation failing in turn:
// a failed save returns E_OUTOFMEMORY and changes nothing, a failed restore
// returns E_OUTOFMEMORY and leaves the old state whole, and neither leaks.
#include <string>

#include "alloc_harness.h"
#include "datacenter/data_center_object.h"
#include "gtest/gtest.h"

namespace {

using dcalloc::Disarm;
using dcalloc::Failed;
using dcalloc::FailAt;
using dcalloc::Live;
using dcalloc::LiveNow;
using dcalloc::Paused;

constexpr uint64_t kMaxAttempts = 5000;

// The host's sink, whose own allocations are the host's, not the library's.
HRESULT STDMETHODCALLTYPE Append(void* context, const void* bytes, uint32_t size) {
  Paused paused;
  static_cast<std::string*>(context)->append(static_cast<const char*>(bytes), size);
  return S_OK;
}

class Object {
 public:
  Object() : object_(new qz::CUnknownObject<qz::CDataCenterObject>()) { object_->AddRef(); }
  ~Object() { object_->Release(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  qz::CDataCenterObject* operator->() const { return object_; }

  std::string Dump() const {
    std::string json;
    EXPECT_EQ(object_->DumpState(Append, &json), S_OK);
    return json;
  }
  std::string Save() const {
    std::string bytes;
    EXPECT_EQ(object_->SaveState(Append, &bytes), S_OK);
    return bytes;
  }

 private:
  qz::CUnknownObject<qz::CDataCenterObject>* object_;
};

// A state with records, texts, keyed tables, lists, chat histories and
// indexes in it (the channel family has its own rows).
void Fill(qz::CDataCenterObject& dc) {
  dc.GetMyselfUser()->SetUserNickname("a nickname long enough to need the heap");
  dc.AddTextListA("listed");
  dc.SetIdFlag(3, 4);
  dc.AddMedalConfigInfo(2)->SetMedalName("medal");
  dc.AddQZDepartment(5, "department");
  dc.AddCompany(6, true)->SetCompanyText2("company");
  dc.AddFriend(1, 10)->SetUserAccount("friend account");
  dc.AddStrangerFriend(11, "stranger", "nick", 3);
  dc.AddQZUser(12)->SetQZUserText1("colleague");
  dc.AddWatchingUser(13);
  dc.AddEducationTask(14)->SetTaskFirstValue("key", 1);
  dc.AddRecentNotify(15);
  dc.AddSystemNotice("notice")->SetSysNoticeText3("text");
  dc.AddCommonNotice(16);
  dc.AddTgroupVerifyMsg(17, 1, 2)->SetVerifyText4("verify");
  dc.AddWatchedByNotifyMsg(18, 3);
  dc.AddStagePropertyId(19)->SetStagePropertyTextA("property");
  const uint32_t words[2] = {1, 2};
  dc.AddTgroupSimpleInfo(20)->SetGlobalPermissionBits(words, 2);
  ISingleMsg* msg = dc.AddSingleMsg(21, dc.MakeSingleMsgKey(21, 1));
  msg->SetMsgText("a chat line longer than fits in place");
  msg->SetMsgText5("rare");
  msg->SetExUInt(3, 4);
  dc.CheckSingleMsgSeq(21, 1);
  ISingleMsg* local = dc.CreateSingleMsg(21);
  dc.BindSingleMsgSeq(21, static_cast<uint32_t>(local->GetMsgKey()), 2);
  ITgroupMsg* group = dc.AddTgroupMsg(22, dc.MakeTgroupMsgKey(22, 1));
  group->AddRelatedUser(5)->SetUserNickname("related");
  group->AddRelatedItem(6, "item");
  dc.AddOfficialAccount(23);
  dc.AddOfficialAccountMsg(23, 1, 2)->SetAccountMsgText1("pushed");
  dc.AddMatchPattern("http://example.invalid/*");
  dc.SetMatchPatternVariable("$u", "user");
  // Chat messages with texts in place and on the heap, sparse numbers and
  // texts, a flag that sets another, extension data and relations.
  ISingleMsg* single = dc.AddSingleMsg(25, dc.MakeSingleMsgKey(25, 1));
  single->SetMsgText("a chat line long enough to need the heap");
  single->SetMsgText2("second");
  single->SetFontSize(14);
  single->SetExString(1, "extension");
  dc.AddSingleMsg(25, dc.MakeSingleMsgKey(25, 2))->SetMsgText("short");
  ITgroupMsg* flagged = dc.AddTgroupMsg(24, dc.MakeTgroupMsgKey(24, 1));
  flagged->SetTgFlagA(true);
  flagged->SetTgText1("group text");
  flagged->SetTgNumber1(3);
  flagged->AddRelatedUser(5)->SetUserNickname("related");
  flagged->AddRelatedItem(1, "item");
}

TEST(StateAllocFailure, SaveFailsWithoutChangingAnything) {
  Object dc;
  Fill(*dc.operator->());
  const std::string expected = dc.Save();
  const std::string dump = dc.Dump();
  for (bool sticky : {false, true}) {
    bool succeeded = false;
    for (uint64_t k = 1; k <= kMaxAttempts && !succeeded; ++k) {
      SCOPED_TRACE("k = " + std::to_string(k) + (sticky ? " and after" : " only"));
      std::string bytes;
      const Live live = LiveNow();
      FailAt(k, sticky);
      const HRESULT result = dc->SaveState(Append, &bytes);
      Disarm();
      if (Failed()) {
        EXPECT_EQ(result, E_OUTOFMEMORY);
      } else {
        EXPECT_EQ(result, S_OK);
        EXPECT_EQ(bytes, expected);
        succeeded = true;
      }
      EXPECT_EQ(LiveNow(), live);
      EXPECT_EQ(dc.Dump(), dump);
    }
    EXPECT_TRUE(succeeded);
  }
}

TEST(StateAllocFailure, RestoreFailsLeavingTheOldStateWhole) {
  std::string bytes, expected;
  {
    Object source;
    Fill(*source.operator->());
    bytes = source.Save();
    expected = source.Dump();
  }
  for (bool sticky : {false, true}) {
    bool succeeded = false;
    uint64_t refused = 0;
    for (uint64_t k = 1; k <= kMaxAttempts && !succeeded; ++k) {
      SCOPED_TRACE("k = " + std::to_string(k) + (sticky ? " and after" : " only"));
      Object dc;
      dc->AddFriend(2, 99)->SetUserNickname("the old state");
      const std::string before = dc.Dump();
      const Live live = LiveNow();
      FailAt(k, sticky);
      const HRESULT result = dc->RestoreState(bytes.data(), bytes.size());
      Disarm();
      if (Failed() && result != S_OK) {
        EXPECT_EQ(result, E_OUTOFMEMORY);
        EXPECT_EQ(LiveNow(), live);
        EXPECT_EQ(dc.Dump(), before);
        ++refused;
      } else {
        // A failure the state shrugs off (an index that falls back to a
        // walk) still restores every answer.
        EXPECT_EQ(result, S_OK);
        EXPECT_EQ(dc.Dump(), expected);
        succeeded = !Failed();
      }
    }
    EXPECT_TRUE(succeeded);
    // Every record, text and table entry of the state was one more chance.
    EXPECT_GT(refused, 30u);
  }
}

}  // namespace
