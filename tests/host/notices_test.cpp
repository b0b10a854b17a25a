// System and common notices, verify requests and watched-by notices.
#include <gtest/gtest.h>

#include <string>

#include "tests/host/text_fields.h"
#include "tests/support/host_fixture.h"

namespace {

class Notices : public dctest::HostTest {};

TEST_F(Notices, CommonNoticeFields) {
  ICommonNotice* const notice = dc->AddCommonNotice(12);
  ASSERT_NE(notice, nullptr);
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
  notice->SetNoticeID(13);
  EXPECT_EQ(notice->GetNoticeID(), 13u);
  EXPECT_EQ(dc->GetCommonNotice(12), notice) << "the store keeps the id it created the notice with";
}

TEST_F(Notices, CommonNoticeStore) {
  ICommonNotice* const notice = dc->AddCommonNotice(5);
  EXPECT_EQ(dc->AddCommonNotice(5), notice);
  ICommonNotice* const other = dc->AddCommonNotice(6);
  EXPECT_NE(other, notice);
  EXPECT_EQ(dc->GetCommonNotice(5), notice);
  EXPECT_EQ(dc->GetCommonNotice(7), nullptr);
  EXPECT_FALSE(dc->RemoveCommonNotice(7));
  EXPECT_TRUE(dc->RemoveCommonNotice(5));
  EXPECT_FALSE(dc->RemoveCommonNotice(5));
  EXPECT_EQ(dc->GetCommonNotice(5), nullptr);
  EXPECT_EQ(dc->GetCommonNotice(6), other);
  dc->RemoveAllCommonNotice();
  EXPECT_EQ(dc->GetCommonNotice(6), nullptr);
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
  EXPECT_STREQ(notice->GetSysNoticeKey(), "group/42");
  notice->SetSysNoticeType(9);
  EXPECT_EQ(notice->GetNoticeType(), 9u);
  notice->SetSysNoticeFlag(0xFF);
  EXPECT_EQ(notice->GetSysNoticeFlag(), 0xFFu);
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
  EXPECT_EQ(dc->AddSystemNotice(nullptr), nullptr);
  EXPECT_EQ(dc->GetSystemNotice(nullptr), nullptr);
  EXPECT_FALSE(dc->RemoveSystemNotice(nullptr));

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

}  // namespace
