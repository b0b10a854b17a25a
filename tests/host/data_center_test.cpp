// The data center as a whole: construction defaults and whole-store operations.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/host_fixture.h"

namespace {

// The tests drive one data center through the fixture's dc pointer and check what it holds from
// the start, what clearing takes away and what clearing leaves. FilledDataCenter adds a helper
// that puts entries into the stores, and its test runs in a fixed order: fill, set session values,
// Uninit, check the stores, then check the session values. The stores have to be checked first,
// because the session checks start adding entities again. The last test runs the whole-store
// operations with nothing stored.
class DataCenter : public dctest::HostTest {};

// Init gets the smallest and the largest 32-bit argument, and Uninit runs a second time on a
// center that is already emptied. All four calls must return 0.
TEST_F(DataCenter, InitAndUninitReturnZero) {
  EXPECT_EQ(dc->Init(0), 0u);
  EXPECT_EQ(dc->Init(0xFFFFFFFFu), 0u);
  EXPECT_EQ(dc->Uninit(), 0u);
  EXPECT_EQ(dc->Uninit(), 0u);
}

TEST_F(DataCenter, DefaultUrlTemplatesUseTheConfiguredServiceHosts) {
  const std::string transfer = dc->GetTransferTokenUrl();
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(transfer.rfind("https://", 0), 0u) << transfer;
  EXPECT_NE(transfer.find("/v1.1/access_token/transfer/?access_token=%s&validHour=%u"), std::string::npos) << transfer;
  const std::string refresh = dc->GetRefreshTokenUrl();
  EXPECT_NE(refresh.find("/v1.1/refresh_token?refresh_token=%s"), std::string::npos) << refresh;
  // Both token templates name the same service, both auth ones the other.
  EXPECT_EQ(transfer.substr(0, transfer.find("/v1.1")), refresh.substr(0, refresh.find("/v1.1")));
  const std::string club = dc->GetClubAuthUrl();
  const std::string access = dc->GetAccessTokenUrl();
  EXPECT_EQ(club.rfind("https://", 0), 0u);
  EXPECT_NE(club.find("/api/user/club_auth"), std::string::npos) << club;
  EXPECT_NE(access.find("/api/user/access_token"), std::string::npos) << access;
  // Cutting at "/api" leaves the scheme and host, so the two hosts are compared without being
  // spelled out. If "/api" were missing, substr would return the whole text, which the checks
  // above already report.
  EXPECT_EQ(club.substr(0, club.find("/api")), access.substr(0, access.find("/api")));
}

TEST_F(DataCenter, UrlTemplatesIgnoreNullAndSurviveClearAllData) {
  using Setter = void (STDMETHODCALLTYPE IDataCenter::*)(const char*);
  using Getter = const char* (STDMETHODCALLTYPE IDataCenter::*)();
  // Each row pairs a setter with its getter, so one loop takes all four templates through the same
  // steps. A new template needs only a new row.
  struct Url {
    Setter set;
    Getter get;
  } const urls[] = {
      {&IDataCenter::SetTransferTokenUrl, &IDataCenter::GetTransferTokenUrl},
      {&IDataCenter::SetRefreshTokenUrl, &IDataCenter::GetRefreshTokenUrl},
      {&IDataCenter::SetClubAuthUrl, &IDataCenter::GetClubAuthUrl},
      {&IDataCenter::SetAccessTokenUrl, &IDataCenter::GetAccessTokenUrl},
  };
  for (const Url& url : urls) {
    (dc->*url.set)("https://example.invalid/x?a=%s");
    (dc->*url.set)(nullptr);
    EXPECT_STREQ((dc->*url.get)(), "https://example.invalid/x?a=%s");
    dc->ClearAllData();
    EXPECT_STREQ((dc->*url.get)(), "https://example.invalid/x?a=%s");
    (dc->*url.set)("");
    // Unlike null, an empty text is a value and replaces the template.
    EXPECT_STREQ((dc->*url.get)(), "");
  }
}

TEST_F(DataCenter, ServerTimeRunsOnFromWhatTheHostSet) {
  dc->SetServerTime(1700000000u);
  // The clock may tick between the two calls, so 1700000000 and 1700000001 both pass.
  const uint32_t now = dc->GetServerTime();
  EXPECT_GE(now, 1700000000u);
  EXPECT_LE(now, 1700000001u);
  // The test sets no zone, so it can check only a range.
  const int zone = dc->GetTimeZone();
  EXPECT_GE(zone, -12);
  EXPECT_LE(zone, 12);
}

// One entity in every store ClearAllData empties, and one value in every
// piece of session state it keeps.
class FilledDataCenter : public DataCenter {
 protected:
  // Entries that belong together share an id: 3 for the recent user and the single message, 7 for
  // the tgroup records, 11 for the official account and its message. The test looks up these same
  // ids and counts, so a change here must be carried over there.
  void FillEveryStore() {
    dc->AddCompany(1, true);
    dc->AddFriend(2, 3);
    dc->AddStrangerFriend(4, "s", "s", 1);
    dc->AddQZUser(5);
    dc->AddWatchingUser(6);
    dc->AddRecentUser(3, 1);
    dc->AddSingleMsg(3, dc->MakeSingleMsgKey(3, 10));
    dc->AddTgroupVerifyMsg(7, 1, 2);
    dc->AddWatchedByNotifyMsg(6, 1);
    dc->AddSystemNotice("notice");
    dc->AddCommonNotice(8);
    dc->AddEducationTask(9);
    dc->AddTgroupSimpleInfo(7);
    dc->AddTgroupChannel(7)->PushBackRoomMessage(1);
    dc->AddTgroupMsg(7, dc->MakeTgroupMsgKey(7, 10));
    dc->AddOfficialAccount(11);
    dc->AddOfficialAccountMsg(11, 1, 1);
    dc->AddStagePropertyId(12);
  }
};

TEST_F(FilledDataCenter, UninitEmptiesEveryStoreAndKeepsTheSessionState) {
  FillEveryStore();
  dc->GetMyselfUser()->SetUserID(100);
  dc->GetNetworkRoutingParam()->SetRoutingParam1(101);
  dc->GetVoiceSession()->SetVoiceNumber1(102);
  dc->SetCurrentCompany(1);
  dc->AddQZDepartment(13, "department");
  dc->SetIdFlag(14, 3);
  dc->SetMarkedIdFlag(15, 4);
  dc->AddMedalConfigInfo(16);
  dc->SetClubAuthUrl("club");
  dc->AddMatchPattern("pattern");
  dc->SetStoredTextA("a");
  dc->SetStoredTextB("b");
  dc->AddTextListA("la");
  dc->AddTextListB("lb");
  dc->SetStagePropertyText("stage text");
  dc->SetStagePropertyTag("stage tag");

  // Uninit empties the center but does not end its life: dc stays usable for every call below.
  EXPECT_EQ(dc->Uninit(), 0u);

  EXPECT_EQ(dc->GetCompanyCount(), 0u);
  EXPECT_EQ(dc->GetFriendGroupCount(), 0u);
  EXPECT_EQ(dc->GetAllFriendCount(true), 0u);
  EXPECT_EQ(dc->GetQZUserCount(), 0u);
  EXPECT_EQ(dc->GetWatchingUserCount(), 0u);
  EXPECT_EQ(dc->GetRecentAccessCount(), 0u);
  EXPECT_EQ(dc->GetSingleMsgCount(3), 0u);
  EXPECT_EQ(dc->GetSystemNotice("notice"), nullptr);
  EXPECT_EQ(dc->GetCommonNotice(8), nullptr);
  EXPECT_EQ(dc->GetEducationTaskCount(), 0u);
  EXPECT_EQ(dc->GetTgroupSimpleInfoCount(), 0u);
  EXPECT_EQ(dc->GetTgroupChannelCount(), 0u);
  EXPECT_EQ(dc->GetLastTgroupMsg(7), nullptr);
  EXPECT_EQ(dc->GetOfficialAccountCount(), 0u);
  EXPECT_EQ(dc->GetStagePropertyIdCount(), 0u);
  trace.clear();
  EXPECT_EQ(dc->GetTgroupVerifyMsg(7, 2), nullptr);

  EXPECT_EQ(dc->GetMyselfUser()->GetUserID(), 100u);
  EXPECT_EQ(dc->GetNetworkRoutingParam()->GetRoutingParam1(), 101u);
  EXPECT_EQ(dc->GetVoiceSession()->GetVoiceNumber1(), 102u);
  // The current company is stored as an id. Id 1 is kept, but the company it names is gone, so the
  // look-up gives null until company 1 is added again.
  EXPECT_EQ(dc->GetCurrentCompany(), nullptr);
  // The company is added first (argument order is the compiler's choice).
  ICompany* company = dc->AddCompany(1, true);
  EXPECT_EQ(dc->GetCurrentCompany(), company) << "the current company id is kept";
  EXPECT_STREQ(dc->GetQZDepartmentName(13), "department");
  // The result is the stored 3, not the 0 passed as second argument.
  EXPECT_EQ(dc->GetIdFlag(14, 0), 3);
  EXPECT_EQ(dc->GetMarkedIdFlag(15), 4);
  EXPECT_NE(dc->GetMedalConfigInfo(16), nullptr);
  EXPECT_STREQ(dc->GetClubAuthUrl(), "club");
  // The text only has to contain the stored "pattern", not equal it.
  EXPECT_TRUE(dc->IsMatchPattern("a pattern"));
  EXPECT_STREQ(dc->GetStoredTextA(), "a");
  EXPECT_STREQ(dc->GetStoredTextB(), "b");
  EXPECT_TRUE(dc->IsInTextListA("la"));
  EXPECT_TRUE(dc->IsInTextListB("lb"));
  EXPECT_STREQ(dc->GetStagePropertyText(), "stage text");
  EXPECT_TRUE(dc->IsSameStagePropertyTag("stage tag"));

  // The stores take new entities again; the teardown then destroys every
  // one of them (the sanitizer leg checks: once each, none leaked).
  FillEveryStore();
  // Company 1 has been added twice since Uninit, once above and once by the refill, yet counts
  // once: adding an existing id makes no second entry.
  EXPECT_EQ(dc->GetCompanyCount(), 1u);
  EXPECT_EQ(dc->GetAllFriendCount(true), 2u);
  EXPECT_EQ(dc->GetTgroupChannelCount(), 1u);
}

TEST_F(DataCenter, WholeStoreOperationsRunOnAnEmptyCenter) {
  dc->ResetAllUserStatus();
  dc->ResetAllHistoryGetFlag();
  dc->ClearAllData();
  dc->ClearAllData();
  // None of the calls on an empty center may leave a line in the trace.
  EXPECT_TRUE(trace.lines().empty());
}

}  // namespace
