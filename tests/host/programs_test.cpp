// The course programme as a host reaches it: through a channel's
// GetProgramManager, cleared by the channel's programme reset bit.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/host/channel_support.h"

namespace {

constexpr uint32_t kResetProgramme = 0x01000000u;

class Programme : public dctest::ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    programme = channel->GetProgramManager();
    ASSERT_NE(programme, nullptr);
  }

  // Two lessons in the recent and total lists, and a topic whose unit holds
  // the second lesson.
  void Fill() {
    ITgroupProgramItem* first = programme->GetRecentProgramItemList()->AddProgramItem(101);
    ASSERT_NE(first, nullptr);
    first->SetProgramItemTextA("Fractions");
    first->SetStartTime(1000);
    first->SetEndTime(4600);
    ITgroupProgramItem* second = programme->GetTotalProgramItemList()->AddProgramItem(102);
    ASSERT_NE(second, nullptr);
    second->SetProgramItemTextA("Decimals");
    programme->GetTotalProgramItemList()->AddProgramItem(101);
    ITgroupProgramTopic* topic = programme->GetProgramTopicList()->AddTopic(7);
    ASSERT_NE(topic, nullptr);
    topic->SetTopicTextA("https://cdn.example/arith.pdf?token=x");
    ITgroupProgramUnit* unit = topic->AddUnit(70);
    ASSERT_NE(unit, nullptr);
    ASSERT_EQ(unit->AddProgramItem(102), second);
    programme->GetMyselfTopicList()->AddTopic(8)->AddUnit(80)->AddProgramItem(101);
  }

  ITgroupProgramManager* programme = nullptr;
};

TEST_F(Programme, ChannelHandsOutOneManagerWithItsLists) {
  EXPECT_EQ(channel->GetProgramManager(), programme);
  EXPECT_NE(programme->GetRecentProgramItemList(), nullptr);
  EXPECT_NE(programme->GetTotalProgramItemList(), nullptr);
  EXPECT_NE(programme->GetProgramTopicList(), nullptr);
  EXPECT_NE(programme->GetMyselfTopicList(), nullptr);
  EXPECT_EQ(programme->GetRecentProgramItemList()->GetRecentCount(), 0u);
  // Every channel has its own programme.
  ITgroupChannel* other = dc->AddTgroupChannel(2);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other->GetProgramManager(), programme);
}

TEST_F(Programme, ItemsAreSharedByEveryHolder) {
  Fill();
  ITgroupProgramItem* first = programme->GetProgramItem(101);
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->GetProgramItemTextA(), "Fractions");
  EXPECT_EQ(first->GetProgramItemID(), 101u);
  EXPECT_EQ(programme->GetRecentProgramItemList()->GetNextItemWithin10(500, false), 101u);

  ITgroupProgramItem* items[4] = {};
  ASSERT_EQ(programme->GetTotalProgramItemList()->GetAllProgramItems(items, 4), 2u);
  EXPECT_EQ(items[1], first);
  ITgroupProgramTopic* topic = programme->GetProgramTopic(7);
  ASSERT_NE(topic, nullptr);
  EXPECT_STREQ(topic->GetTopicTextA(), "https://cdn.example/arith.pdf");
  ASSERT_EQ(topic->GetUnit(70)->GetAllProgramItems(items, 4), 1u);
  EXPECT_STREQ(items[0]->GetProgramItemTextA(), "Decimals");

  // The last holder of 102 lets go: the lesson is retired and no longer
  // found, but adding it back before a look-up brings the same one back.
  ITgroupProgramItem* second = items[0];
  programme->GetTotalProgramItemList()->RemoveProgramItem(102);
  topic->GetUnit(70)->RemoveProgramItem(102);
  ITgroupProgramItem* back = programme->GetTotalProgramItemList()->AddProgramItem(102);
  EXPECT_EQ(back, second);
  EXPECT_STREQ(back->GetProgramItemTextA(), "Decimals");
  EXPECT_FALSE(back->IsProgramItemValid());
  programme->GetTotalProgramItemList()->RemoveProgramItem(102);
  EXPECT_EQ(programme->GetProgramItem(102), nullptr);
}

TEST_F(Programme, OnlyTheProgrammeBitClearsTheProgramme) {
  Fill();
  channel->Reset(~kResetProgramme);
  EXPECT_NE(programme->GetProgramItem(101), nullptr);
  EXPECT_EQ(programme->GetTotalProgramItemList()->GetProgramItemCount(), 2u);
  EXPECT_EQ(programme->GetProgramTopicList()->GetTopicCount(), 1u);

  channel->Reset(kResetProgramme);
  EXPECT_EQ(channel->GetProgramManager(), programme);
  EXPECT_EQ(programme->GetProgramItem(101), nullptr);
  EXPECT_EQ(programme->GetProgramItem(102), nullptr);
  EXPECT_EQ(programme->GetRecentProgramItemList()->GetProgramItemCount(), 0u);
  EXPECT_EQ(programme->GetRecentProgramItemList()->GetRecentCount(), 10u);
  EXPECT_EQ(programme->GetTotalProgramItemList()->GetProgramItemCount(), 0u);
  EXPECT_EQ(programme->GetProgramTopicList()->GetTopicCount(), 0u);
  EXPECT_EQ(programme->GetMyselfTopicList()->GetTopicCount(), 0u);
  EXPECT_EQ(programme->GetProgramTopic(7), nullptr);

  // Filled again after the reset, it works as before.
  Fill();
  EXPECT_NE(programme->GetProgramItem(102), nullptr);
}

// A full programme goes with its channel, by removal or by the data
// center's teardown (the sanitizer leg checks that nothing leaks).
TEST_F(Programme, GoesWithItsChannel) {
  Fill();
  ITgroupChannel* other = dc->AddTgroupChannel(2);
  ASSERT_NE(other, nullptr);
  other->GetProgramManager()->GetTotalProgramItemList()->AddProgramItem(5);
  dc->RemoveTgroupChannel(1);
  EXPECT_EQ(dc->GetTgroupChannel(1), nullptr);
  dc->ClearAllData();
  EXPECT_EQ(dc->GetTgroupChannel(2), nullptr);
}

}  // namespace
