// The session state: embedded records, flag tables, match patterns, stored
// texts and text lists. None of it is emptied by ClearAllData.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/host_fixture.h"

namespace {

// Writes session-long state through `dc` and reads it back, with Uninit or ClearAllData in between
// to show what stays. The flag tables and text lists are plain store-and-look-up checks. The
// pattern tests build on one another's rules: AddMatchPattern stores a pattern,
// SetMatchPatternVariable fills in its placeholders, and IsMatchPattern tests a text against what
// is stored.
class Session : public dctest::HostTest {};

TEST_F(Session, EmbeddedRecordsAreTheSameObjectsForTheWholeSession) {
  IMyselfUser* me = dc->GetMyselfUser();
  INetworkRoutingParam* routing = dc->GetNetworkRoutingParam();
  IVoiceSession* voice = dc->GetVoiceSession();
  ASSERT_NE(me, nullptr);
  ASSERT_NE(routing, nullptr);
  ASSERT_NE(voice, nullptr);
  // Each record gets a value before Uninit, so the checks afterwards cover both the address and
  // the content. A host may keep these pointers across Uninit.
  me->SetUserID(1001);
  me->SetUserNickname("Me");
  routing->SetRoutingParam5(5);
  voice->SetVoiceNumber2(2);
  EXPECT_EQ(dc->Uninit(), 0u);
  EXPECT_EQ(dc->GetMyselfUser(), me);
  EXPECT_EQ(dc->GetNetworkRoutingParam(), routing);
  EXPECT_EQ(dc->GetVoiceSession(), voice);
  EXPECT_EQ(me->GetUserID(), 1001u);
  EXPECT_STREQ(me->GetUserNickname(), "Me");
  EXPECT_EQ(routing->GetRoutingParam5(), 5u);
  EXPECT_EQ(voice->GetVoiceNumber2(), 2u);
}

TEST_F(Session, IdFlagsFallBackToTheCallersDefault) {
  EXPECT_EQ(dc->GetIdFlag(9, 2), 2);
  // A stored 0 has to come back as 0 and not as the default 2, so a missing entry must be told
  // apart from a zero one.
  dc->SetIdFlag(9, 0);
  EXPECT_EQ(dc->GetIdFlag(9, 2), 0);
  dc->SetIdFlag(9, 255);
  EXPECT_EQ(dc->GetIdFlag(9, 2), 255);
  dc->RemoveIdFlag(9);
  // Id 10 was never set; removing it does nothing.
  dc->RemoveIdFlag(10);
  EXPECT_EQ(dc->GetIdFlag(9, 2), 2);
}

TEST_F(Session, ResetMarkedIdsReplacesTheTableAndCountsEveryElement) {
  // This entry exists before the reset and must read 0 after it, which shows that the table is
  // replaced and not merged. The return value is the length of the input, so {5, 5, 7} gives 3
  // although only two ids are marked.
  dc->SetMarkedIdFlag(1, 9);
  EXPECT_EQ(dc->ResetMarkedIds(std::vector<uint32_t>{5, 5, 7}), 3u);
  EXPECT_EQ(dc->GetMarkedIdFlag(5), 1);
  EXPECT_EQ(dc->GetMarkedIdFlag(7), 1);
  EXPECT_EQ(dc->GetMarkedIdFlag(6), 0);
  EXPECT_EQ(dc->GetMarkedIdFlag(1), 0);
  dc->SetMarkedIdFlag(6, 4);
  EXPECT_EQ(dc->GetMarkedIdFlag(6), 4);
  EXPECT_EQ(dc->ResetMarkedIds(std::vector<uint32_t>{}), 0u);
  EXPECT_EQ(dc->GetMarkedIdFlag(5), 0);
}

TEST_F(Session, MatchPatternsAreLowerCasedAndNeedFiveCharacters) {
  EXPECT_FALSE(dc->IsMatchPattern("anything"));
  // Four characters are too few and the pattern is dropped, as is a null one. If it had been
  // stored, the check on "abcd" below would match.
  dc->AddMatchPattern("ABCD");
  dc->AddMatchPattern(nullptr);
  EXPECT_FALSE(dc->IsMatchPattern("abcd"));
  dc->AddMatchPattern("ABCDE");
  EXPECT_TRUE(dc->IsMatchPattern("xxabcdexx"));
  // The text is matched without regard to case too, not just the pattern.
  EXPECT_TRUE(dc->IsMatchPattern("XXABCDEXX"));
  EXPECT_FALSE(dc->IsMatchPattern("abcd e"));
  EXPECT_FALSE(dc->IsMatchPattern(nullptr));
  dc->ClearMatchPattern();
  EXPECT_FALSE(dc->IsMatchPattern("abcde"));
}

TEST_F(Session, WildcardPartsMustFollowEachOther) {
  // The $1$ splits the pattern into the parts "abc" and "xyz", and the gap between them may be
  // empty. In "abc123xyz" they are found at 0 and 6, in "abcxyz" at 0 and 3; in "xyzabc" the
  // second part comes first, so there is no match.
  dc->AddMatchPattern("abc$1$xyz");
  EXPECT_TRUE(dc->IsMatchPattern("abc123xyz"));
  EXPECT_TRUE(dc->IsMatchPattern("abcxyz"));
  EXPECT_FALSE(dc->IsMatchPattern("xyzabc"));
  // Only the first xyz counts, and it comes before the abc.
  EXPECT_FALSE(dc->IsMatchPattern("xyzabcxyz"));
}

TEST_F(Session, VariablesRewriteEarlierAndLaterPatterns) {
  dc->AddMatchPattern("https://{HOST}/lesson");
  // The pattern was added before its variable had a value, so setting it must rewrite stored
  // patterns. Name and value are both taken without regard to case: {Host} fills {HOST}, and the
  // text matches in lower case.
  dc->SetMatchPatternVariable("{Host}", "Class.Example");
  EXPECT_TRUE(dc->IsMatchPattern("open https://class.example/lesson now"));
  EXPECT_FALSE(dc->IsMatchPattern("https://{host}/lesson"));
  // A pattern added later gets the value at once. Its parts become "class.example/room" and
  // "/join", with "/42" falling in the gap.
  dc->AddMatchPattern("{host}/room$1$/join");
  EXPECT_TRUE(dc->IsMatchPattern("class.example/room/42/join"));

  // The first value given for a name stays for later patterns.
  dc->SetMatchPatternVariable("{host}", "other.example");
  dc->AddMatchPattern("{host}/board");
  EXPECT_TRUE(dc->IsMatchPattern("class.example/board"));
  EXPECT_FALSE(dc->IsMatchPattern("other.example/board"));

  // Clearing the patterns keeps the variables.
  dc->ClearMatchPattern();
  dc->AddMatchPattern("{host}/notes");
  EXPECT_TRUE(dc->IsMatchPattern("class.example/notes"));
  // A null name or a null value is ignored, and the patterns already stored keep matching.
  dc->SetMatchPatternVariable(nullptr, "x");
  dc->SetMatchPatternVariable("x", nullptr);
  EXPECT_TRUE(dc->IsMatchPattern("class.example/notes"));
}

TEST_F(Session, StoredTextsAndTextLists) {
  EXPECT_STREQ(dc->GetStoredTextA(), "");
  EXPECT_STREQ(dc->GetStoredTextB(), "");
  dc->SetStoredTextA("alpha");
  dc->SetStoredTextB("beta");
  dc->SetStoredTextA(nullptr);
  EXPECT_STREQ(dc->GetStoredTextA(), "alpha");
  EXPECT_STREQ(dc->GetStoredTextB(), "beta");

  EXPECT_FALSE(dc->IsInTextListA("one"));
  dc->AddTextListA("one");
  // Duplicates are kept and counted, while null adds nothing, so the count is 2.
  dc->AddTextListA("one");
  dc->AddTextListA(nullptr);
  dc->AddTextListB("Two");
  EXPECT_EQ(dc->GetTextListACount(), 2u);
  EXPECT_EQ(dc->GetTextListBCount(), 1u);
  EXPECT_TRUE(dc->IsInTextListA("one"));
  // An entry has to equal the whole text, and unlike the patterns the lists are case-sensitive.
  EXPECT_FALSE(dc->IsInTextListA("on"));
  EXPECT_FALSE(dc->IsInTextListA("Two"));
  EXPECT_TRUE(dc->IsInTextListB("Two"));
  EXPECT_FALSE(dc->IsInTextListB("two"));
  EXPECT_FALSE(dc->IsInTextListA(nullptr));

  dc->ClearAllData();
  EXPECT_STREQ(dc->GetStoredTextA(), "alpha");
  EXPECT_EQ(dc->GetTextListACount(), 2u);
  // One call empties both lists.
  dc->ClearTextLists();
  EXPECT_EQ(dc->GetTextListACount(), 0u);
  EXPECT_EQ(dc->GetTextListBCount(), 0u);
  EXPECT_FALSE(dc->IsInTextListB("Two"));
}

TEST_F(Session, TablesAndPatternsSurviveUninit) {
  dc->SetIdFlag(1, 3);
  dc->ResetMarkedIds(std::vector<uint32_t>{4});
  dc->AddMatchPattern("hello");
  EXPECT_EQ(dc->Uninit(), 0u);
  EXPECT_EQ(dc->GetIdFlag(1, 0), 3);
  EXPECT_EQ(dc->GetMarkedIdFlag(4), 1);
  EXPECT_TRUE(dc->IsMatchPattern("say hello"));
}

}  // namespace
