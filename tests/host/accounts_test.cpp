// Official accounts with their messages, and the stage-property registry.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/host/text_fields.h"
#include "tests/support/host_fixture.h"

namespace {

class StageProperties : public dctest::HostTest {
 protected:
  std::vector<uint32_t> ListedIds(uint32_t capacity) {
    std::vector<IStagePropertyInfo*> infos(capacity + 1, nullptr);
    const uint32_t count = dc->GetAllStagePropertyInfo(infos.data(), capacity);
    EXPECT_EQ(infos[capacity], nullptr) << "wrote past the capacity";
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < count; ++i) ids.push_back(infos[i]->GetStagePropertyID());
    return ids;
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

TEST_F(StageProperties, LookupCreatesWithoutListing) {
  IStagePropertyInfo* const info = dc->GetStagePropertyInfo(5);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(dc->GetStagePropertyInfo(5), info);
  EXPECT_EQ(dc->GetStagePropertyIdCount(), 0u);
  EXPECT_EQ(ListedIds(4), std::vector<uint32_t>{});
  EXPECT_EQ(dc->AddStagePropertyId(5), info);
  EXPECT_EQ(ListedIds(4), std::vector<uint32_t>{5});
}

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
  EXPECT_EQ(dc->GetAllStagePropertyInfo(nullptr, 8), 0u);
}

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
  IStagePropertyInfo* const fresh = dc->GetStagePropertyInfo(5);
  ASSERT_NE(fresh, nullptr);
  EXPECT_STREQ(fresh->GetStagePropertyTextA(), "") << "a new record, not the old one";
  EXPECT_STREQ(dc->GetStagePropertyText(), "catalogue v3");
  EXPECT_TRUE(dc->IsSameStagePropertyTag("tag-1"));
}

TEST_F(StageProperties, TextAndTag) {
  EXPECT_STREQ(dc->GetStagePropertyText(), "");
  dc->SetStagePropertyText("t");
  dc->SetStagePropertyText(nullptr);
  EXPECT_STREQ(dc->GetStagePropertyText(), "t");

  EXPECT_FALSE(dc->IsSameStagePropertyTag("")) << "an empty tag matches nothing";
  dc->SetStagePropertyTag("v12");
  EXPECT_TRUE(dc->IsSameStagePropertyTag("v12"));
  EXPECT_FALSE(dc->IsSameStagePropertyTag("v1"));
  EXPECT_FALSE(dc->IsSameStagePropertyTag("v123"));
  EXPECT_FALSE(dc->IsSameStagePropertyTag("V12"));
  EXPECT_FALSE(dc->IsSameStagePropertyTag(nullptr));
  dc->SetStagePropertyTag(nullptr);
  EXPECT_FALSE(dc->IsSameStagePropertyTag("v12")) << "null empties the tag";
  EXPECT_FALSE(dc->IsSameStagePropertyTag(""));
}

}  // namespace
