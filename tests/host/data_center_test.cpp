// The data center as a whole: construction defaults and whole-store operations.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/host_fixture.h"

namespace {

class DataCenter : public dctest::HostTest {};

TEST_F(DataCenter, InitAndUninitReturnZero) {
  EXPECT_EQ(dc->Init(0), 0u);
  EXPECT_EQ(dc->Init(0xFFFFFFFFu), 0u);
  EXPECT_EQ(dc->Uninit(), 0u);
  EXPECT_EQ(dc->Uninit(), 0u);
}

TEST_F(DataCenter, DefaultUrlTemplatesUseTheConfiguredServiceHosts) {
  const std::string transfer = dc->GetTransferTokenUrl();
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
  EXPECT_EQ(club.substr(0, club.find("/api")), access.substr(0, access.find("/api")));
}

TEST_F(DataCenter, UrlTemplatesIgnoreNullAndSurviveClearAllData) {
  using Setter = void (STDMETHODCALLTYPE IDataCenter::*)(const char*);
  using Getter = const char* (STDMETHODCALLTYPE IDataCenter::*)();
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
    EXPECT_STREQ((dc->*url.get)(), "");
  }
}

TEST_F(DataCenter, ServerTimeRunsOnFromWhatTheHostSet) {
  dc->SetServerTime(1700000000u);
  const uint32_t now = dc->GetServerTime();
  EXPECT_GE(now, 1700000000u);
  EXPECT_LE(now, 1700000001u);
  const int zone = dc->GetTimeZone();
  EXPECT_GE(zone, -12);
  EXPECT_LE(zone, 12);
}

TEST_F(DataCenter, WholeStoreOperationsRunOnAnEmptyCenter) {
  dc->ResetAllUserStatus();
  dc->ResetAllHistoryGetFlag();
  dc->ClearAllData();
  dc->ClearAllData();
  EXPECT_TRUE(trace.lines().empty());
}

}  // namespace
