// A channel's programme saved and restored into a fresh manager: every
// answer a host reads comes back, the references come out of the refill and
// go back exactly once, retired items are left behind, and forged snapshots
// are refused without a crash or a leak.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "datacenter/state_codec.h"
#include "support/state_bytes.h"
#include "tests/unit/programs_fixture.h"

namespace {

using programs_test::ProgramTest;
using qz::CTgroupProgramManager;
using qz::state::CStateCodec;

std::string SaveBytes(CTgroupProgramManager& manager) {
  std::string bytes;
  qz::state::ByteSink sink(dctest::AppendBytes, &bytes);
  qz::state::BinaryOut out(sink);
  CStateCodec::SaveProgramme(out, manager);
  EXPECT_EQ(sink.Flush(), S_OK);
  return bytes;
}

std::string Dump(CTgroupProgramManager& manager) {
  std::string json;
  qz::state::ByteSink sink(dctest::AppendBytes, &json);
  qz::state::JsonOut out(sink);
  out.Begin();
  CStateCodec::SaveProgramme(out, manager);
  out.End();
  EXPECT_EQ(sink.Flush(), S_OK);
  return json;
}

// The whole of `bytes` read into `manager`, as a channel's walk would.
HRESULT Load(const std::string& bytes, CTgroupProgramManager& manager) {
  qz::state::ByteSource in(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  CStateCodec::LoadProgramme(in, manager);
  if (in.ok() && in.left() != 0) in.Malformed();
  return in.result();
}

// Every described field set to a value of its own, told apart by `salt`;
// 64-bit values use their high half, texts carry question marks.
template <class R, class Obj>
void FillFields(Obj& record, uint64_t salt) {
  uint64_t field = 0;
  R::VisitFields([&](const char*, auto get, auto set) {
    using T = decltype((record.*get)());
    ++field;
    if constexpr (std::is_same<T, const char*>::value) {
      const std::string text = "text?" + std::to_string(salt) + "?" + std::to_string(field);
      (record.*set)(text.c_str());
    } else if constexpr (std::is_same<T, bool>::value) {
      (record.*set)((salt + field) % 2 == 0);
    } else if constexpr (std::is_same<T, double>::value) {
      (record.*set)(static_cast<double>(salt) + static_cast<double>(field) / 8);
    } else {
      (record.*set)(static_cast<T>((salt << 40) + salt * 100 + field));
    }
  });
}

// Holders of each item key once Build has run (5 and 8 retired):
//   recent list   1, 2, 2, 3
//   total list    1, 6          (5 added twice and removed, 8 added and removed)
//   topic 30      unit 9: 1, 4, 4    unit 4: 7
//   topic 10      no units
//   own topics    1 (unit 2: 6), 5 (its id set to 1), 3 (reset: id 0), 3
void Build(CTgroupProgramManager& manager) {
  ITgroupRecentProgramItemList* recent = manager.GetRecentProgramItemList();
  for (uint64_t id : {1u, 2u, 2u, 3u}) recent->AddProgramItem(id);
  recent->SetRecentFlag(4);
  recent->SetRecentCount(7);
  recent->SetNextItemWithin5(uint64_t{1} << 50);
  recent->SetNextItemWithin10(9);
  ITgroupTotalProgramItemList* total = manager.GetTotalProgramItemList();
  for (uint64_t id : {5u, 1u, 5u, 8u, 6u}) total->AddProgramItem(id);
  total->RemoveProgramItem(5);
  total->RemoveProgramItem(8);
  FillFields<qz::CTgroupTotalProgramItemList>(*total, 3);

  ITgroupProgramTopicList* topics = manager.GetProgramTopicList();
  FillFields<qz::CTgroupProgramTopicList>(*topics, 4);
  ITgroupProgramTopic* thirty = topics->AddTopic(30);
  FillFields<qz::CTgroupProgramTopic>(*thirty, 5);
  thirty->SetTopicTextA("http://host/a?b?c");  // keeps "http://host/a?b"
  ITgroupProgramUnit* nine = thirty->AddUnit(9);
  FillFields<qz::CTgroupProgramUnit>(*nine, 6);
  for (uint64_t id : {1u, 4u, 4u}) nine->AddProgramItem(id);
  ITgroupProgramUnit* four = thirty->AddUnit(4);
  four->AddProgramItem(7);
  four->SetUnitID(77);
  topics->AddTopic(10)->SetTopicID(99);

  ITgroupMyselfTopicList* own = manager.GetMyselfTopicList();
  own->SetMyselfTopicValue(12);
  own->AddTopic(1)->AddUnit(2)->AddProgramItem(6);
  ITgroupProgramTopic* five = own->AddTopic(5);
  FillFields<qz::CTgroupProgramTopic>(*five, 7);
  five->SetTopicID(1);  // two own topics of id 1 now
  own->AddTopic(3)->Reset();
  own->AddTopic(3)->SetTopicTextA("?");

  for (uint64_t id = 1; id <= 8; ++id) {
    ITgroupProgramItem* item = id == 8 ? nullptr : manager.GetProgramItem(id);
    if (item != nullptr) FillFields<qz::CTgroupProgramItem>(*item, 10 + id);
  }
  // What the next-item search reads: item 1 under way, 2 starting at 1200
  // and ending at 5000, 3 starting at 1100 with no end.
  ITgroupProgramItem* one = manager.GetProgramItem(1);
  one->SetProgramItemStatus(10);
  ITgroupProgramItem* two = manager.GetProgramItem(2);
  two->SetProgramItemStatus(0);
  two->SetStartTime(1200);
  two->SetEndTime(5000);
  ITgroupProgramItem* three = manager.GetProgramItem(3);
  three->SetProgramItemStatus(0);
  three->SetStartTime(1100);
  three->SetEndTime(0);
}

class StateProgramsTest : public ProgramTest {
 protected:
  // Both managers answer every read alike.
  static void ExpectSameAnswers(CTgroupProgramManager& a, CTgroupProgramManager& b) {
    const std::vector<uint64_t> ids = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 42, 99, 111};
    for (uint64_t id : ids) {
      SCOPED_TRACE(id);
      // A retired item (0) is not restored (-1): no answer tells them apart.
      EXPECT_EQ(std::max<int64_t>(a.GetReferenceCount(id), 0), std::max<int64_t>(b.GetReferenceCount(id), 0));
      ITgroupProgramItem* x = a.GetProgramItem(id);
      ITgroupProgramItem* y = b.GetProgramItem(id);
      ASSERT_EQ(x == nullptr, y == nullptr);
      if (x != nullptr) {
        EXPECT_TRUE((qz::FieldsEqual<qz::CTgroupProgramItem, ITgroupProgramItem>(*x, *y)));
      }
    }
    ExpectSameItems(a.GetRecentProgramItemList(), b.GetRecentProgramItemList());
    ExpectSameItems(a.GetTotalProgramItemList(), b.GetTotalProgramItemList());

    ITgroupRecentProgramItemList* ra = a.GetRecentProgramItemList();
    ITgroupRecentProgramItemList* rb = b.GetRecentProgramItemList();
    EXPECT_EQ(ra->GetRecentFlag(), rb->GetRecentFlag());
    EXPECT_EQ(ra->GetRecentCount(), rb->GetRecentCount());
    for (uint32_t now : {0u, 900u, 1000u, 1200u, 6000u}) {
      SCOPED_TRACE(now);
      for (bool stored : {false, true}) {
        EXPECT_EQ(ra->GetNextItemWithin5(now, stored), rb->GetNextItemWithin5(now, stored));
        EXPECT_EQ(ra->GetNextItemWithin10(now, stored), rb->GetNextItemWithin10(now, stored));
      }
      EXPECT_EQ(ra->IsNextItemWithin10(now, 0), rb->IsNextItemWithin10(now, 0));
    }
    EXPECT_TRUE((qz::FieldsEqual<qz::CTgroupTotalProgramItemList, ITgroupTotalProgramItemList>(
        *a.GetTotalProgramItemList(), *b.GetTotalProgramItemList())));

    ITgroupProgramTopicList* ta = a.GetProgramTopicList();
    ITgroupProgramTopicList* tb = b.GetProgramTopicList();
    EXPECT_TRUE((qz::FieldsEqual<qz::CTgroupProgramTopicList, ITgroupProgramTopicList>(*ta, *tb)));
    for (uint64_t id : ids) {
      SCOPED_TRACE(id);
      ASSERT_EQ(ta->GetTopic(id) == nullptr, tb->GetTopic(id) == nullptr);
      EXPECT_EQ(a.GetProgramTopic(id) == nullptr, b.GetProgramTopic(id) == nullptr);
    }
    for (bool reverse : {false, true}) ExpectSameTopics(ta, tb, reverse);

    ITgroupMyselfTopicList* oa = a.GetMyselfTopicList();
    ITgroupMyselfTopicList* ob = b.GetMyselfTopicList();
    EXPECT_EQ(oa->GetMyselfTopicValue(), ob->GetMyselfTopicValue());
    for (uint64_t id : ids) {
      SCOPED_TRACE(id);
      ITgroupProgramTopic* x = oa->GetTopic(id);
      ITgroupProgramTopic* y = ob->GetTopic(id);
      ASSERT_EQ(x == nullptr, y == nullptr);
      // The first of the topics sharing an id, in both.
      if (x != nullptr) {
        EXPECT_EQ(TopicPosition(oa, x), TopicPosition(ob, y));
      }
    }
    for (bool reverse : {false, true}) ExpectSameTopics(oa, ob, reverse);
  }

  template <class List>
  static void ExpectSameItems(List* a, List* b) {
    ASSERT_EQ(a->GetProgramItemCount(), b->GetProgramItemCount());
    std::vector<ITgroupProgramItem*> x(a->GetProgramItemCount() + 1), y(x.size());
    ASSERT_EQ(a->GetAllProgramItems(x.data(), static_cast<uint32_t>(x.size())),
              b->GetAllProgramItems(y.data(), static_cast<uint32_t>(y.size())));
    for (uint32_t i = 0; i < a->GetProgramItemCount(); ++i) {
      EXPECT_TRUE((qz::FieldsEqual<qz::CTgroupProgramItem, ITgroupProgramItem>(*x[i], *y[i]))) << "entry " << i;
    }
  }

  template <class List>
  static void ExpectSameTopics(List* a, List* b, bool reverse) {
    ASSERT_EQ(a->GetTopicCount(), b->GetTopicCount());
    std::vector<ITgroupProgramTopic*> x(a->GetTopicCount()), y(x.size());
    ASSERT_EQ(a->GetAllTopics(x.data(), static_cast<uint32_t>(x.size()), reverse),
              b->GetAllTopics(y.data(), static_cast<uint32_t>(y.size()), reverse));
    for (size_t i = 0; i < x.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE((qz::FieldsEqual<qz::CTgroupProgramTopic, ITgroupProgramTopic>(*x[i], *y[i])));
      EXPECT_STREQ(x[i]->GetTopicTextA(), y[i]->GetTopicTextA());
      ASSERT_EQ(x[i]->GetUnitCount(), y[i]->GetUnitCount());
      std::vector<ITgroupProgramUnit*> ux(x[i]->GetUnitCount()), uy(ux.size());
      x[i]->GetAllUnits(ux.data(), static_cast<uint32_t>(ux.size()));
      y[i]->GetAllUnits(uy.data(), static_cast<uint32_t>(uy.size()));
      for (size_t u = 0; u < ux.size(); ++u) {
        EXPECT_TRUE((qz::FieldsEqual<qz::CTgroupProgramUnit, ITgroupProgramUnit>(*ux[u], *uy[u])));
        ExpectSameItems(ux[u], uy[u]);
      }
      for (uint64_t key : {2u, 4u, 9u, 77u}) EXPECT_EQ(x[i]->GetUnit(key) == nullptr, y[i]->GetUnit(key) == nullptr);
    }
  }

  static size_t TopicPosition(ITgroupMyselfTopicList* list, ITgroupProgramTopic* topic) {
    std::vector<ITgroupProgramTopic*> all(list->GetTopicCount());
    list->GetAllTopics(all.data(), static_cast<uint32_t>(all.size()), false);
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i] == topic) return i;
    }
    return all.size();
  }
};

TEST_F(StateProgramsTest, RestoredProgrammeAnswersAsTheSavedOne) {
  Build(manager_);
  const std::string bytes = SaveBytes(manager_);
  CTgroupProgramManager restored;
  ASSERT_EQ(Load(bytes, restored), S_OK);

  EXPECT_EQ(Dump(restored), Dump(manager_));
  EXPECT_EQ(SaveBytes(restored), bytes);
  ExpectSameAnswers(manager_, restored);

  // The parts that a slip would lose without the dumps telling.
  EXPECT_STREQ(restored.GetProgramTopic(30)->GetTopicTextA(), "http://host/a?b");
  EXPECT_EQ(restored.GetProgramTopic(10)->GetTopicID(), 99u);
  EXPECT_EQ(restored.GetProgramTopic(30)->GetUnit(4)->GetUnitID(), 77u);
  EXPECT_EQ(restored.GetRecentProgramItemList()->GetNextItemWithin5(1000, false), 2u);
  EXPECT_EQ(restored.GetRecentProgramItemList()->GetNextItemWithin5(900, false), uint64_t{1} << 50);
  EXPECT_EQ(restored.GetMyselfTopicList()->GetTopic(1)->GetUnitCount(), 1u);
  EXPECT_EQ(restored.GetReferenceCount(1), 3);
  EXPECT_EQ(restored.GetReferenceCount(4), 2);

  // The indexes behind the answers follow later changes in both: the recent
  // list's search, and the own topics found by what their ids are now.
  for (CTgroupProgramManager* m : {&manager_, &restored}) {
    m->GetProgramItem(2)->SetProgramItemStatus(11);
    m->GetProgramItem(3)->SetEndTime(4000);
    ITgroupProgramTopic* all[4];
    ASSERT_EQ(m->GetMyselfTopicList()->GetAllTopics(all, 4, false), 4u);
    all[0]->SetTopicID(42);
    all[3]->SetTopicID(0);
  }
  EXPECT_EQ(restored.GetRecentProgramItemList()->GetNextItemWithin5(1000, false), 3u);
  ExpectSameAnswers(manager_, restored);
  EXPECT_EQ(Dump(restored), Dump(manager_));
}

TEST_F(StateProgramsTest, EmptyProgrammeAndNeverResetRecentList) {
  // The recent count reads 0 until the list is reset or set, a value its
  // setter cannot store.
  const std::string bytes = SaveBytes(manager_);
  CTgroupProgramManager restored;
  ASSERT_EQ(Load(bytes, restored), S_OK);
  EXPECT_EQ(restored.GetRecentProgramItemList()->GetRecentCount(), 0u);
  EXPECT_EQ(Dump(restored), Dump(manager_));
  manager_.GetRecentProgramItemList()->Reset();
  CTgroupProgramManager reset;
  ASSERT_EQ(Load(SaveBytes(manager_), reset), S_OK);
  EXPECT_EQ(reset.GetRecentProgramItemList()->GetRecentCount(), 10u);
}

// The counts come from the refill: an item held by two lists and a unit
// lives until the last of them lets go, then retires, then is deleted.
TEST_F(StateProgramsTest, RestoredReferencesGoBackExactlyOnce) {
  Build(manager_);
  const std::string bytes = SaveBytes(manager_);
  const int64_t before = ItemsAlive();
  {
    CTgroupProgramManager restored;
    ASSERT_EQ(Load(bytes, restored), S_OK);
    EXPECT_EQ(ItemsAlive(), before + 6);  // 5 and 8 were retired
    restored.GetRecentProgramItemList()->Reset();
    EXPECT_EQ(restored.GetReferenceCount(1), 2);
    EXPECT_TRUE(restored.IsRetired(2));
    restored.GetTotalProgramItemList()->RemoveProgramItem(1);
    EXPECT_EQ(restored.GetReferenceCount(1), 1);
    ITgroupProgramUnit* nine = restored.GetProgramTopic(30)->GetUnit(9);
    nine->RemoveProgramItem(4);
    EXPECT_TRUE(restored.IsRetired(4));
    nine->RemoveProgramItem(1);
    EXPECT_TRUE(restored.IsRetired(1));
    SetTick(kStart + CTgroupProgramManager::kRetireGraceMs + CTgroupProgramManager::kPurgeIntervalMs);
    EXPECT_EQ(restored.GetProgramItem(1), nullptr);
    EXPECT_EQ(restored.GetRetiredItemCount(), 0u);
    EXPECT_EQ(ItemsAlive(), before + 2);  // 1, 2, 3 and 4 deleted, 6 and 7 held
  }
  EXPECT_EQ(ItemsAlive(), before);
}

// A retired item is left out: the restored manager has none, and a re-add
// makes a new item where the saved manager revives the old fields.
TEST_F(StateProgramsTest, RetiredItemsAreNotRestored) {
  Build(manager_);
  ITgroupTotalProgramItemList* total = manager_.GetTotalProgramItemList();
  total->AddProgramItem(8)->SetProgramItemTextA("before");
  total->RemoveProgramItem(8);
  ASSERT_TRUE(manager_.IsRetired(8));
  CTgroupProgramManager restored;
  ASSERT_EQ(Load(SaveBytes(manager_), restored), S_OK);
  EXPECT_EQ(restored.GetRetiredItemCount(), 0u);
  EXPECT_EQ(restored.GetReferenceCount(8), -1);
  EXPECT_EQ(Dump(restored), Dump(manager_));

  EXPECT_STREQ(total->AddProgramItem(8)->GetProgramItemTextA(), "before");
  ITgroupProgramItem* fresh = restored.GetTotalProgramItemList()->AddProgramItem(8);
  ASSERT_NE(fresh, nullptr);
  EXPECT_STREQ(fresh->GetProgramItemTextA(), "");
  EXPECT_EQ(fresh->GetProgramItemID(), 8u);
  EXPECT_EQ(restored.GetReferenceCount(8), 1);
}

// Snapshots that no programme could have written.
class ForgedProgrammeTest : public StateProgramsTest {
 protected:
  // One item held once by the recent list and twice by units, its own id
  // moved away from its key; two topics, two units. The keys are patterns
  // that occur nowhere else in the bytes.
  static constexpr uint64_t kItem = 0x1111111111111111u;
  static constexpr uint64_t kOther = 0x1111111111111112u;
  static constexpr uint64_t kTopic1 = 0x2222222222222221u, kTopic2 = 0x2222222222222222u;
  static constexpr uint64_t kUnit1 = 0x3333333333333331u, kUnit2 = 0x3333333333333332u;

  void SetUp() override {
    StateProgramsTest::SetUp();
    manager_.GetRecentProgramItemList()->AddProgramItem(kItem)->SetProgramItemID(5);
    ITgroupProgramTopicList* topics = manager_.GetProgramTopicList();
    topics->AddTopic(kTopic1);
    ITgroupProgramTopic* topic = topics->AddTopic(kTopic2);
    topic->AddUnit(kUnit1)->AddProgramItem(kItem);
    topic->AddUnit(kUnit2)->AddProgramItem(kItem);
    bytes_ = SaveBytes(manager_);
  }

  static std::string U64(uint64_t value) { return std::string(reinterpret_cast<const char*>(&value), 8); }
  static std::string U32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

  // The bytes with `with` written at `at`.
  std::string At(size_t at, const std::string& with) const { return std::string(bytes_).replace(at, with.size(), with); }
  // The bytes with `with` written `offset` bytes from the first (or the
  // last) occurrence of `what`.
  std::string Patched(const std::string& what, bool last, int offset, const std::string& with) const {
    const size_t found = last ? bytes_.rfind(what) : bytes_.find(what);
    EXPECT_NE(found, std::string::npos);
    return At(static_cast<size_t>(static_cast<int64_t>(found) + offset), with);
  }

  std::string bytes_;
};

TEST_F(ForgedProgrammeTest, RefusedWithoutLeaking) {
  const int64_t before = ItemsAlive();
  {
    CTgroupProgramManager sound;
    ASSERT_EQ(Load(bytes_, sound), S_OK);  // the unpatched bytes are fine
    EXPECT_EQ(sound.GetReferenceCount(kItem), 3);
    // The patches below hit what they mean to: the count written over
    // with itself is still sound.
    CTgroupProgramManager same;
    EXPECT_EQ(Load(Patched(U64(kItem), true, 8, U32(3)), same), S_OK);
  }
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string item = U64(kItem);
  // The items come last: the last occurrence of the key is the item's own.
  const Case cases[] = {
      {"a count above the holders'", Patched(item, true, 8, U32(4))},
      {"a count below the holders'", Patched(item, true, 8, U32(2))},
      {"a held id without its item", Patched(item, false, 0, U64(kOther))},
      {"an item no holder holds", Patched(item, true, 0, U64(kOther))},
      {"a topic key repeated", Patched(U64(kTopic2), false, 0, U64(kTopic1))},
      {"topic keys out of order", Patched(U64(kTopic1), false, 0, U64(kTopic2 + 1))},
      {"a unit listed twice", Patched(U64(kUnit2), false, 0, U64(kUnit1))},
      {"a held-id count past the end", Patched(item, false, -4, U32(0xFFFFFFFFu))},
      // Just after the recent flag.
      {"a recent count its setter cannot store", At(1, U32(1))},
      {"bytes left over", bytes_ + std::string(1, '\0')},
  };
  for (const Case& c : cases) {
    CTgroupProgramManager forged;
    EXPECT_EQ(Load(c.bytes, forged), DC_E_STATE_MALFORMED) << c.what;
  }
  for (size_t size = 0; size < bytes_.size(); ++size) {
    CTgroupProgramManager cut;
    EXPECT_EQ(Load(bytes_.substr(0, size), cut), DC_E_STATE_MALFORMED) << size << " bytes";
  }
  EXPECT_EQ(ItemsAlive(), before);
}

}  // namespace
