/*
 * Exercises the chain of topic lists, topics, units and program items through a fixture that
 * supplies `manager_`. Topics hold units and units hold items, and a test reaches each level
 * through an Add call on the level above. Item references are counted by the manager, so a test
 * adds items through a unit, removes or resets something higher up, and then asks the manager
 * whether the item is retired. The two topic lists get mostly the same calls, which brings out
 * where they differ. The last test builds a topic and a unit with no manager.
 */
#include "programs/program_topics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/unit/programs_fixture.h"

namespace {

using programs_test::ProgramTest;

class ProgramTopicsTest : public ProgramTest {
 protected:
  ITgroupProgramTopicList* topics() { return manager_.GetProgramTopicList(); }
  ITgroupMyselfTopicList* mine() { return manager_.GetMyselfTopicList(); }

  // Reads only the first `count` entries, so passing the number GetAllTopics returned keeps
  // pointers left by an earlier call out of the result.
  static std::vector<uint64_t> Ids(ITgroupProgramTopic* const* topics, uint32_t count) {
    std::vector<uint64_t> ids;
    for (uint32_t i = 0; i < count; ++i) ids.push_back(topics[i]->GetTopicID());
    return ids;
  }
};

TEST_F(ProgramTopicsTest, AddTopicFindsTheStoredTopic) {
  ITgroupProgramTopic* listed = topics()->AddTopic(3);
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->GetTopicID(), 3u);
  // A repeated id hands back the topic already held, which is why the count stays at 1.
  EXPECT_EQ(topics()->AddTopic(3), listed);
  EXPECT_EQ(topics()->GetTopic(3), listed);
  EXPECT_EQ(topics()->GetTopicCount(), 1u);
  EXPECT_EQ(topics()->GetTopic(4), nullptr);

  ITgroupProgramTopic* own = mine()->AddTopic(3);
  ASSERT_NE(own, nullptr);
  // The same id in both lists gives two separate objects.
  EXPECT_NE(own, listed);
  EXPECT_EQ(mine()->AddTopic(3), own);
  EXPECT_EQ(mine()->GetTopic(3), own);
  EXPECT_EQ(mine()->GetTopicCount(), 1u);
  EXPECT_EQ(mine()->GetTopic(4), nullptr);
}

TEST_F(ProgramTopicsTest, GetAllTopicsByIdOrByArrival) {
  // Arrival order 1, 5, 3 differs from id order 1, 3, 5, so a list using the wrong order fails.
  for (uint64_t id : {1u, 5u, 3u}) {
    topics()->AddTopic(id);
    mine()->AddTopic(id);
  }
  ITgroupProgramTopic* out[3] = {};
  // Reversal comes before the capacity cut: ids 1, 3, 5 reversed with room for 2 give 5, 3 and not
  // 3, 1.
  struct Case {
    bool own, reverse;
    uint32_t capacity;
    std::vector<uint64_t> ids;
  } const cases[] = {
      {false, false, 3, {1, 3, 5}}, {false, true, 3, {5, 3, 1}}, {false, true, 2, {5, 3}},
      {true, false, 3, {1, 5, 3}},  {true, true, 3, {3, 5, 1}},  {true, false, 1, {1}},
  };
  for (const Case& c : cases) {
    const uint32_t written = c.own ? mine()->GetAllTopics(out, c.capacity, c.reverse)
                                   : topics()->GetAllTopics(out, c.capacity, c.reverse);
    EXPECT_EQ(Ids(out, written), c.ids) << c.own << c.reverse << c.capacity;
  }
  // A null buffer yields 0 even though the capacity is 3 and topics are held.
  EXPECT_EQ(topics()->GetAllTopics(nullptr, 3, false), 0u);
  EXPECT_EQ(mine()->GetAllTopics(nullptr, 3, true), 0u);
}

TEST_F(ProgramTopicsTest, TextACutsAtTheLastQuestionMark) {
  // An earlier question mark stays in the text, so "a?b?c" keeps "a?b"; a leading one leaves an
  // empty string.
  struct Case {
    const char* in;
    const char* kept;
  } const cases[] = {
      {"http://cdn.example/course/lesson1.mp4?sign=ab12&t=99", "http://cdn.example/course/lesson1.mp4"},
      {"a?b?c", "a?b"},
      {"no query", "no query"},
      {"?only", ""},
      {"trailing?", "trailing"},
      {"", ""},
  };
  ITgroupProgramTopic* topic = topics()->AddTopic(1);
  for (const Case& c : cases) {
    // One topic serves all cases, so each call must fully replace the text before it; the last
    // case replaces "trailing" with an empty string.
    topic->SetTopicTextA(c.in);
    EXPECT_STREQ(topic->GetTopicTextA(), c.kept) << c.in;
  }
  topic->SetTopicTextA("kept");
  topic->SetTopicTextA(nullptr);
  EXPECT_STREQ(topic->GetTopicTextA(), "kept");
  topic->SetTopicTextB("b?c");  // only text A is cut
  EXPECT_STREQ(topic->GetTopicTextB(), "b?c");
}

TEST_F(ProgramTopicsTest, UnitsAreKeptByIdAndListedByFirstArrival) {
  ITgroupProgramTopic* topic = topics()->AddTopic(1);
  // The higher id goes in first, so listing by id would put `four` at out[0] and fail.
  ITgroupProgramUnit* nine = topic->AddUnit(9);
  ITgroupProgramUnit* four = topic->AddUnit(4);
  ASSERT_NE(nine, nullptr);
  ASSERT_NE(four, nullptr);
  // Adding 9 again returns the same unit and leaves its place in the listing unchanged.
  EXPECT_EQ(topic->AddUnit(9), nine);
  EXPECT_EQ(nine->GetUnitID(), 9u);
  EXPECT_EQ(topic->GetUnitCount(), 2u);
  EXPECT_EQ(topic->GetUnit(4), four);
  EXPECT_EQ(topic->GetUnit(5), nullptr);

  ITgroupProgramUnit* out[3] = {};
  EXPECT_EQ(topic->GetAllUnits(out, 3), 2u);
  EXPECT_EQ(out[0], nine);
  EXPECT_EQ(out[1], four);
  // The return value is the number written, 1 here, not the 2 units held.
  EXPECT_EQ(topic->GetAllUnits(out, 1), 1u);
  EXPECT_EQ(topic->GetAllUnits(nullptr, 3), 0u);

  // Clearing must also drop the arrival order, or the listing after unit 4 is added again would
  // not count exactly 1.
  topic->ClearUnits();
  EXPECT_EQ(topic->GetUnitCount(), 0u);
  EXPECT_EQ(topic->GetAllUnits(out, 3), 0u);
  EXPECT_NE(topic->AddUnit(4), nullptr);
  EXPECT_EQ(topic->GetAllUnits(out, 3), 1u);
}

TEST_F(ProgramTopicsTest, UnitGivesBackOneReferencePerHeldId) {
  ITgroupProgramUnit* unit = topics()->AddTopic(1)->AddUnit(1);
  // Repeats are kept: 2, 2, 7 makes three entries, and item 2 carries two references.
  for (uint64_t id : {2u, 2u, 7u}) ASSERT_NE(unit->AddProgramItem(id), nullptr);
  EXPECT_EQ(unit->GetProgramItemCount(), 3u);
  EXPECT_EQ(manager_.GetReferenceCount(2), 2);

  // One removal takes out both entries of item 2 and gives back both references, so the count
  // falls from 3 to 1.
  unit->RemoveProgramItem(2);
  EXPECT_EQ(unit->GetProgramItemCount(), 1u);
  EXPECT_TRUE(manager_.IsRetired(2));
  ITgroupProgramItem* out[2] = {};
  EXPECT_EQ(unit->GetAllProgramItems(out, 2), 1u);
  EXPECT_EQ(out[0], manager_.GetProgramItem(7));
  EXPECT_EQ(unit->GetAllProgramItems(nullptr, 2), 0u);

  unit->SetUnitValue(5);
  unit->SetUnitText("unit");
  unit->SetUnitText(nullptr);
  EXPECT_STREQ(unit->GetUnitText(), "unit");
  // Reset also returns the reference on item 7, the one entry left.
  unit->Reset();
  EXPECT_TRUE(manager_.IsRetired(7));
  EXPECT_EQ(unit->GetProgramItemCount(), 0u);
  EXPECT_EQ(unit->GetUnitID(), 0u);
  EXPECT_EQ(unit->GetUnitValue(), 0u);
  EXPECT_STREQ(unit->GetUnitText(), "");
}

TEST_F(ProgramTopicsTest, TopicResetRestoresDefaultsAndKeepsSomeValues) {
  ITgroupProgramTopic* topic = topics()->AddTopic(8);
  topic->SetTopicValueA(1);
  // The value 9 differs from the default 2, so the later check tells restoring the default from
  // leaving the value alone or zeroing it.
  topic->SetTopicValueB(9);
  topic->SetTopicValueC(3);
  topic->SetTopicValueD(4);
  topic->SetTopicValueE(5);
  topic->SetTopicValueF(6);
  topic->SetTopicLongValueA(70);
  topic->SetTopicLongValueB(80);
  for (auto set : {&ITgroupProgramTopic::SetTopicFlagA, &ITgroupProgramTopic::SetTopicFlagB,
                   &ITgroupProgramTopic::SetTopicFlagC, &ITgroupProgramTopic::SetTopicFlagD,
                   &ITgroupProgramTopic::SetTopicFlagE}) {
    (topic->*set)(1);
  }
  topic->SetTopicTextC("c");
  topic->SetTopicTextG("g");
  topic->AddUnit(1)->AddProgramItem(3);

  topic->Reset();
  EXPECT_EQ(topic->GetTopicID(), 0u);
  EXPECT_EQ(topic->GetTopicValueA(), 0u);
  EXPECT_EQ(topic->GetTopicValueB(), 2u);
  EXPECT_EQ(topic->GetTopicValueC(), 0u);
  EXPECT_EQ(topic->GetTopicValueE(), 0u);
  EXPECT_EQ(topic->GetTopicFlagA() + topic->GetTopicFlagB() + topic->GetTopicFlagC() + topic->GetTopicFlagD() +
                topic->GetTopicFlagE(),
            0);
  EXPECT_STREQ(topic->GetTopicTextC(), "");
  EXPECT_STREQ(topic->GetTopicTextG(), "");
  EXPECT_EQ(topic->GetUnitCount(), 0u);
  EXPECT_TRUE(manager_.IsRetired(3));
  // These survive a reset.
  EXPECT_EQ(topic->GetTopicValueD(), 4u);
  EXPECT_EQ(topic->GetTopicValueF(), 6u);
  EXPECT_EQ(topic->GetTopicLongValueA(), 70u);
  EXPECT_EQ(topic->GetTopicLongValueB(), 80u);
}

TEST_F(ProgramTopicsTest, RemovingATopicGivesBackItsUnitsReferences) {
  ITgroupProgramTopic* topic = topics()->AddTopic(2);
  topic->AddUnit(1)->AddProgramItem(10);
  topic->AddUnit(2)->AddProgramItem(11);
  // Item 11 now has two holders, unit 2 and the total list, while item 10 has only unit 1.
  // Removing the topic therefore retires 10 but leaves 11 with one reference.
  manager_.GetTotalProgramItemList()->AddProgramItem(11);

  topics()->RemoveTopic(2);
  EXPECT_EQ(topics()->GetTopic(2), nullptr);
  EXPECT_EQ(topics()->GetTopicCount(), 0u);
  EXPECT_TRUE(manager_.IsRetired(10));
  EXPECT_EQ(manager_.GetReferenceCount(11), 1);  // the total list still holds it
  topics()->RemoveTopic(2);  // absent: nothing
}

TEST_F(ProgramTopicsTest, ListResetsGiveBackEverything) {
  topics()->SetTopicListValueA(1);
  topics()->SetTopicListValueB(2);
  topics()->SetTopicListValueC(3);
  topics()->AddTopic(1)->AddUnit(1)->AddProgramItem(10);
  mine()->SetMyselfTopicValue(4);
  mine()->AddTopic(1)->AddUnit(1)->AddProgramItem(11);

  // Only value A returns to 0; B and C outlast the reset.
  topics()->Reset();
  EXPECT_EQ(topics()->GetTopicCount(), 0u);
  EXPECT_EQ(topics()->GetTopicListValueA(), 0u);
  EXPECT_EQ(topics()->GetTopicListValueB(), 2u);
  EXPECT_EQ(topics()->GetTopicListValueC(), 3u);
  EXPECT_TRUE(manager_.IsRetired(10));

  mine()->Reset();
  EXPECT_EQ(mine()->GetTopicCount(), 0u);
  EXPECT_EQ(mine()->GetMyselfTopicValue(), 4u);
  EXPECT_TRUE(manager_.IsRetired(11));
}

TEST(ProgramTopicsOrphanTest, WithoutManagerNoUnitAndNoItem) {
  qz::CTgroupProgramTopic topic(nullptr);
  EXPECT_EQ(topic.AddUnit(1), nullptr);
  EXPECT_EQ(topic.GetUnitCount(), 0u);
  // Built directly, because a topic without a manager returns no unit to test.
  qz::CTgroupProgramUnit unit(nullptr);
  EXPECT_EQ(unit.AddProgramItem(1), nullptr);
  EXPECT_EQ(unit.GetProgramItemCount(), 0u);
  ITgroupProgramItem* out[1] = {};
  EXPECT_EQ(unit.GetAllProgramItems(out, 1), 0u);
}

}  // namespace
