// The people records as the host reads and writes them: defaults, the
// separation of fields, and the null-text rules.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/host_fixture.h"

namespace {

// Checks the records a data center keeps about people and what belongs to them: their starting
// values, that writing one field leaves the others alone, and what a null text does. Records come
// from an Add call or, for the signed-in user, the routing parameters and the voice session,
// straight from a getter. Tables of member pointers feed ExpectSeparateTexts, which runs the same
// checks on each interface's texts. It expects untouched texts and overwrites them all, so it has
// to run before a test sets texts of its own.
class PeopleRecords : public dctest::HostTest {};

// One row of a text table. The name labels failures and is also the text written into the field,
// so names must differ within a table, or two fields sharing storage would go unnoticed.
template <typename I>
struct TextField {
  const char* name;
  // The calling convention is part of the pointer type, so it has to match the interface's
  // declaration.
  const char* (STDMETHODCALLTYPE I::*get)();
  void (STDMETHODCALLTYPE I::*set)(const char*);
};

// Each text starts as `initial`, keeps its own value apart from every other
// field, and keeps it when given null; "" stores an empty text.
template <typename I, size_t N>
void ExpectSeparateTexts(I* record, const TextField<I> (&fields)[N], const char* initial) {
  // The starting values are checked before the first write, as the next loop overwrites them all.
  for (const TextField<I>& field : fields) EXPECT_STREQ((record->*field.get)(), initial) << field.name;
  // All fields are set before one is read back, so a setter that spills into another field is
  // caught in the loop after this.
  for (const TextField<I>& field : fields) (record->*field.set)(field.name);
  for (const TextField<I>& field : fields) {
    (record->*field.set)(nullptr);
    EXPECT_STREQ((record->*field.get)(), field.name) << field.name;
  }
  // The address is kept as well as the text, because a host may hold the returned pointer while it
  // sets other fields. The table needs at least two rows: with one, the first and last field would
  // be the same.
  const char* kept = (record->*fields[0].get)();
  (record->*fields[N - 1].set)("");
  EXPECT_STREQ((record->*fields[N - 1].get)(), "");
  EXPECT_EQ((record->*fields[0].get)(), kept) << "setting one field moved another's text";
}

// Builds the row for an accessor pair that four of the user interfaces share. `which` must be 0 to
// 3, as nothing checks it. The row is returned by value, so the local table may go away.
template <typename I>
TextField<I> UserText(int which) {
  const TextField<I> fields[] = {
      {"account", &I::GetUserAccount, &I::SetUserAccount},
      {"nickname", &I::GetUserNickname, &I::SetUserNickname},
      {"info", &I::GetUserInfoText, &I::SetUserInfoText},
      {"other", &I::GetUserOtherText, &I::SetUserOtherText},
  };
  return fields[which];
}

TEST_F(PeopleRecords, FriendStartsEmptyWithStatusSixAndKeepsItsFields) {
  // The group id comes first and the user id second.
  IFriendUser* user = dc->AddFriend(3, 42);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->GetUserID(), 42u);
  EXPECT_EQ(user->GetUserStatus(), 6);
  EXPECT_EQ(user->GetGroupID(), 3u);
  EXPECT_EQ(user->GetFriendData(), 0u);
  EXPECT_FALSE(user->GetHistoryGetFlag());
  EXPECT_FALSE(user->IsUserMarked());
  const TextField<IFriendUser> texts[] = {UserText<IFriendUser>(0), UserText<IFriendUser>(1), UserText<IFriendUser>(2),
                                          UserText<IFriendUser>(3)};
  ExpectSeparateTexts(user, texts, "");

  // 200 does not fit a signed byte, where it would read back as -56.
  user->SetUserStatus(200);
  user->SetFriendData(9);
  user->SetHistoryGetFlag(true);
  user->SetUserMarked(true);
  user->SetGroupID(0xFFFFFFFFu);
  EXPECT_EQ(user->GetUserStatus(), 200);
  EXPECT_EQ(user->GetFriendData(), 9u);
  EXPECT_TRUE(user->GetHistoryGetFlag());
  EXPECT_TRUE(user->IsUserMarked());
  EXPECT_EQ(user->GetGroupID(), 0xFFFFFFFFu);
  // The friend is still found by user id after the record's group id was changed.
  EXPECT_TRUE(dc->IsStrangerFriend(42));
}

TEST_F(PeopleRecords, FriendGroupHoldsItsIdDataAndName) {
  IFriendGroup* group = dc->AddFriendGroup(5);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetGroupID(), 5u);
  EXPECT_EQ(group->GetGroupData(), 0u);
  EXPECT_STREQ(group->GetGroupName(), "");
  group->SetGroupName("Classmates");
  // Null leaves the name as it was, so the check below still finds "Classmates".
  group->SetGroupName(nullptr);
  group->SetGroupData(77);
  EXPECT_STREQ(group->GetGroupName(), "Classmates");
  EXPECT_EQ(group->GetGroupData(), 77u);
}

TEST_F(PeopleRecords, SignedInUserDefaultsAndTextRules) {
  IMyselfUser* me = dc->GetMyselfUser();
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(me->GetUserID(), 0u);
  EXPECT_EQ(me->GetUserStatus(), 6);
  EXPECT_TRUE(me->GetMyselfFlag1());
  EXPECT_FALSE(me->GetMyselfFlag2());
  // Both token texts start with a value of their own, which keeps them out of the table below,
  // where each text must start empty.
  EXPECT_STREQ(me->GetTokenTextA(), "access_token");
  EXPECT_STREQ(me->GetTokenTextB(), "access_token");

  using M = IMyselfUser;
  const TextField<M> texts[] = {
      UserText<M>(0), UserText<M>(1), UserText<M>(2), UserText<M>(3),
      {"text1", &M::GetMyselfText1, &M::SetMyselfText1},
      {"text2", &M::GetMyselfText2, &M::SetMyselfText2},
      {"text3", &M::GetMyselfText3, &M::SetMyselfText3},
      {"text4", &M::GetMyselfText4, &M::SetMyselfText4},
      {"text5", &M::GetMyselfText5, &M::SetMyselfText5},
      {"text6", &M::GetMyselfText6, &M::SetMyselfText6},
      {"text7", &M::GetMyselfText7, &M::SetMyselfText7},
      {"text8", &M::GetMyselfText8, &M::SetMyselfText8},
  };
  ExpectSeparateTexts(me, texts, "");
  me->SetTokenTextA("key_a");
  me->SetTokenTextB("key_b");
  // Null keeps the token text, as it does for the texts in the table.
  me->SetTokenTextA(nullptr);
  EXPECT_STREQ(me->GetTokenTextA(), "key_a");
  EXPECT_STREQ(me->GetTokenTextB(), "key_b");

  // Text 0 alone is emptied by null.
  me->SetMyselfText0("zero");
  EXPECT_STREQ(me->GetMyselfText0(), "zero");
  me->SetMyselfText0(nullptr);
  EXPECT_STREQ(me->GetMyselfText0(), "");

  me->SetMyselfNumber1(1);
  me->SetMyselfNumber2(2);
  me->SetMyselfNumber3(3);
  // Each flag is set to the opposite of its starting value, so a setter that did nothing would be
  // noticed.
  me->SetMyselfFlag1(false);
  me->SetMyselfFlag2(true);
  EXPECT_EQ(me->GetMyselfNumber1(), 1u);
  EXPECT_EQ(me->GetMyselfNumber2(), 2u);
  EXPECT_EQ(me->GetMyselfNumber3(), 3u);
  EXPECT_FALSE(me->GetMyselfFlag1());
  EXPECT_TRUE(me->GetMyselfFlag2());

  // The signed-in user accepts the call but never reports a mark, unlike a friend or a colleague.
  me->SetUserMarked(true);
  EXPECT_FALSE(me->IsUserMarked());
}

TEST_F(PeopleRecords, ColleagueCarriesAMarkAndWatchingUserDoesNot) {
  IQZUser* colleague = dc->AddQZUser(7);
  ASSERT_NE(colleague, nullptr);
  EXPECT_EQ(colleague->GetUserID(), 7u);
  EXPECT_EQ(colleague->GetUserStatus(), 6);
  EXPECT_EQ(colleague->GetQZUserNumber(), 0u);
  EXPECT_FALSE(colleague->GetHistoryGetFlag());
  EXPECT_FALSE(colleague->IsUserMarked());
  using Q = IQZUser;
  const TextField<Q> texts[] = {
      UserText<Q>(0), UserText<Q>(1), UserText<Q>(2), UserText<Q>(3),
      {"text1", &Q::GetQZUserText1, &Q::SetQZUserText1},
      {"text2", &Q::GetQZUserText2, &Q::SetQZUserText2},
  };
  ExpectSeparateTexts(colleague, texts, "");
  // A colleague does keep the mark; the watching user below takes the same call and still answers
  // false.
  colleague->SetUserMarked(true);
  colleague->SetQZUserNumber(12);
  EXPECT_TRUE(colleague->IsUserMarked());
  EXPECT_EQ(colleague->GetQZUserNumber(), 12u);

  IWatchingUser* watching = dc->AddWatchingUser(8);
  ASSERT_NE(watching, nullptr);
  EXPECT_EQ(watching->GetUserID(), 8u);
  EXPECT_EQ(watching->GetUserStatus(), 6);
  using W = IWatchingUser;
  const TextField<W> watching_texts[] = {UserText<W>(0), UserText<W>(1), UserText<W>(2), UserText<W>(3)};
  ExpectSeparateTexts(watching, watching_texts, "");
  watching->SetUserMarked(true);
  EXPECT_FALSE(watching->IsUserMarked());
}

TEST_F(PeopleRecords, CompanyKeepsItsIdAndFields) {
  ICompany* company = dc->AddCompany(31, true);
  ASSERT_NE(company, nullptr);
  EXPECT_EQ(company->GetCompanyID(), 31u);
  EXPECT_EQ(company->GetCompanyNumber(), 0u);
  using C = ICompany;
  const TextField<C> texts[] = {
      {"text1", &C::GetCompanyText1, &C::SetCompanyText1}, {"text2", &C::GetCompanyText2, &C::SetCompanyText2},
      {"text3", &C::GetCompanyText3, &C::SetCompanyText3}, {"text4", &C::GetCompanyText4, &C::SetCompanyText4},
      {"text5", &C::GetCompanyText5, &C::SetCompanyText5},
  };
  ExpectSeparateTexts(company, texts, "");
  company->SetCompanyNumber(4);
  EXPECT_EQ(company->GetCompanyNumber(), 4u);
}

TEST_F(PeopleRecords, RoutingParametersStartAtTheirDefaultsAndAreSeparate) {
  using R = INetworkRoutingParam;
  struct Param {
    uint32_t (STDMETHODCALLTYPE R::*get)();
    void (STDMETHODCALLTYPE R::*set)(uint32_t);
    // The value the library gives the parameter before the host sets one.
    uint32_t initial;
  };
  // The rows must stay in parameter order, because a row's position gives both the number in the
  // failure text and the value written to it.
  static const Param params[] = {
      {&R::GetRoutingParam1, &R::SetRoutingParam1, 10},    {&R::GetRoutingParam2, &R::SetRoutingParam2, 200},
      {&R::GetRoutingParam3, &R::SetRoutingParam3, 1},     {&R::GetRoutingParam4, &R::SetRoutingParam4, 50},
      {&R::GetRoutingParam5, &R::SetRoutingParam5, 300},   {&R::GetRoutingParam6, &R::SetRoutingParam6, 15},
      {&R::GetRoutingParam7, &R::SetRoutingParam7, 600},   {&R::GetRoutingParam8, &R::SetRoutingParam8, 30},
      {&R::GetRoutingParam9, &R::SetRoutingParam9, 60},    {&R::GetRoutingParam10, &R::SetRoutingParam10, 1},
      {&R::GetRoutingParam11, &R::SetRoutingParam11, 3600}, {&R::GetRoutingParam12, &R::SetRoutingParam12, 2},
  };
  INetworkRoutingParam* routing = dc->GetNetworkRoutingParam();
  ASSERT_NE(routing, nullptr);
  EXPECT_TRUE(routing->GetRoutingFlag());
  uint32_t number = 1;
  for (const Param& param : params) EXPECT_EQ((routing->*param.get)(), param.initial) << "parameter " << number++;
  number = 1;
  // Parameter n gets 1000 + n, so 1001 to 1012. None of these equals a starting value, so a setter
  // that did nothing cannot pass.
  for (const Param& param : params) (routing->*param.set)(1000 + number++);
  number = 1;
  for (const Param& param : params) {
    EXPECT_EQ((routing->*param.get)(), 1000 + number) << "parameter " << number;
    // The step is a statement of its own because gtest evaluates a streamed message only when a
    // check fails, and the next expected value depends on it.
    ++number;
  }
  routing->SetRoutingFlag(false);
  EXPECT_FALSE(routing->GetRoutingFlag());
}

TEST_F(PeopleRecords, VoiceSessionStartsAtZeroAndKeepsThreeNumbers) {
  IVoiceSession* voice = dc->GetVoiceSession();
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(voice->GetVoiceNumber1(), 0u);
  EXPECT_EQ(voice->GetVoiceNumber2(), 0u);
  EXPECT_EQ(voice->GetVoiceNumber3(), 0u);
  // Three different numbers show that no two of the fields share storage.
  voice->SetVoiceNumber1(1);
  voice->SetVoiceNumber2(2);
  voice->SetVoiceNumber3(3);
  EXPECT_EQ(voice->GetVoiceNumber1(), 1u);
  EXPECT_EQ(voice->GetVoiceNumber2(), 2u);
  EXPECT_EQ(voice->GetVoiceNumber3(), 3u);
}

TEST_F(PeopleRecords, MedalTextsRefuseNullWithALine) {
  IMedalConfigInfo* medal = dc->AddMedalConfigInfo(500);
  ASSERT_NE(medal, nullptr);
  EXPECT_EQ(medal->GetMedalValue(), 500u);
  EXPECT_EQ(medal->GetMedalNumber(), 0u);
  EXPECT_STREQ(medal->GetMedalName(), "");
  EXPECT_STREQ(medal->GetMedalIconUrl(), "");

  medal->SetMedalName("Gold");
  medal->SetMedalIconUrl("https://example.invalid/gold.png");
  medal->SetMedalName(nullptr);
  medal->SetMedalIconUrl(nullptr);
  EXPECT_STREQ(medal->GetMedalName(), "Gold");
  EXPECT_STREQ(medal->GetMedalIconUrl(), "https://example.invalid/gold.png");
  // Two refused nulls give exactly two lines, in the order of the calls, so the accepted texts
  // before them wrote none.
  ASSERT_EQ(trace.lines().size(), 2u);
  EXPECT_EQ(trace.lines()[0].text, "qz::CMedalConfigInfo::SetMedalName name is NULL.");
  EXPECT_EQ(trace.lines()[1].text, "qz::CMedalConfigInfo::SetMedalIconUrl medal icon url is NULL.");
  for (const dctest::TraceLine& line : trace.lines()) {
    EXPECT_EQ(line.level, qz::kTraceError);
    EXPECT_EQ(line.module, qz::kTraceDataCenter);
    EXPECT_EQ(line.code, 0);
  }

  // The old lines are dropped so that the silence checked below belongs to the empty name, which
  // is stored like other text.
  trace.clear();
  medal->SetMedalName("");
  EXPECT_STREQ(medal->GetMedalName(), "");
  EXPECT_TRUE(trace.lines().empty());
  medal->SetMedalValue(501);
  medal->SetMedalNumber(3);
  EXPECT_EQ(medal->GetMedalValue(), 501u);
  EXPECT_EQ(medal->GetMedalNumber(), 3u);
}

TEST_F(PeopleRecords, EducationTaskKeepsTwoCaseSensitiveCounterTables) {
  IEducationTask* task = dc->AddEducationTask(11);
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->GetTaskID(), 11u);
  EXPECT_EQ(task->GetTaskState(), 0);
  // Reading a key that was never set gives 0 instead of failing.
  EXPECT_EQ(task->GetTaskFirstValue("a"), 0u);
  task->SetTaskFirstValue("a", 5);
  EXPECT_EQ(task->GetTaskFirstValue("a"), 5u);
  // The same key in the second table is still unset, so the two tables do not share entries.
  EXPECT_EQ(task->GetTaskSecondValue("a"), 0u);
  EXPECT_EQ(task->GetTaskFirstValue("A"), 0u);
  // A second set replaces the value: the result is 6, not 5 + 6 = 11.
  task->SetTaskFirstValue("a", 6);
  task->SetTaskSecondValue("a", 9);
  // The empty string is a usable key with a counter of its own.
  task->SetTaskFirstValue("", 4);
  EXPECT_EQ(task->GetTaskFirstValue("a"), 6u);
  EXPECT_EQ(task->GetTaskSecondValue("a"), 9u);
  EXPECT_EQ(task->GetTaskFirstValue(""), 4u);
  // A null key is never a key, not even the empty one.
  task->SetTaskFirstValue(nullptr, 8);
  // The 8 was dropped: null reads as 0, and the empty key still holds its 4.
  EXPECT_EQ(task->GetTaskFirstValue(nullptr), 0u);
  EXPECT_EQ(task->GetTaskFirstValue(""), 4u);
  task->SetTaskState(3);
  EXPECT_EQ(task->GetTaskState(), 3);
}

}  // namespace
