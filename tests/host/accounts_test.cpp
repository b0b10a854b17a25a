// Official accounts with their messages, and the stage-property registry.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/host/record_checks.h"
#include "tests/support/host_fixture.h"

namespace {

// Fixture for the stage-property tests. They tell two things apart: the records, found by id, and
// the list of ids, which looking up a record does not extend.
class StageProperties : public dctest::HostTest {
 protected:
  std::vector<uint32_t> ListedIds(uint32_t capacity) {
    return dctest::Listed<IStagePropertyInfo>(
        capacity, [&](IStagePropertyInfo** array, uint32_t n) { return dc->GetAllStagePropertyInfo(array, n); },
        [](IStagePropertyInfo* info) { return info->GetStagePropertyID(); });
  }
};

TEST_F(StageProperties, RecordFields) {
  IStagePropertyInfo* const info = dc->GetStagePropertyInfo(31);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->GetStagePropertyID(), 31u);
  EXPECT_EQ(info->GetStagePropertyFlag(), 0u);
  EXPECT_EQ(info->GetStagePropertyReal(), 0.0);
  info->SetStagePropertyReal(2.5);
  EXPECT_EQ(info->GetStagePropertyReal(), 2.5);
  info->SetStagePropertyFlag(0x80);
  EXPECT_EQ(info->GetStagePropertyFlag(), 0x80u);

  // Each row pairs a getter with the setter of the same field, so one helper runs the same checks
  // over all nine texts.
  dctest::ExpectTextFields<IStagePropertyInfo>(info, {
      {&IStagePropertyInfo::GetStagePropertyTextA, &IStagePropertyInfo::SetStagePropertyTextA, false},
      {&IStagePropertyInfo::GetStagePropertyTextB, &IStagePropertyInfo::SetStagePropertyTextB, false},
      {&IStagePropertyInfo::GetStagePropertyTextC, &IStagePropertyInfo::SetStagePropertyTextC, false},
      {&IStagePropertyInfo::GetStagePropertyTextD, &IStagePropertyInfo::SetStagePropertyTextD, false},
      {&IStagePropertyInfo::GetStagePropertyTextE, &IStagePropertyInfo::SetStagePropertyTextE, false},
      {&IStagePropertyInfo::GetStagePropertyTextF, &IStagePropertyInfo::SetStagePropertyTextF, false},
      {&IStagePropertyInfo::GetStagePropertyTextG, &IStagePropertyInfo::SetStagePropertyTextG, false},
      {&IStagePropertyInfo::GetStagePropertyTextH, &IStagePropertyInfo::SetStagePropertyTextH, false},
      {&IStagePropertyInfo::GetStagePropertyTextI, &IStagePropertyInfo::SetStagePropertyTextI, false},
  });
  info->SetStagePropertyTextC("");
  EXPECT_STREQ(info->GetStagePropertyTextC(), "");
}

// A lookup of an unknown id creates the record but does not list the id. The later
// AddStagePropertyId has to adopt that record, since a caller may already hold the pointer from
// the lookup.
TEST_F(StageProperties, LookupCreatesWithoutListing) {
  IStagePropertyInfo* const info = dc->GetStagePropertyInfo(5);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(dc->GetStagePropertyInfo(5), info);
  EXPECT_EQ(dc->GetStagePropertyIdCount(), 0u);
  EXPECT_EQ(ListedIds(4), std::vector<uint32_t>{});
  EXPECT_EQ(dc->AddStagePropertyId(5), info);
  EXPECT_EQ(ListedIds(4), std::vector<uint32_t>{5});
}

// The ids go in as 9, 5, 9, 7 and come out as 9, 5, 7: the list is not sorted, and a repeated id
// is neither entered twice nor moved to the end.
TEST_F(StageProperties, IdListKeepsOrderOfFirstAddition) {
  IStagePropertyInfo* const nine = dc->AddStagePropertyId(9);
  ASSERT_NE(nine, nullptr);
  EXPECT_EQ(nine->GetStagePropertyID(), 9u);
  dc->AddStagePropertyId(5);
  EXPECT_EQ(dc->AddStagePropertyId(9), nine);
  dc->AddStagePropertyId(7);
  EXPECT_EQ(dc->GetStagePropertyIdCount(), 3u);
  EXPECT_EQ(ListedIds(8), (std::vector<uint32_t>{9, 5, 7}));
  EXPECT_EQ(ListedIds(2), (std::vector<uint32_t>{9, 5}));
  EXPECT_EQ(ListedIds(0), std::vector<uint32_t>{});
  // A null array gives 0 although three ids are listed; the size comes from
  // GetStagePropertyIdCount.
  EXPECT_EQ(dc->GetAllStagePropertyInfo(nullptr, 8), 0u);
}

// Two levels of clearing. ClearStagePropertyId drops the id list but leaves the records, so
// pointers to them stay good; ClearAllData drops the list and the records, yet keeps the
// registry's text and tag.
TEST_F(StageProperties, ClearingIdsKeepsRecordsClearingAllDataDoesNot) {
  dc->SetStagePropertyText("catalogue v3");
  dc->SetStagePropertyTag("tag-1");
  IStagePropertyInfo* const info = dc->AddStagePropertyId(5);
  info->SetStagePropertyTextA("rose");
  dc->ClearStagePropertyId();
  EXPECT_EQ(dc->GetStagePropertyIdCount(), 0u);
  EXPECT_EQ(ListedIds(4), std::vector<uint32_t>{});
  EXPECT_EQ(dc->GetStagePropertyInfo(5), info);

  dc->AddStagePropertyId(5);
  dc->ClearAllData();
  EXPECT_EQ(dc->GetStagePropertyIdCount(), 0u);
  // The new record is told by its text, as "rose" is gone. Comparing addresses would prove
  // nothing, because a new record may be placed where the old one was.
  IStagePropertyInfo* const fresh = dc->GetStagePropertyInfo(5);
  ASSERT_NE(fresh, nullptr);
  EXPECT_STREQ(fresh->GetStagePropertyTextA(), "") << "a new record, not the old one";
  EXPECT_STREQ(dc->GetStagePropertyText(), "catalogue v3");
  EXPECT_TRUE(dc->IsSameStagePropertyTag("tag-1"));
}

// The two setters treat null differently: SetStagePropertyText ignores it and keeps "t", while
// SetStagePropertyTag clears the tag, after which "v12" no longer matches.
TEST_F(StageProperties, TextAndTag) {
  EXPECT_STREQ(dc->GetStagePropertyText(), "");
  dc->SetStagePropertyText("t");
  dc->SetStagePropertyText(nullptr);
  EXPECT_STREQ(dc->GetStagePropertyText(), "t");

  EXPECT_FALSE(dc->IsSameStagePropertyTag("")) << "an empty tag matches nothing";
  dc->SetStagePropertyTag("v12");
  EXPECT_TRUE(dc->IsSameStagePropertyTag("v12"));
  // The whole tag must match, case included: against "v12", the prefix "v1", the longer "v123" and
  // the capital "V12" all fail, and so does null.
  EXPECT_FALSE(dc->IsSameStagePropertyTag("v1"));
  EXPECT_FALSE(dc->IsSameStagePropertyTag("v123"));
  EXPECT_FALSE(dc->IsSameStagePropertyTag("V12"));
  EXPECT_FALSE(dc->IsSameStagePropertyTag(nullptr));
  dc->SetStagePropertyTag(nullptr);
  EXPECT_FALSE(dc->IsSameStagePropertyTag("v12")) << "null empties the tag";
  EXPECT_FALSE(dc->IsSameStagePropertyTag(""));
}

}  // namespace

namespace {

class OfficialAccounts : public dctest::HostTest {
 protected:
  // The message ids that `query` writes into an array of `capacity`.
  template <typename Query>
  std::vector<uint32_t> IdsOf(uint32_t capacity, Query query) {
    return dctest::Listed<IOfficialAccountMsg>(capacity, query, [](IOfficialAccountMsg* message) { return message->GetAccountMsgID(); });
  }

  // Each message gets the time 1000 plus its id, so id order and time order agree: ids 10 and 40
  // have times 1010 and 1040. The ids are added in the order given, which lets a test add them
  // unsorted.
  IOfficialAccount* AccountWith(uint32_t accountId, std::initializer_list<uint32_t> messageIds) {
    IOfficialAccount* const account = dc->AddOfficialAccount(accountId);
    for (const uint32_t id : messageIds) account->AddOfficialAccountMsg(id, 1000 + id);
    return account;
  }
};

using Ids = std::vector<uint32_t>;

// A new account starts with its numbers at zero and no messages, except that FlagB starts at 1.
TEST_F(OfficialAccounts, AccountFields) {
  IOfficialAccount* const account = dc->AddOfficialAccount(77);
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(account->GetOfficialAccountID(), 77u);
  EXPECT_EQ(account->GetOfficialAccountFlagA(), 0u);
  EXPECT_EQ(account->GetOfficialAccountFlagB(), 1u);
  EXPECT_EQ(account->GetOfficialAccountValueA(), 0u);
  EXPECT_EQ(account->GetOfficialAccountValueB(), 0u);
  EXPECT_EQ(account->GetLatestMsgTime(), 0u);
  EXPECT_STREQ(account->GetOfficialAccountTextA(), "");
  EXPECT_STREQ(account->GetOfficialAccountTextB(), "");
  EXPECT_EQ(account->GetOfficialAccountMsgCount(), 0u);
  EXPECT_EQ(account->GetLastOfficialAccountMsg(), nullptr);

  account->SetOfficialAccountTextA("news");
  account->SetOfficialAccountTextA(nullptr);
  account->SetOfficialAccountTextB("b");
  account->SetOfficialAccountFlagA(0xFE);
  account->SetOfficialAccountFlagB(0);
  account->SetOfficialAccountValueA(5);
  account->SetOfficialAccountValueB(6);
  account->SetLatestMsgTime(9);
  EXPECT_STREQ(account->GetOfficialAccountTextA(), "news");
  EXPECT_STREQ(account->GetOfficialAccountTextB(), "b");
  EXPECT_EQ(account->GetOfficialAccountFlagA(), 0xFEu);
  EXPECT_EQ(account->GetOfficialAccountFlagB(), 0u);
  EXPECT_EQ(account->GetOfficialAccountValueA(), 5u);
  EXPECT_EQ(account->GetOfficialAccountValueB(), 6u);
  EXPECT_EQ(account->GetLatestMsgTime(), 9u);
}

// Accounts are added as 30, 10, 20 and listed as 10, 20, 30, by ascending id, unlike the
// stage-property list, which keeps the order of addition. Adding 30 again gives the same account,
// and the count stays 3.
TEST_F(OfficialAccounts, Store) {
  IOfficialAccount* const thirty = dc->AddOfficialAccount(30);
  IOfficialAccount* const ten = dc->AddOfficialAccount(10);
  IOfficialAccount* const twenty = dc->AddOfficialAccount(20);
  EXPECT_EQ(dc->AddOfficialAccount(30), thirty);
  EXPECT_EQ(dc->GetOfficialAccount(10), ten);
  EXPECT_EQ(dc->GetOfficialAccount(11), nullptr);
  EXPECT_EQ(dc->GetOfficialAccountCount(), 3u);

  IOfficialAccount* accounts[4] = {};
  EXPECT_EQ(dc->GetAllOfficialAccount(accounts, 4), 3u);
  EXPECT_EQ(accounts[0], ten);
  EXPECT_EQ(accounts[1], twenty);
  EXPECT_EQ(accounts[2], thirty);
  // The array is larger than the capacity passed, so the second slot, still null, shows that
  // nothing was written past the capacity.
  IOfficialAccount* first[2] = {};
  EXPECT_EQ(dc->GetAllOfficialAccount(first, 1), 1u);
  EXPECT_EQ(first[0], ten);
  EXPECT_EQ(first[1], nullptr);
  EXPECT_EQ(dc->GetAllOfficialAccount(first, 0), 0u);
  EXPECT_EQ(dc->GetAllOfficialAccount(nullptr, 4), 0u);

  dc->RemoveOfficialAccount(20);
  // Account 21 does not exist: removing it changes nothing, and the count below goes from 3 to 2
  // for account 20 alone.
  dc->RemoveOfficialAccount(21);
  EXPECT_EQ(dc->GetOfficialAccount(20), nullptr);
  EXPECT_EQ(dc->GetOfficialAccountCount(), 2u);
  dc->RemoveAllOfficialAccount();
  EXPECT_EQ(dc->GetOfficialAccountCount(), 0u);
  AccountWith(5, {1, 2});
  dc->ClearAllData();
  EXPECT_EQ(dc->GetOfficialAccountCount(), 0u);
  EXPECT_EQ(dc->GetOfficialAccountMsgCount(5), 0u);
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(OfficialAccounts, MessageFields) {
  IOfficialAccount* const account = dc->AddOfficialAccount(4);
  IOfficialAccountMsg* const message = account->AddOfficialAccountMsg(12, 0xFFFFFFFFu);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetMessageType(), 8u);
  EXPECT_EQ(message->GetAccountID(), 4u);
  EXPECT_EQ(message->GetAccountMsgID(), 12u);
  EXPECT_EQ(message->GetMessageTime(), 0xFFFFFFFFull);
  EXPECT_EQ(message->GetAccountMsgFlag(), 0u);
  EXPECT_EQ(message->GetMessageValue(), 0u);
  message->SetMessageValue(3);
  message->SetAccountMsgFlag(2);
  // The time has to hold more than 32 bits: 1ull << 40 cut to 32 bits would read back as 0.
  message->SetMessageTime(1ull << 40);
  EXPECT_EQ(message->GetMessageValue(), 3u);
  EXPECT_EQ(message->GetAccountMsgFlag(), 2u);
  EXPECT_EQ(message->GetMessageTime(), 1ull << 40);

  dctest::ExpectTextFields<IOfficialAccountMsg>(message, {
      {&IOfficialAccountMsg::GetAccountMsgText1, &IOfficialAccountMsg::SetAccountMsgText1, false},
      {&IOfficialAccountMsg::GetAccountMsgText2, &IOfficialAccountMsg::SetAccountMsgText2, false},
      {&IOfficialAccountMsg::GetAccountMsgText3, &IOfficialAccountMsg::SetAccountMsgText3, false},
      {&IOfficialAccountMsg::GetAccountMsgText4, &IOfficialAccountMsg::SetAccountMsgText4, false},
      {&IOfficialAccountMsg::GetAccountMsgText5, &IOfficialAccountMsg::SetAccountMsgText5, false},
      {&IOfficialAccountMsg::GetAccountMsgText6, &IOfficialAccountMsg::SetAccountMsgText6, false},
      {&IOfficialAccountMsg::GetAccountMsgText7, &IOfficialAccountMsg::SetAccountMsgText7, false},
      {&IOfficialAccountMsg::GetAccountMsgText8, &IOfficialAccountMsg::SetAccountMsgText8, false},
  });
}

// Items are separate from the message's own texts, and clearing them leaves those alone.
// AddAccountMsgItem fills item texts 1, 2 and 5 from its three arguments, in that order; texts 3
// and 4 start empty and have setters of their own.
TEST_F(OfficialAccounts, MessageItems) {
  IOfficialAccountMsg* const message = dc->AddOfficialAccount(4)->AddOfficialAccountMsg(1, 1);
  message->SetAccountMsgText1("header");
  message->AddAccountMsgItem("t", nullptr, "u");
  message->AddAccountMsgItem("a", "b", "c");
  ASSERT_EQ(message->GetAccountMsgItemCount(), 2u);

  // Item text n of both items, as added above.
  const struct {
    // STDMETHODCALLTYPE is part of the member pointer's type: on 32-bit Windows it is __stdcall,
    // and without it these pointers would not accept the interface's methods.
    const char* (STDMETHODCALLTYPE IOfficialAccountMsg::*get)(uint32_t);
    void (STDMETHODCALLTYPE IOfficialAccountMsg::*set)(uint32_t, const char*);
    const char* first;
    const char* second;
  } columns[] = {
      {&IOfficialAccountMsg::GetAccountMsgItemText1, &IOfficialAccountMsg::SetAccountMsgItemText1, "t", "a"},
      {&IOfficialAccountMsg::GetAccountMsgItemText2, &IOfficialAccountMsg::SetAccountMsgItemText2, "", "b"},
      {&IOfficialAccountMsg::GetAccountMsgItemText3, &IOfficialAccountMsg::SetAccountMsgItemText3, "", ""},
      {&IOfficialAccountMsg::GetAccountMsgItemText4, &IOfficialAccountMsg::SetAccountMsgItemText4, "", ""},
      {&IOfficialAccountMsg::GetAccountMsgItemText5, &IOfficialAccountMsg::SetAccountMsgItemText5, "u", "c"},
  };
  int n = 1;
  for (const auto& column : columns) {
    EXPECT_STREQ((message->*column.get)(0), column.first) << "item 0 text " << n;
    EXPECT_STREQ((message->*column.get)(1), column.second) << "item 1 text " << n;
    EXPECT_STREQ((message->*column.get)(2), "") << "an index equal to the count reads empty";
    EXPECT_STREQ((message->*column.get)(0xFFFFFFFFu), "");
    // "new 1" for the first column. The writes below set it on item 1, then pass null, which must
    // leave it, then use index 2, one past the end, which must be ignored.
    const std::string value = "new " + std::to_string(n++);
    (message->*column.set)(1, value.c_str());
    (message->*column.set)(1, nullptr);
    (message->*column.set)(2, "out of range");
    EXPECT_EQ((message->*column.get)(1), value);
    EXPECT_STREQ((message->*column.get)(0), column.first);
  }
  // Still two: the writes at index 2 did not append an item.
  EXPECT_EQ(message->GetAccountMsgItemCount(), 2u);

  message->ClearAccountMsgItems();
  EXPECT_EQ(message->GetAccountMsgItemCount(), 0u);
  EXPECT_STREQ(message->GetAccountMsgItemText1(0), "");
  EXPECT_STREQ(message->GetAccountMsgText1(), "header");
}

// The account's latest time follows the highest time passed in, whether or not a message is
// created. The times 100, 50, 300, 200 give 100, 100, 300, 300 here, while message 7 keeps its
// first time of 100.
TEST_F(OfficialAccounts, AddingMessagesRaisesTheLatestTime) {
  IOfficialAccount* const account = dc->AddOfficialAccount(1);
  IOfficialAccountMsg* const seven = account->AddOfficialAccountMsg(7, 100);
  EXPECT_EQ(account->AddOfficialAccountMsg(7, 50), seven);
  EXPECT_EQ(account->GetLatestMsgTime(), 100u);
  EXPECT_EQ(seven->GetMessageTime(), 100u);
  EXPECT_EQ(account->AddOfficialAccountMsg(7, 300), seven);
  EXPECT_EQ(account->GetLatestMsgTime(), 300u) << "raised even when the message exists";
  EXPECT_EQ(seven->GetMessageTime(), 100u);
  IOfficialAccountMsg* const eight = account->AddOfficialAccountMsg(8, 200);
  EXPECT_EQ(account->GetLatestMsgTime(), 300u);
  EXPECT_EQ(eight->GetMessageTime(), 200u);
  EXPECT_EQ(account->GetOfficialAccountMsgCount(), 2u);
  // Message 8 is last although the latest time, 300, came in with message 7: that time raised the
  // account's value, not the message's own 100.
  EXPECT_EQ(account->GetLastOfficialAccountMsg(), eight);
  EXPECT_EQ(account->GetOfficialAccountMsg(7), seven);
  EXPECT_EQ(account->GetOfficialAccountMsg(9), nullptr);

  account->RemoveOfficialAccountMsg(8);
  account->RemoveOfficialAccountMsg(8);
  EXPECT_EQ(account->GetLastOfficialAccountMsg(), seven);
  account->ClearOfficialAccountMsg();
  EXPECT_EQ(account->GetOfficialAccountMsgCount(), 0u);
  EXPECT_EQ(account->GetLastOfficialAccountMsg(), nullptr);
  // Neither removing nor clearing messages lowers the latest time.
  EXPECT_EQ(account->GetLatestMsgTime(), 300u);
  IOfficialAccountMsg* const again = account->AddOfficialAccountMsg(7, 1);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetMessageTime(), 1u) << "a new message after clearing";
}

// Plain forms write ascending ids and Desc forms descending ones. Latest and Before choose the
// messages nearest the upper end first, whatever the output order: Latest with room for 2 chooses
// 40 and 30 and writes 30, 40; Before 30 includes 30 itself and with room for 2 writes 20, 30.
TEST_F(OfficialAccounts, RangeQueries) {
  IOfficialAccount* const a = AccountWith(1, {40, 10, 30, 20});
  using Array = IOfficialAccountMsg**;
  struct Case {
    const char* what;
    uint32_t capacity;
    std::function<uint32_t(Array, uint32_t)> query;
    // Outside is strict on both sides: an id counts when it is below low or above high, so 20-30
    // leaves out 20 and 30. With low 35 and high 15 every message passes at least one test, and 20
    // and 30, which pass both, are still written once. Too little room cuts the output in its own
    // order: 10 ascending, 40 descending.
    Ids expected;
  } const cases[] = {
      {"latest 2", 2, [&](Array m, uint32_t c) { return a->GetLatestOfficialAccountMsgs(m, c); }, {30, 40}},
      {"latest all", 9, [&](Array m, uint32_t c) { return a->GetLatestOfficialAccountMsgs(m, c); }, {10, 20, 30, 40}},
      {"latest desc 2", 2, [&](Array m, uint32_t c) { return a->GetLatestOfficialAccountMsgsDesc(m, c); }, {40, 30}},
      {"before 30", 2, [&](Array m, uint32_t c) { return a->GetOfficialAccountMsgBefore(30, m, c); }, {20, 30}},
      {"before 35", 9, [&](Array m, uint32_t c) { return a->GetOfficialAccountMsgBefore(35, m, c); }, {10, 20, 30}},
      {"before 5", 9, [&](Array m, uint32_t c) { return a->GetOfficialAccountMsgBefore(5, m, c); }, {}},
      {"before max", 9, [&](Array m, uint32_t c) { return a->GetOfficialAccountMsgBefore(0xFFFFFFFFu, m, c); }, {10, 20, 30, 40}},
      {"before desc 30", 2, [&](Array m, uint32_t c) { return a->GetOfficialAccountMsgBeforeDesc(30, m, c); }, {30, 20}},
      {"before desc 10", 9, [&](Array m, uint32_t c) { return a->GetOfficialAccountMsgBeforeDesc(10, m, c); }, {10}},
      {"outside 15-35", 5, [&](Array m, uint32_t c) { return a->GetOfficialAccountMsgOutside(15, 35, m, c); }, {10, 40}},
      {"outside 15-35 cap 1", 1, [&](Array m, uint32_t c) { return a->GetOfficialAccountMsgOutside(15, 35, m, c); }, {10}},
      {"outside 20-30 is strict", 5, [&](Array m, uint32_t c) { return a->GetOfficialAccountMsgOutside(20, 30, m, c); }, {10, 40}},
      {"outside 0-max", 5, [&](Array m, uint32_t c) { return a->GetOfficialAccountMsgOutside(0, 0xFFFFFFFFu, m, c); }, {}},
      {"outside low above high", 5, [&](Array m, uint32_t c) { return a->GetOfficialAccountMsgOutside(35, 15, m, c); }, {10, 20, 30, 40}},
      {"outside desc 15-35", 5, [&](Array m, uint32_t c) { return a->GetOfficialAccountMsgOutsideDesc(15, 35, m, c); }, {40, 10}},
      {"outside desc 15-35 cap 1", 1, [&](Array m, uint32_t c) { return a->GetOfficialAccountMsgOutsideDesc(15, 35, m, c); }, {40}},
      {"outside desc low above high", 5, [&](Array m, uint32_t c) { return a->GetOfficialAccountMsgOutsideDesc(35, 15, m, c); }, {40, 30, 20, 10}},
      {"capacity 0", 0, [&](Array m, uint32_t c) { return a->GetLatestOfficialAccountMsgs(m, c); }, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(IdsOf(c.capacity, c.query), c.expected) << c.what;

  // A null array gives 0 from each of the six queries, though the account has messages to offer.
  EXPECT_EQ(a->GetLatestOfficialAccountMsgs(nullptr, 4), 0u);
  EXPECT_EQ(a->GetLatestOfficialAccountMsgsDesc(nullptr, 4), 0u);
  EXPECT_EQ(a->GetOfficialAccountMsgBefore(30, nullptr, 4), 0u);
  EXPECT_EQ(a->GetOfficialAccountMsgBeforeDesc(30, nullptr, 4), 0u);
  EXPECT_EQ(a->GetOfficialAccountMsgOutside(15, 35, nullptr, 4), 0u);
  EXPECT_EQ(a->GetOfficialAccountMsgOutsideDesc(15, 35, nullptr, 4), 0u);
}

// The data center's calls take the account id first and reach the same messages, count and latest
// time as the account itself. Their arguments and output order differ in places, as the queries
// below show.
TEST_F(OfficialAccounts, DataCenterForwardsToTheAccount) {
  IOfficialAccount* const account = AccountWith(3, {10, 20, 30, 40});
  IOfficialAccountMsg* const fifty = dc->AddOfficialAccountMsg(3, 50, 7000);
  ASSERT_NE(fifty, nullptr);
  EXPECT_EQ(account->GetOfficialAccountMsg(50), fifty);
  // Message 50 exists already, so the same pointer comes back, and the time 1 does not pull the
  // latest time down from 7000.
  EXPECT_EQ(dc->AddOfficialAccountMsg(3, 50, 1), fifty);
  EXPECT_EQ(account->GetLatestMsgTime(), 7000u);
  EXPECT_EQ(dc->GetOfficialAccountMsg(3, 20), account->GetOfficialAccountMsg(20));
  EXPECT_EQ(dc->GetLastOfficialAccountMsg(3), fifty);
  EXPECT_EQ(dc->GetOfficialAccountMsgCount(3), 5u);

  // This Outside call writes descending ids, like the account's Desc form: 20 and 30 lie within
  // 15-35, which leaves 50, 40, 10.
  EXPECT_EQ(IdsOf(5, [&](IOfficialAccountMsg** m, uint32_t c) { return dc->GetOfficialAccountMsgOutside(3, 15, 35, m, c); }), (Ids{50, 40, 10}));
  // Here the array comes before the bound, and the last argument picks the order: false gives
  // ascending ids, true descending. Both choose 20 and 30, the two nearest the bound.
  EXPECT_EQ(IdsOf(2, [&](IOfficialAccountMsg** m, uint32_t c) { return dc->GetOfficialAccountMsgBefore(3, m, 30, c, false); }), (Ids{20, 30}));
  EXPECT_EQ(IdsOf(2, [&](IOfficialAccountMsg** m, uint32_t c) { return dc->GetOfficialAccountMsgBefore(3, m, 30, c, true); }), (Ids{30, 20}));

  dc->RemoveOfficialAccountMsg(3, 50);
  EXPECT_EQ(dc->GetOfficialAccountMsg(3, 50), nullptr);
  EXPECT_EQ(dc->GetOfficialAccountMsgCount(3), 4u);
  dc->ClearOfficialAccountMsg(3);
  EXPECT_EQ(dc->GetOfficialAccountMsgCount(3), 0u);
  EXPECT_EQ(account->GetLatestMsgTime(), 7000u);
}

// Message calls for an unknown account give null or 0 and do not create the account, unlike
// GetStagePropertyInfo, which creates a record on lookup.
TEST_F(OfficialAccounts, MessageOperationsOnAnAbsentAccountCreateNothing) {
  IOfficialAccountMsg* messages[2] = {};
  EXPECT_EQ(dc->AddOfficialAccountMsg(9, 1, 1), nullptr);
  EXPECT_EQ(dc->GetOfficialAccount(9), nullptr);
  EXPECT_EQ(dc->GetOfficialAccountCount(), 0u);
  EXPECT_EQ(dc->GetLastOfficialAccountMsg(9), nullptr);
  EXPECT_EQ(dc->GetOfficialAccountMsg(9, 1), nullptr);
  // With bounds 0 and 0, any message id above 0 would count as outside, so the result of 0 comes
  // from the missing account and not from the range.
  EXPECT_EQ(dc->GetOfficialAccountMsgOutside(9, 0, 0, messages, 2), 0u);
  EXPECT_EQ(dc->GetOfficialAccountMsgBefore(9, messages, 5, 2, false), 0u);
  EXPECT_EQ(dc->GetOfficialAccountMsgBefore(9, messages, 5, 2, true), 0u);
  EXPECT_EQ(dc->GetOfficialAccountMsgCount(9), 0u);
  dc->RemoveOfficialAccountMsg(9, 1);
  dc->ClearOfficialAccountMsg(9);
  EXPECT_EQ(dc->GetOfficialAccountCount(), 0u);
  // The queries left the caller's array untouched.
  EXPECT_EQ(messages[0], nullptr);
  EXPECT_TRUE(trace.lines().empty());
}

}  // namespace
