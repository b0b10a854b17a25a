// Companies, colleagues, departments and watching users through IDataCenter.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/host_fixture.h"

namespace {

// Checks the stores of companies, colleagues, departments and watching users that the data center
// keeps by id. For the object stores, adding finds or creates, so a repeated id returns the same
// object, and the list calls fill the caller's array up to the size given. The stores differ in
// their order, in whether a null argument is logged, and in what ClearAllData does: colleagues and
// watching users go, while department names and the current company id stay.
class Colleagues : public dctest::HostTest {
 protected:
  std::vector<uint32_t> CompanyIds() {
    ICompany* companies[8] = {};
    const uint32_t count = dc->GetAllCompany(companies, 8);
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < count; ++i) ids.push_back(companies[i]->GetCompanyID());
    return ids;
  }
};

using Ids = std::vector<uint32_t>;

// The flag decides where a new company goes: true puts it last, false puts it first. Adding 1
// (true), 2 (false) and 3 (true) gives 1, then 2 1, then 2 1 3. Adding 1 again returns the same
// object and does not move it, even with false.
TEST_F(Colleagues, CompaniesKeepTheOrderTheyWereAddedIn) {
  ICompany* one = dc->AddCompany(1, true);
  dc->AddCompany(2, false);
  dc->AddCompany(3, true);
  EXPECT_EQ(CompanyIds(), (Ids{2, 1, 3}));
  EXPECT_EQ(dc->AddCompany(1, false), one);
  EXPECT_EQ(CompanyIds(), (Ids{2, 1, 3}));
  EXPECT_EQ(dc->GetCompanyCount(), 3u);
  EXPECT_EQ(dc->GetCompany(1), one);
  EXPECT_EQ(dc->GetCompany(4), nullptr);

  ICompany* first[1] = {};
  EXPECT_EQ(dc->GetAllCompany(first, 1), 1u);
  EXPECT_EQ(first[0]->GetCompanyID(), 2u);
  EXPECT_EQ(dc->GetAllCompany(nullptr, 8), 0u);

  EXPECT_TRUE(dc->RemoveCompany(1));
  EXPECT_FALSE(dc->RemoveCompany(1));
  EXPECT_EQ(CompanyIds(), (Ids{2, 3}));
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(Colleagues, CurrentCompanyIsAnIdThatMayNameNoCompanyYet) {
  EXPECT_EQ(dc->GetCurrentCompany(), nullptr);
  EXPECT_FALSE(dc->SetCurrentCompany(99));
  EXPECT_EQ(dc->GetCurrentCompany(), nullptr);
  ICompany* company = dc->AddCompany(99, true);
  EXPECT_EQ(dc->GetCurrentCompany(), company);
  EXPECT_TRUE(dc->SetCurrentCompany(99));

  dc->RemoveAllCompany();
  EXPECT_EQ(dc->GetCompanyCount(), 0u);
  EXPECT_EQ(dc->GetCurrentCompany(), nullptr);
  // The id survives the list being emptied, and ClearAllData too.
  dc->ClearAllData();
  EXPECT_EQ(dc->GetCurrentCompany(), nullptr);
  company = dc->AddCompany(99, false);
  EXPECT_EQ(dc->GetCurrentCompany(), company);
}

TEST_F(Colleagues, ColleaguesAreFoundOrCreatedAndListedInIdOrder) {
  IQZUser* seven = dc->AddQZUser(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(dc->AddQZUser(7), seven);
  dc->AddQZUser(3);
  dc->AddQZUser(12);
  EXPECT_EQ(dc->GetQZUserCount(), 3u);
  EXPECT_EQ(dc->GetQZUser(7), seven);
  EXPECT_EQ(dc->GetQZUser(8), nullptr);

  IQZUser* users[2] = {};
  // Added as 7, 3, 12 but listed by id, so two slots receive 3 and 7, and leaving out 12 is not
  // logged. A null array is logged, unlike in GetAllCompany.
  ASSERT_EQ(dc->GetAllQZUser(users, 2), 2u);
  EXPECT_EQ(users[0]->GetUserID(), 3u);
  EXPECT_EQ(users[1], seven);
  EXPECT_TRUE(trace.lines().empty());
  EXPECT_EQ(dc->GetAllQZUser(nullptr, 2), 0u);
  EXPECT_TRUE(trace.Has("qz::CDataCenterImpl::GetAllQZUser the output qz user array is null when get all qz user"));

  dc->ClearAllData();
  EXPECT_EQ(dc->GetQZUserCount(), 0u);
  EXPECT_EQ(dc->GetQZUser(7), nullptr);
}

TEST_F(Colleagues, DepartmentNamesAreReplacedAndSurviveClearAllData) {
  EXPECT_EQ(dc->GetQZDepartmentName(4), nullptr);
  dc->AddQZDepartment(4, "Physics");
  dc->AddQZDepartment(4, "Chemistry");
  EXPECT_STREQ(dc->GetQZDepartmentName(4), "Chemistry");
  EXPECT_TRUE(trace.lines().empty());
  // A null name only logs: 4 keeps its old name, and 5 below gets no entry at all. An empty name
  // is stored like any other, so 6 gives an empty text and not null.
  dc->AddQZDepartment(4, nullptr);
  EXPECT_STREQ(dc->GetQZDepartmentName(4), "Chemistry");
  EXPECT_TRUE(trace.Has("qz::CDataCenterImpl::AddQZDepartment qz department[4] name ptr is null"));
  dc->AddQZDepartment(5, nullptr);
  EXPECT_EQ(dc->GetQZDepartmentName(5), nullptr);
  dc->AddQZDepartment(6, "");
  ASSERT_NE(dc->GetQZDepartmentName(6), nullptr);
  EXPECT_STREQ(dc->GetQZDepartmentName(6), "");

  dc->ClearAllData();
  EXPECT_STREQ(dc->GetQZDepartmentName(4), "Chemistry");
}

TEST_F(Colleagues, WatchingUsersAreFoundCreatedAndListed) {
  IWatchingUser* five = dc->AddWatchingUser(5);
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(dc->AddWatchingUser(5), five);
  dc->AddWatchingUser(2);
  EXPECT_TRUE(dc->IsWatchingUser(5));
  EXPECT_FALSE(dc->IsWatchingUser(6));
  EXPECT_EQ(dc->GetWatchingUserCount(), 2u);
  IWatchingUser* users[4] = {};
  ASSERT_EQ(dc->GetAllWatchingUser(users, 4), 2u);
  EXPECT_EQ(users[0]->GetUserID(), 2u);
  EXPECT_EQ(users[1], five);
  EXPECT_EQ(dc->GetAllWatchingUser(users, 1), 1u);
  EXPECT_EQ(dc->GetAllWatchingUser(nullptr, 4), 0u);
  EXPECT_TRUE(trace.lines().empty());
}

// The entry goes at once; the record the host may still hold stays readable
// until ClearAllData (the sanitizer leg checks it is neither used after free
// nor leaked).
TEST_F(Colleagues, RemovedWatchingUserLivesOnUntilClearAllData) {
  IWatchingUser* removed = dc->AddWatchingUser(5);
  removed->SetUserNickname("watcher");
  dc->RemoveWatchingUser(5);
  // Removing an id a second time, or one that was not added, does nothing.
  dc->RemoveWatchingUser(5);
  dc->RemoveWatchingUser(6);
  EXPECT_FALSE(dc->IsWatchingUser(5));
  EXPECT_EQ(dc->GetWatchingUser(5), nullptr);
  EXPECT_EQ(dc->GetWatchingUserCount(), 0u);
  EXPECT_STREQ(removed->GetUserNickname(), "watcher");

  // Two records removed under one id both live on.
  IWatchingUser* again = dc->AddWatchingUser(5);
  ASSERT_NE(again, nullptr);
  // The blank nickname shows a new object: adding the id again does not bring the removed record
  // back.
  EXPECT_STREQ(again->GetUserNickname(), "");
  again->SetUserNickname("again");
  dc->RemoveWatchingUser(5);
  EXPECT_STREQ(removed->GetUserNickname(), "watcher");
  EXPECT_STREQ(again->GetUserNickname(), "again");
  dc->AddWatchingUser(7);
  // Ends the life of both removed records, so neither removed nor again may be read past this
  // point.
  dc->ClearAllData();
  EXPECT_EQ(dc->GetWatchingUserCount(), 0u);
  // Left in the store for the teardown to destroy.
  dc->AddWatchingUser(8);
  dc->RemoveWatchingUser(8);
}

}  // namespace
