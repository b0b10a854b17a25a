// The course programme: a programme manager of its own, driven through
// its holders' interface and compared after every operation with a model
// that follows the documented reference counting, retirement and purge
// literally; and the programme of the channels, through the host's lists.
#include <algorithm>
#include <map>
#include <vector>

#include "frame/clock.h"
#include "fuzz/driver/driver.h"
#include "fuzz/driver/programme_model.h"
#include "fuzz/driver/state.h"
#include "programs/program_manager.h"

namespace dcfuzz {
namespace {

// The module clock the manager reads, moved on by the input. It only ever
// goes forward (a step back would read as a wrap of the 32-bit counter).
uint32_t g_tick = 0;
uint32_t FakeTick() { return g_tick; }

void Advance(Input& in) {
  static const uint32_t kSteps[] = {0, 1, 999, 4999, 5000, 5001, 59999, 60000, 60001, 120000};
  const uint8_t b = in.U8();
  g_tick += b < 240 ? kSteps[b % 10] : in.U32();
}

uint64_t ItemId(Input& in) { return in.U8() < 240 ? in.U8() % 6 : in.U64(); }

qz::CTgroupProgramManager& Manager(Driver& d) { return *d.state->programme; }
ProgramModel& Model(Driver& d) { return *d.state->programme_model; }

void Compare(Driver& d) {
  qz::CTgroupProgramManager& manager = Manager(d);
  ProgramModel& model = Model(d);
  DCF_CHECK(manager.GetLiveItemCount() == model.live.size());
  DCF_CHECK(manager.GetRetiredItemCount() == model.retired.size());
  for (const auto& entry : model.live) {
    DCF_CHECK(manager.GetReferenceCount(entry.first) == entry.second.count);
    DCF_CHECK(!manager.IsRetired(entry.first));
  }
  for (const auto& entry : model.retired) DCF_CHECK(manager.IsRetired(entry.first));
}

ITgroupProgramItem* ModelGet(ProgramModel& model, uint64_t id) {
  model.Purge(qz::GetTick64());
  auto it = model.live.find(id);
  return it == model.live.end() ? nullptr : it->second.item;
}

// A channel's programme uses these item ids, so that every reference can
// be counted.
constexpr uint64_t kChannelItems = 6;

// Holder units of a topic list's topics.
template <typename List>
uint32_t HeldByTopics(List* list) {
  uint32_t held = 0;
  std::vector<ITgroupProgramTopic*> topics(list->GetTopicCount() + 1);
  const uint32_t n = list->GetAllTopics(topics.data(), static_cast<uint32_t>(topics.size()), false);
  for (uint32_t t = 0; t < n; ++t) {
    std::vector<ITgroupProgramUnit*> units(topics[t]->GetUnitCount() + 1);
    const uint32_t m = topics[t]->GetAllUnits(units.data(), static_cast<uint32_t>(units.size()));
    for (uint32_t u = 0; u < m; ++u) held += units[u]->GetProgramItemCount();
  }
  return held;
}

// Every id a holder keeps is one reference the manager counts, and no
// reference is counted that no holder keeps.
void CompareHolders(ITgroupProgramManager* manager) {
  const uint32_t held = manager->GetRecentProgramItemList()->GetProgramItemCount() +
                        manager->GetTotalProgramItemList()->GetProgramItemCount() +
                        HeldByTopics(manager->GetProgramTopicList()) + HeldByTopics(manager->GetMyselfTopicList());
  auto* counted = static_cast<qz::CTgroupProgramManager*>(manager);
  int64_t references = 0;
  for (uint64_t id = 0; id < kChannelItems; ++id) references += std::max<int64_t>(counted->GetReferenceCount(id), 0);
  DCF_CHECK(references == held);
}

template <typename List>
std::vector<ITgroupProgramItem*> AllItems(List* list) {
  std::vector<ITgroupProgramItem*> items(list->GetProgramItemCount() + 1);
  items.resize(list->GetAllProgramItems(items.data(), static_cast<uint32_t>(items.size())));
  return items;
}

// The next-item search as documented, walked over the list's own items in
// order: the list answers it from a tree its items keep current.
uint64_t WalkNextItem(const std::vector<ITgroupProgramItem*>& items, uint32_t now, uint32_t minutes, uint64_t fallback) {
  const uint32_t bound = now + 60u * minutes;
  for (ITgroupProgramItem* item : items) {
    const uint64_t start = item->GetStartTime();
    if (item->GetProgramItemStatus() != 0 || start == 0 || item->GetEndTime() == 0) continue;
    if (start <= UINT32_MAX && static_cast<uint32_t>(start) < bound) return item->GetProgramItemID();
  }
  return fallback;
}

void CompareNextItem(ITgroupRecentProgramItemList* recent, uint32_t now, uint64_t probe) {
  const std::vector<ITgroupProgramItem*> items = AllItems(recent);
  DCF_CHECK(recent->GetNextItemWithin5(now, false) == WalkNextItem(items, now, 5, recent->GetNextItemWithin5(now, true)));
  DCF_CHECK(recent->GetNextItemWithin10(now, false) == WalkNextItem(items, now, 10, recent->GetNextItemWithin10(now, true)));
  DCF_CHECK(recent->IsNextItemWithin10(now, probe) == (WalkNextItem(items, now, 10, 0) == probe));
}

// Removing an id takes exactly its occurrences out, the rest in order.
template <typename List>
void RemoveAndCompare(List* list, uint64_t id) {
  std::vector<ITgroupProgramItem*> expected = AllItems(list);
  expected.erase(std::remove_if(expected.begin(), expected.end(),
                                [&](ITgroupProgramItem* item) { return item->GetProgramItemID() == id; }),
                 expected.end());
  list->RemoveProgramItem(id);
  DCF_CHECK(AllItems(list) == expected);
  DCF_CHECK(list->GetProgramItemCount() == expected.size());
}

// The own topic list's look-up against the first topic in list order
// whose id is that now.
void CompareOwnTopics(ITgroupMyselfTopicList* own) {
  std::vector<ITgroupProgramTopic*> topics(own->GetTopicCount() + 1);
  topics.resize(own->GetAllTopics(topics.data(), static_cast<uint32_t>(topics.size()), false));
  std::vector<uint64_t> ids = {0, 1, 2, 3, 4};
  for (ITgroupProgramTopic* topic : topics) ids.push_back(topic->GetTopicID());
  for (uint64_t id : ids) {
    ITgroupProgramTopic* expected = nullptr;
    for (ITgroupProgramTopic* topic : topics)
      if (topic->GetTopicID() == id) {
        expected = topic;
        break;
      }
    DCF_CHECK(own->GetTopic(id) == expected);
  }
}

const Op kOps[] = {
    [](Driver& d) { Advance(d.in); },
    [](Driver& d) {
      const uint64_t id = ItemId(d.in);
      ITgroupProgramItemMgr& manager = Manager(d);
      ProgramModel& model = Model(d);
      ITgroupProgramItem* item = manager.AddProgramItem(id);
      DCF_CHECK(item != nullptr);
      auto live = model.live.find(id);
      if (live != model.live.end()) {
        DCF_CHECK(item == live->second.item);
        ++live->second.count;
      } else {
        auto retired = model.retired.find(id);
        if (retired != model.retired.end()) {
          // Brought back with its fields as they were.
          DCF_CHECK(item == retired->second.item);
          model.retired.erase(retired);
        }
        model.live[id] = ProgramModel::Live{item, 1};
        DCF_CHECK(item->GetProgramItemID() == id);
      }
      if (d.in.Bool()) item->SetProgramItemTextA(d.in.Text());
      Compare(d);
    },
    [](Driver& d) {
      const uint64_t id = ItemId(d.in);
      ProgramModel& model = Model(d);
      Manager(d).ReleaseProgramItem(id);
      auto live = model.live.find(id);
      if (live != model.live.end()) {
        if (live->second.count > 0) --live->second.count;
        if (live->second.count == 0) {
          ITgroupProgramItem* item = live->second.item;
          DCF_CHECK(!item->IsProgramItemValid());
          // Retired under the holders' id, which is the item's own unless
          // the host renumbered it; the manager files it there rather than
          // under the new number, where it could meet another item.
          model.retired[id] = ProgramModel::Retired{qz::GetTick64(), item};
          model.live.erase(live);
        }
      }
      Compare(d);
    },
    [](Driver& d) {
      const uint64_t id = ItemId(d.in);
      ITgroupProgramItem* got = Manager(d).GetProgramItem(id);
      DCF_CHECK(got == ModelGet(Model(d), id));
      Compare(d);
    },
    [](Driver& d) {
      std::vector<uint64_t> ids(d.in.U8() % 6);
      for (uint64_t& id : ids) id = ItemId(d.in);
      OutArray<ITgroupProgramItem*> out(d.in);
      const uint32_t got = Manager(d).GetProgramItems(ids, out.data(), out.capacity());
      out.Verify(got);
      std::vector<ITgroupProgramItem*> expected;
      if (!out.null() && !ids.empty()) {
        for (uint64_t id : ids) {
          if (expected.size() >= out.capacity()) break;
          if (ITgroupProgramItem* item = ModelGet(Model(d), id)) expected.push_back(item);
        }
      }
      DCF_CHECK(got == expected.size());
      for (uint32_t i = 0; i < got && i < expected.size(); ++i) DCF_CHECK(out[i] == expected[i]);
      Compare(d);
    },
    [](Driver& d) {
      // A host may renumber an item; the manager files it by the new id
      // when it retires.
      ProgramModel& model = Model(d);
      if (model.live.empty() || d.in.U8() % 4 != 0) return;
      auto it = std::next(model.live.begin(), d.in.U8() % model.live.size());
      it->second.item->SetProgramItemID(ItemId(d.in));
    },
    [](Driver& d) {
      if (d.in.U8() % 4 != 0) return;
      Manager(d).Reset();
      Model(d).live.clear();
      Model(d).retired.clear();
      Compare(d);
    },
    // The channels' programmes, through the host's lists, topics and units.
    [](Driver& d) {
      ITgroupChannel* channel = d.state->channels.Pick(d.in.U8());
      if (channel == nullptr) return;
      ITgroupProgramManager* manager = channel->GetProgramManager();
      DCF_CHECK(manager != nullptr);
      const uint64_t id = d.in.U8() % kChannelItems;
      switch (d.in.U8() % 10) {
        case 0: (void)manager->GetRecentProgramItemList()->AddProgramItem(id); break;
        case 1: (void)manager->GetTotalProgramItemList()->AddProgramItem(id); break;
        case 2: RemoveAndCompare(manager->GetTotalProgramItemList(), id); break;
        case 3: {
          OutArray<ITgroupProgramItem*> out(d.in);
          if (d.in.Bool()) {
            out.Verify(manager->GetRecentProgramItemList()->GetAllProgramItems(out.data(), out.capacity()));
          } else {
            // A page is the head of the whole list, however many removed
            // slots the list still steps over.
            ITgroupTotalProgramItemList* total = manager->GetTotalProgramItemList();
            const uint32_t written = total->GetAllProgramItems(out.data(), out.capacity());
            out.Verify(written);
            if (out.data() != nullptr) {
              const std::vector<ITgroupProgramItem*> all = AllItems(total);
              DCF_CHECK(written == std::min<size_t>(all.size(), out.capacity()));
              for (uint32_t i = 0; i < written; ++i) DCF_CHECK(out.data()[i] == all[i]);
            }
          }
          break;
        }
        case 4: {
          const uint32_t now = d.in.U32();
          (void)manager->GetRecentProgramItemList()->GetNextItemWithin5(now, d.in.Bool());
          if (d.in.Bool()) manager->GetRecentProgramItemList()->SetNextItemWithin5(d.in.U8() % kChannelItems);
          if (d.in.Bool()) manager->GetRecentProgramItemList()->SetNextItemWithin10(d.in.U8() % kChannelItems);
          CompareNextItem(manager->GetRecentProgramItemList(), now, id);
          manager->GetRecentProgramItemList()->SetRecentCount(d.in.U8() % 4);
          break;
        }
        case 5:
          if (ITgroupProgramItem* item = manager->GetProgramItem(id)) {
            item->SetProgramItemTextB(d.in.Text());
            // What the next-item search reads, set through the item: a
            // start near a small clock, or anything; end set or not; the
            // status not yet under way or under way.
            item->SetStartTime(d.in.Bool() ? d.in.U8() * 10u : d.in.U64());
            if (d.in.Bool()) item->SetEndTime(d.in.U8() % 3 == 0 ? 0 : d.in.U32());
            if (d.in.Bool()) item->SetProgramItemStatus(d.in.U8() % 3 == 0 ? 10 : 0);
            CompareNextItem(manager->GetRecentProgramItemList(), d.in.U8() * 10u, id);
            (void)item->IsInWindowMinutes(d.in.U32(), d.in.U32());
            (void)item->GetSecondsToStart(d.in.U32());
          }
          break;
        case 6: {
          // Topics of either list.
          const uint64_t topic_id = d.in.U8() % 4;
          const bool own = d.in.Bool();
          switch (d.in.U8() % 4) {
            case 0:
              if (own) (void)manager->GetMyselfTopicList()->AddTopic(topic_id); else (void)manager->GetProgramTopicList()->AddTopic(topic_id);
              break;
            case 1: manager->GetProgramTopicList()->RemoveTopic(topic_id); break;
            case 2:
              if (own) manager->GetMyselfTopicList()->Reset(); else manager->GetProgramTopicList()->Reset();
              break;
            default: {
              OutArray<ITgroupProgramTopic*> out(d.in);
              const bool reverse = d.in.Bool();
              out.Verify(own ? manager->GetMyselfTopicList()->GetAllTopics(out.data(), out.capacity(), reverse)
                             : manager->GetProgramTopicList()->GetAllTopics(out.data(), out.capacity(), reverse));
              break;
            }
          }
          break;
        }
        case 7: {
          // Units of a topic, and their items.
          ITgroupProgramTopic* topic = d.in.Bool() ? manager->GetMyselfTopicList()->GetTopic(d.in.U8() % 4)
                                                   : manager->GetProgramTopic(d.in.U8() % 4);
          if (topic == nullptr) break;
          const uint64_t unit_id = d.in.U8() % 4;
          switch (d.in.U8() % 5) {
            case 0: (void)topic->AddUnit(unit_id); break;
            case 1:
              if (ITgroupProgramUnit* unit = topic->GetUnit(unit_id)) (void)unit->AddProgramItem(id);
              break;
            case 2:
              if (ITgroupProgramUnit* unit = topic->GetUnit(unit_id)) RemoveAndCompare(unit, id);
              break;
            case 3: topic->ClearUnits(); break;
            case 4:
              if (d.in.Bool()) {
                topic->SetTopicID(d.in.U8() % 5);
                break;
              }
              topic->Reset();
              break;
          }
          break;
        }
        case 8: manager->GetRecentProgramItemList()->Reset(); break;
        default: manager->Reset(); break;
      }
      CompareHolders(manager);
      CompareOwnTopics(manager->GetMyselfTopicList());
    },
};

}  // namespace

void UseFakeProgrammeClock() { qz::SetTickSource(FakeTick); }

Family ProgramOps() { return Family{"programme", std::vector<Op>(std::begin(kOps), std::end(kOps))}; }

}  // namespace dcfuzz
