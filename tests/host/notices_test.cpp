// System and common notices, verify requests and watched-by notices.
#include <gtest/gtest.h>

#include <string>

#include "tests/host/record_checks.h"
#include "tests/support/host_fixture.h"

namespace {

// Exercises the notices and messages that a data center stores and hands out as pointers. Adding
// to a store that has a key returns the record already filed under it, while each watched-by call
// makes a new one. Common and system notices stay filed under the key they were added with,
// whereas verify look-ups follow the request id a message holds at that moment. The fixture's
// `trace` collects the lines the library writes, so a test can demand a certain line or silence.
// ClearAllData empties the stores, after which they can be filled again.
class Notices : public dctest::HostTest {};

TEST_F(Notices, CommonNoticeFields) {
  ICommonNotice* const notice = dc->AddCommonNotice(12);
  ASSERT_NE(notice, nullptr);
  // Both getters read one value: it starts at 8, and the 3 set below through the common setter
  // also shows in GetNoticeType.
  EXPECT_EQ(notice->GetNoticeType(), 8u);
  EXPECT_EQ(notice->GetCommonNoticeType(), 8u);
  EXPECT_EQ(notice->GetNoticeID(), 12u);
  EXPECT_EQ(notice->GetNoticeNumber(), 0u);
  notice->SetCommonNoticeType(3);
  EXPECT_EQ(notice->GetNoticeType(), 3u);

  dctest::ExpectTextFields<ICommonNotice>(notice, {
      {&ICommonNotice::GetNoticeText1, &ICommonNotice::SetNoticeText1, false},
      {&ICommonNotice::GetNoticeText2, &ICommonNotice::SetNoticeText2, false},
      {&ICommonNotice::GetNoticeText3, &ICommonNotice::SetNoticeText3, false},
      {&ICommonNotice::GetNoticeText4, &ICommonNotice::SetNoticeText4, false},
      {&ICommonNotice::GetNoticeText5, &ICommonNotice::SetNoticeText5, false},
  });
  notice->SetNoticeNumber(77);
  EXPECT_EQ(notice->GetNoticeNumber(), 77u);
  // Only the record's own id becomes 13. A host that changes it must go on looking the notice up
  // by 12.
  notice->SetNoticeID(13);
  EXPECT_EQ(notice->GetNoticeID(), 13u);
  EXPECT_EQ(dc->GetCommonNotice(12), notice) << "the store keeps the id it created the notice with";
}

TEST_F(Notices, CommonNoticeStore) {
  ICommonNotice* const notice = dc->AddCommonNotice(5);
  // Adding an id that is already present returns the existing notice and creates no second one.
  EXPECT_EQ(dc->AddCommonNotice(5), notice);
  ICommonNotice* const other = dc->AddCommonNotice(6);
  EXPECT_NE(other, notice);
  EXPECT_EQ(dc->GetCommonNotice(5), notice);
  EXPECT_EQ(dc->GetCommonNotice(7), nullptr);
  EXPECT_FALSE(dc->RemoveCommonNotice(7));
  EXPECT_TRUE(dc->RemoveCommonNotice(5));
  EXPECT_FALSE(dc->RemoveCommonNotice(5));
  EXPECT_EQ(dc->GetCommonNotice(5), nullptr);
  // Removing notice 5 leaves notice 6 at the same address, so a pointer the host holds to it still
  // matches.
  EXPECT_EQ(dc->GetCommonNotice(6), other);
  dc->RemoveAllCommonNotice();
  EXPECT_EQ(dc->GetCommonNotice(6), nullptr);
  // The store was just emptied, so it needs a notice again, or the check after ClearAllData would
  // pass without proving anything.
  dc->AddCommonNotice(8);
  dc->ClearAllData();
  EXPECT_EQ(dc->GetCommonNotice(8), nullptr);
}

TEST_F(Notices, SystemNoticeFields) {
  ISysNotice* const notice = dc->AddSystemNotice("group/42");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->GetNoticeType(), 1u);
  EXPECT_EQ(notice->GetSysNoticeType(), 1u);
  EXPECT_STREQ(notice->GetSysNoticeKey(), "group/42");
  EXPECT_EQ(notice->GetSysNoticeNumber1(), 0u);
  EXPECT_EQ(notice->GetSysNoticeNumber2(), 0u);
  EXPECT_EQ(notice->GetSysNoticeFlag(), 0u);
  EXPECT_EQ(notice->GetSysNoticeLong1(), 0u);
  EXPECT_EQ(notice->GetSysNoticeLong2(), 0u);

  notice->SetSysNoticeKey("other");
  // The setter leaves the key alone, so the notice's key goes on agreeing with the one it is filed
  // under.
  EXPECT_STREQ(notice->GetSysNoticeKey(), "group/42");
  notice->SetSysNoticeType(9);
  EXPECT_EQ(notice->GetNoticeType(), 9u);
  notice->SetSysNoticeFlag(0xFF);
  EXPECT_EQ(notice->GetSysNoticeFlag(), 0xFFu);
  // The value needs more than 32 bits, so a narrower field would return it cut short.
  notice->SetSysNoticeLong1(0xFFFFFFFFFFull);
  notice->SetSysNoticeLong2(1);
  EXPECT_EQ(notice->GetSysNoticeLong1(), 0xFFFFFFFFFFull);
  EXPECT_EQ(notice->GetSysNoticeLong2(), 1u);

  dctest::ExpectTextFields<ISysNotice>(notice, {
      {&ISysNotice::GetSysNoticeText1, &ISysNotice::SetSysNoticeText1, false},
      {&ISysNotice::GetSysNoticeText2, &ISysNotice::SetSysNoticeText2, false},
      {&ISysNotice::GetSysNoticeText3, &ISysNotice::SetSysNoticeText3, false},
      {&ISysNotice::GetSysNoticeText4, &ISysNotice::SetSysNoticeText4, false},
      {&ISysNotice::GetSysNoticeText5, &ISysNotice::SetSysNoticeText5, false},
      {&ISysNotice::GetSysNoticeText6, &ISysNotice::SetSysNoticeText6, true},
      {&ISysNotice::GetSysNoticeText7, &ISysNotice::SetSysNoticeText7, false},
      {&ISysNotice::GetSysNoticeText8, &ISysNotice::SetSysNoticeText8, false},
  });
}

TEST_F(Notices, SystemNoticeKeysAreExactBytes) {
  // Null is refused as a key by all three calls, while the empty string below is an ordinary key.
  EXPECT_EQ(dc->AddSystemNotice(nullptr), nullptr);
  EXPECT_EQ(dc->GetSystemNotice(nullptr), nullptr);
  EXPECT_FALSE(dc->RemoveSystemNotice(nullptr));

  // The four keys differ only in case, in length or by being empty. A comparison that ignored case
  // or stopped at a common prefix would merge some of them.
  ISysNotice* const lower = dc->AddSystemNotice("a");
  ISysNotice* const upper = dc->AddSystemNotice("A");
  ISysNotice* const longer = dc->AddSystemNotice("ab");
  ISysNotice* const empty = dc->AddSystemNotice("");
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(empty, nullptr);
  EXPECT_NE(lower, upper);
  EXPECT_NE(lower, longer);
  EXPECT_NE(lower, empty);
  EXPECT_EQ(dc->AddSystemNotice("a"), lower);
  EXPECT_EQ(dc->GetSystemNotice("A"), upper);
  EXPECT_EQ(dc->GetSystemNotice(""), empty);
  EXPECT_STREQ(upper->GetSysNoticeKey(), "A");

  // The string has its own buffer, so its address differs from that of the literal passed to
  // AddSystemNotice.
  std::string key = "ab";
  EXPECT_EQ(dc->GetSystemNotice(key.c_str()), longer) << "found by content, not by pointer";
  EXPECT_FALSE(dc->RemoveSystemNotice("b"));
  EXPECT_TRUE(dc->RemoveSystemNotice("a"));
  EXPECT_FALSE(dc->RemoveSystemNotice("a"));
  EXPECT_EQ(dc->GetSystemNotice("a"), nullptr);
  EXPECT_EQ(dc->GetSystemNotice("ab"), longer);

  dc->RemoveAllSystemNotice();
  EXPECT_EQ(dc->GetSystemNotice("A"), nullptr);
  dc->AddSystemNotice("x");
  dc->ClearAllData();
  EXPECT_EQ(dc->GetSystemNotice("x"), nullptr);
}

TEST_F(Notices, VerifyMessageFields) {
  // The arguments are the tgroup id, the store key and the request id. Both 64-bit values have
  // bits set above the low 32, so a cut in either would show.
  ITgroupVerifyMsg* const message = dc->AddTgroupVerifyMsg(21, 0x1122334455667788ull, 0xA00000001ull);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetMessageType(), 7u);
  EXPECT_EQ(message->GetRequestID(), 0xA00000001ull);
  EXPECT_EQ(message->GetMessageTime(), 0x1122334455667788ull) << "stamped with its store key";
  EXPECT_EQ(message->GetVerifyTgroupID(), 21u);
  EXPECT_EQ(message->GetMessageValue(), 0u);

  // The pointer types carry STDMETHODCALLTYPE because the calling convention is part of a method's
  // type on 32-bit Windows, and the accessors would not convert without it.
  const struct {
    uint32_t (STDMETHODCALLTYPE ITgroupVerifyMsg::*get)();
    void (STDMETHODCALLTYPE ITgroupVerifyMsg::*set)(uint32_t);
  } numbers[] = {
      {&ITgroupVerifyMsg::GetVerifyNumber1, &ITgroupVerifyMsg::SetVerifyNumber1}, {&ITgroupVerifyMsg::GetVerifyNumber2, &ITgroupVerifyMsg::SetVerifyNumber2},
      {&ITgroupVerifyMsg::GetVerifyNumber3, &ITgroupVerifyMsg::SetVerifyNumber3}, {&ITgroupVerifyMsg::GetVerifyNumber4, &ITgroupVerifyMsg::SetVerifyNumber4},
      {&ITgroupVerifyMsg::GetVerifyNumber5, &ITgroupVerifyMsg::SetVerifyNumber5}, {&ITgroupVerifyMsg::GetVerifyNumber6, &ITgroupVerifyMsg::SetVerifyNumber6},
      {&ITgroupVerifyMsg::GetMessageValue, &ITgroupVerifyMsg::SetMessageValue},   {&ITgroupVerifyMsg::GetVerifyTgroupID, &ITgroupVerifyMsg::SetVerifyTgroupID},
  };
  // All the setters run before the first getter. The rows get 100 to 107 in table order, so
  // GetVerifyNumber1 must give 100 and GetVerifyTgroupID 107. If two rows shared storage, the
  // later number would appear in both.
  uint32_t value = 100;
  for (const auto& number : numbers) (message->*number.set)(value++);
  value = 100;
  for (const auto& number : numbers) EXPECT_EQ((message->*number.get)(), value++) << "each number is its own field";
  // The request id is not in the table, so it has to come through all those writes unchanged.
  EXPECT_EQ(message->GetRequestID(), 0xA00000001ull);

  dctest::ExpectTextFields<ITgroupVerifyMsg>(message, {
      {&ITgroupVerifyMsg::GetVerifyText1, &ITgroupVerifyMsg::SetVerifyText1, false},
      {&ITgroupVerifyMsg::GetVerifyText2, &ITgroupVerifyMsg::SetVerifyText2, false},
      {&ITgroupVerifyMsg::GetVerifyText3, &ITgroupVerifyMsg::SetVerifyText3, false},
      {&ITgroupVerifyMsg::GetVerifyText4, &ITgroupVerifyMsg::SetVerifyText4, false},
      {&ITgroupVerifyMsg::GetVerifyText5, &ITgroupVerifyMsg::SetVerifyText5, false},
      {&ITgroupVerifyMsg::GetVerifyText6, &ITgroupVerifyMsg::SetVerifyText6, false},
      {&ITgroupVerifyMsg::GetVerifyText7, &ITgroupVerifyMsg::SetVerifyText7, false},
      {&ITgroupVerifyMsg::GetVerifyText8, &ITgroupVerifyMsg::SetVerifyText8, false},
  });
  message->SetMessageTime(5);
  EXPECT_EQ(message->GetMessageTime(), 5u);
}

TEST_F(Notices, VerifyRequestsAreFoundByRequestId) {
  // Within a tgroup the request id decides what counts as a repeat, not the key: the second call's
  // key 200 is dropped and the time stays 100.
  ITgroupVerifyMsg* const first = dc->AddTgroupVerifyMsg(1, 100, 7);
  EXPECT_EQ(dc->AddTgroupVerifyMsg(1, 200, 7), first) << "a repeated request keeps the first";
  EXPECT_EQ(first->GetMessageTime(), 100u);
  ITgroupVerifyMsg* const same_key = dc->AddTgroupVerifyMsg(1, 100, 8);
  ASSERT_NE(same_key, nullptr);
  EXPECT_NE(same_key, first) << "a key may be shared";
  // Request ids are separate for each tgroup, so 7 may be used again in tgroup 2.
  ITgroupVerifyMsg* const other_group = dc->AddTgroupVerifyMsg(2, 100, 7);
  EXPECT_NE(other_group, first);
  EXPECT_EQ(other_group->GetVerifyTgroupID(), 2u);

  EXPECT_EQ(dc->GetTgroupVerifyMsg(1, 7), first);
  EXPECT_EQ(dc->GetTgroupVerifyMsg(1, 8), same_key);
  EXPECT_EQ(dc->GetTgroupVerifyMsg(2, 7), other_group);
  // Request 8 exists in tgroup 1 only. The miss writes no line because tgroup 2 has another
  // request.
  EXPECT_EQ(dc->GetTgroupVerifyMsg(2, 8), nullptr);
  EXPECT_TRUE(trace.lines().empty()) << "a tgroup that has requests answers quietly";

  // A message with request id 0 is stored, and a repeated add finds it, yet the look-up refuses
  // that id.
  ITgroupVerifyMsg* const zero = dc->AddTgroupVerifyMsg(1, 300, 0);
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(dc->AddTgroupVerifyMsg(1, 400, 0), zero);
  EXPECT_EQ(dc->GetTgroupVerifyMsg(1, 0), nullptr) << "request id 0 is never looked up";
  // Tgroup 9 has no requests, which would be traced for another id; with id 0 the call answers
  // before it gets that far.
  EXPECT_EQ(dc->GetTgroupVerifyMsg(9, 0), nullptr);
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(Notices, VerifyLookupOfATgroupWithoutRequestsIsTraced) {
  // The id is wider than 32 bits, and the line shows only its low half: 0x700000005 is printed as
  // 5.
  EXPECT_EQ(dc->GetTgroupVerifyMsg(3, 0x700000005ull), nullptr);
  ASSERT_EQ(trace.lines().size(), 1u);
  EXPECT_EQ(trace.lines()[0].level, qz::kTraceError);
  EXPECT_EQ(trace.lines()[0].module, qz::kTraceDataCenter);
  EXPECT_EQ(trace.lines()[0].code, 0);
  EXPECT_EQ(trace.lines()[0].text, "qz::CDataCenterImpl::GetTgroupVerifyMsg find Tgroup system message[id:5] failed");

  dc->AddTgroupVerifyMsg(3, 1, 5);
  // Clearing removes the tgroup's only request, so the next miss is traced again. The trace is
  // emptied first, so the line can only come from that look-up.
  dc->ClearAllData();
  trace.clear();
  EXPECT_EQ(dc->GetTgroupVerifyMsg(3, 5), nullptr);
  EXPECT_TRUE(trace.Has("qz::CDataCenterImpl::GetTgroupVerifyMsg find Tgroup system message[id:5] failed"));
}

// The look-up answers with the first message in (signed) key order, then in
// the order added, that has the request id now, also after the host changed
// request ids.
TEST_F(Notices, VerifyLookupFollowsChangedRequestIds) {
  // The keys are 1, -1 and 1, so the search order is at_minus_one, at_one, at_one_again, whatever
  // the order of adding.
  ITgroupVerifyMsg* const at_one = dc->AddTgroupVerifyMsg(1, 1, 10);
  ITgroupVerifyMsg* const at_minus_one = dc->AddTgroupVerifyMsg(1, 0xFFFFFFFFFFFFFFFFull, 20);
  ITgroupVerifyMsg* const at_one_again = dc->AddTgroupVerifyMsg(1, 1, 30);

  at_one->SetRequestID(40);
  EXPECT_EQ(dc->GetTgroupVerifyMsg(1, 10), nullptr);
  EXPECT_EQ(dc->GetTgroupVerifyMsg(1, 40), at_one);

  at_one_again->SetRequestID(40);
  EXPECT_EQ(dc->GetTgroupVerifyMsg(1, 40), at_one) << "same key: the one added first";
  at_minus_one->SetRequestID(40);
  EXPECT_EQ(dc->GetTgroupVerifyMsg(1, 40), at_minus_one) << "the key is signed: all ones is -1";
  // The add looks for request id 40 just as the look-up does, so it returns the first match and
  // makes no message with key 5.
  EXPECT_EQ(dc->AddTgroupVerifyMsg(1, 5, 40), at_minus_one);

  // Now at_minus_one and at_one hold 20, and at_one_again alone holds 40. Id 20 therefore finds
  // the message with key -1, and id 30 finds nothing, since its message was changed to 40 earlier.
  at_minus_one->SetRequestID(20);
  at_one->SetRequestID(20);
  EXPECT_EQ(dc->GetTgroupVerifyMsg(1, 40), at_one_again);
  EXPECT_EQ(dc->GetTgroupVerifyMsg(1, 20), at_minus_one);
  EXPECT_EQ(dc->GetTgroupVerifyMsg(1, 30), nullptr);
}

TEST_F(Notices, WatchedByNotices) {
  // The user and the time are the same in both calls, which shows that neither serves as a key
  // here.
  IWatchedByNotifyMsg* const first = dc->AddWatchedByNotifyMsg(6, 1500);
  IWatchedByNotifyMsg* const second = dc->AddWatchedByNotifyMsg(6, 1500);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second) << "every call adds a notice";
  EXPECT_EQ(first->GetMessageType(), 11u);
  EXPECT_EQ(first->GetNotifyUserID(), 6u);
  EXPECT_EQ(first->GetMessageTime(), 1500u);
  EXPECT_EQ(first->GetNotifyFlag(), 0u);
  EXPECT_EQ(first->GetMessageValue(), 0u);
  first->SetNotifyFlag(0xFF);
  first->SetNotifyUserID(8);
  first->SetMessageValue(2);
  first->SetMessageTime(1);
  EXPECT_EQ(first->GetNotifyFlag(), 0xFFu);
  EXPECT_EQ(first->GetNotifyUserID(), 8u);
  EXPECT_EQ(first->GetMessageValue(), 2u);
  EXPECT_EQ(first->GetMessageTime(), 1u);
  // Writing to the first notice must not reach its twin, although both were added with equal
  // values.
  EXPECT_EQ(second->GetNotifyFlag(), 0u);
  EXPECT_NE(dc->AddWatchedByNotifyMsg(7, 0xFFFFFFFFFFFFFFFFull), nullptr);
  dc->ClearAllData();
  EXPECT_NE(dc->AddWatchedByNotifyMsg(6, 1500), nullptr);
}

}  // namespace
