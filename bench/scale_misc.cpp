// The channel registry, the course programme, the session tables and the
// education tasks, each filled to n and asked about one entry per call.
//
// Channels are large records (every classroom list is embedded), so the
// registry runs to 10^5 channels; everything else to 10^6.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "DataCenter.h"
#include "bench/scale.h"
#include "bench/new_data_center.h"

namespace {

using bench::NewDataCenter;

void ChannelSizes(benchmark::internal::Benchmark* b) {
  for (int64_t n : {1000, 10000, 100000}) b->Arg(n);
  b->Unit(benchmark::kNanosecond);
}

constexpr uint32_t kMyselfId = 42;

// n channels for tgroups 1..n with the signed-in user set; only the last
// one is in an activity and lectured by the signed-in user, the worst place
// for a walk.
IDataCenter* Channels(uint64_t n) {
  static std::map<uint64_t, IDataCenter*> cache;
  IDataCenter*& dc = cache[n];
  if (dc == nullptr) {
    dc = NewDataCenter();
    dc->GetMyselfUser()->SetUserID(kMyselfId);
    for (uint32_t id = 1; id <= n; ++id) dc->AddTgroupChannel(id);
    ITgroupChannel* last = dc->GetTgroupChannel(static_cast<uint32_t>(n));
    last->SetActivity(1);
    last->GetLecturer()->SetUserID(kMyselfId);
  }
  return dc;
}

void Misc_IsExistActivityTgroupChannel(benchmark::State& state) {
  IDataCenter* dc = Channels(static_cast<uint64_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(dc->IsExistActivityTgroupChannel());
}
BENCHMARK(Misc_IsExistActivityTgroupChannel)->Apply(ChannelSizes);

void Misc_IsExistLiveTgroupChannel(benchmark::State& state) {
  IDataCenter* dc = Channels(static_cast<uint64_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(dc->IsExistLiveTgroupChannel());
}
BENCHMARK(Misc_IsExistLiveTgroupChannel)->Apply(ChannelSizes);

void Misc_IsExistMyselfLectureTgroupChannel(benchmark::State& state) {
  IDataCenter* dc = Channels(static_cast<uint64_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(dc->IsExistMyselfLectureTgroupChannel());
}
BENCHMARK(Misc_IsExistMyselfLectureTgroupChannel)->Apply(ChannelSizes);

void Misc_IsExistWatchingActivityTgroupChannel(benchmark::State& state) {
  IDataCenter* dc = Channels(static_cast<uint64_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(dc->IsExistWatchingActivityTgroupChannel());
}
BENCHMARK(Misc_IsExistWatchingActivityTgroupChannel)->Apply(ChannelSizes);

void Misc_GetFirstActivityTgroupChannel(benchmark::State& state) {
  IDataCenter* dc = Channels(static_cast<uint64_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetFirstActivityTgroupChannel());
}
BENCHMARK(Misc_GetFirstActivityTgroupChannel)->Apply(ChannelSizes);

// The setter that the registry's index rides on: a random channel in and
// out of an activity.
void Misc_ChannelSetActivity(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  IDataCenter* dc = Channels(n);
  std::vector<ITgroupChannel*> channels;
  for (uint32_t id = 1; id < n; ++id) channels.push_back(dc->GetTgroupChannel(id));
  scale::Draw draw(channels.size());
  for (auto _ : state) {
    ITgroupChannel* channel = channels[draw.Next()];
    channel->SetActivity(1);
    channel->SetActivity(0);
  }
}
BENCHMARK(Misc_ChannelSetActivity)->Apply(ChannelSizes);

// One channel whose programme holds n items in the recent list, the total
// list, one unit and n own topics. Items 1..n; every item is under way
// (status 10) but the last, which starts at 1000.
struct Programme {
  IDataCenter* dc;
  ITgroupProgramManager* manager;
};

Programme Programmes(uint64_t n) {
  static std::map<uint64_t, Programme> cache;
  Programme& p = cache[n];
  if (p.dc == nullptr) {
    p.dc = NewDataCenter();
    p.manager = p.dc->AddTgroupChannel(1)->GetProgramManager();
    ITgroupRecentProgramItemList* recent = p.manager->GetRecentProgramItemList();
    ITgroupTotalProgramItemList* total = p.manager->GetTotalProgramItemList();
    ITgroupProgramUnit* unit = p.manager->GetProgramTopicList()->AddTopic(1)->AddUnit(1);
    ITgroupMyselfTopicList* own = p.manager->GetMyselfTopicList();
    for (uint64_t id = 1; id <= n; ++id) {
      ITgroupProgramItem* item = recent->AddProgramItem(id);
      item->SetStartTime(1000);
      item->SetEndTime(5000);
      item->SetProgramItemStatus(id == n ? 0 : 10);
      total->AddProgramItem(id);
      unit->AddProgramItem(id);
      own->AddTopic(id);
    }
  }
  return p;
}

void Misc_GetNextItemWithin10(benchmark::State& state) {
  ITgroupRecentProgramItemList* recent = Programmes(static_cast<uint64_t>(state.range(0))).manager->GetRecentProgramItemList();
  for (auto _ : state) benchmark::DoNotOptimize(recent->GetNextItemWithin10(900, false));
}
DC_SCALE(Misc_GetNextItemWithin10);

void Misc_IsNextItemWithin10(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  ITgroupRecentProgramItemList* recent = Programmes(n).manager->GetRecentProgramItemList();
  for (auto _ : state) benchmark::DoNotOptimize(recent->IsNextItemWithin10(900, n));
}
DC_SCALE(Misc_IsNextItemWithin10);

// A random item's status flipped, which moves it in and out of the search.
void Misc_ProgramItemSetStatus(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  ITgroupProgramManager* manager = Programmes(n).manager;
  scale::Draw draw(n - 1);
  for (auto _ : state) {
    ITgroupProgramItem* item = manager->GetProgramItem(draw.Next() + 1);
    item->SetProgramItemStatus(0);
    item->SetProgramItemStatus(10);
  }
}
DC_SCALE(Misc_ProgramItemSetStatus);

// Remove a random id and add it back (at the end), per call.
void Misc_TotalListRemoveProgramItem(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  ITgroupTotalProgramItemList* total = Programmes(n).manager->GetTotalProgramItemList();
  scale::Draw draw(n);
  for (auto _ : state) {
    const uint64_t id = draw.Next() + 1;
    total->RemoveProgramItem(id);
    total->AddProgramItem(id);
  }
}
DC_SCALE(Misc_TotalListRemoveProgramItem);

void Misc_UnitRemoveProgramItem(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  ITgroupProgramUnit* unit = Programmes(n).manager->GetProgramTopicList()->GetTopic(1)->GetUnit(1);
  scale::Draw draw(n);
  for (auto _ : state) {
    const uint64_t id = draw.Next() + 1;
    unit->RemoveProgramItem(id);
    unit->AddProgramItem(id);
  }
}
DC_SCALE(Misc_UnitRemoveProgramItem);

void Misc_MyselfTopicGetTopic(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  ITgroupMyselfTopicList* own = Programmes(n).manager->GetMyselfTopicList();
  scale::Draw draw(n);
  for (auto _ : state) benchmark::DoNotOptimize(own->GetTopic(draw.Next() + 1));
}
DC_SCALE(Misc_MyselfTopicGetTopic);

// AddTopic of a stored id is its look-up; a topic renumbered by the host
// is found under its new id.
void Misc_MyselfTopicAddTopic(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  ITgroupMyselfTopicList* own = Programmes(n).manager->GetMyselfTopicList();
  scale::Draw draw(n);
  for (auto _ : state) {
    ITgroupProgramTopic* topic = own->AddTopic(draw.Next() + 1);
    const uint64_t id = topic->GetTopicID();
    topic->SetTopicID(id + (uint64_t{1} << 40));
    topic->SetTopicID(id);
  }
}
DC_SCALE(Misc_MyselfTopicAddTopic);

// n patterns of the address-like kind, a third with a wildcard; the text
// asked about matches none of them.
IDataCenter* Patterns(uint64_t n) {
  static std::map<uint64_t, IDataCenter*> cache;
  IDataCenter*& dc = cache[n];
  if (dc == nullptr) {
    dc = NewDataCenter();
    char pattern[64];
    for (uint64_t i = 0; i < n; ++i) {
      if (i % 3 == 0) {
        std::snprintf(pattern, sizeof pattern, "host%llu.example$1$/path%llu", static_cast<unsigned long long>(i),
                      static_cast<unsigned long long>(i % 97));
      } else {
        std::snprintf(pattern, sizeof pattern, "www.site%llu.example", static_cast<unsigned long long>(i));
      }
      dc->AddMatchPattern(pattern);
    }
    for (uint64_t i = 0; i < n; ++i) {
      std::snprintf(pattern, sizeof pattern, "text%llu", static_cast<unsigned long long>(i));
      dc->AddTextListA(pattern);
    }
    dc->IsMatchPattern("warm up");
  }
  return dc;
}

void Misc_IsMatchPattern(benchmark::State& state) {
  IDataCenter* dc = Patterns(static_cast<uint64_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(dc->IsMatchPattern("https://www.other-site.example/some/path?q=1"));
}
DC_SCALE(Misc_IsMatchPattern);

// A variable whose name no pattern holds: what is left is the scan for the
// patterns to rewrite, which reads every pattern.
void Misc_SetMatchPatternVariable(benchmark::State& state) {
  IDataCenter* dc = Patterns(static_cast<uint64_t>(state.range(0)));
  for (auto _ : state) dc->SetMatchPatternVariable("{absent}", "value");
}
DC_SCALE(Misc_SetMatchPatternVariable);

void Misc_IsInTextListA(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  IDataCenter* dc = Patterns(n);
  scale::Draw draw(2 * n);
  char text[32];
  for (auto _ : state) {
    std::snprintf(text, sizeof text, "text%llu", static_cast<unsigned long long>(draw.Next()));
    benchmark::DoNotOptimize(dc->IsInTextListA(text));
  }
}
DC_SCALE(Misc_IsInTextListA);

void Misc_GetEducationTaskCountByState(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  static std::map<uint64_t, IDataCenter*> cache;
  IDataCenter*& dc = cache[n];
  if (dc == nullptr) {
    dc = NewDataCenter();
    for (uint32_t id = 1; id <= n; ++id) dc->AddEducationTask(id)->SetTaskState(static_cast<uint8_t>(id % 4));
  }
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetEducationTaskCountByState(2));
}
DC_SCALE(Misc_GetEducationTaskCountByState);

}  // namespace
