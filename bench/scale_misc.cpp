// The channel registry, the course programme, the session tables and the
// education tasks, each filled to n and asked about one entry per call.
//
// Channels are large records (every classroom list is embedded), so the
// registry runs to 10^5 channels; everything else to 10^6.
#include <malloc.h>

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

// A removal, a read of the first page (as a programme view redraws after
// each edit) and the id added back, per call: every read comes right after
// a removal.
constexpr uint32_t kProgramPage = 50;

template <typename List>
void RemoveReadAdd(benchmark::State& state, List* list) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  ITgroupProgramItem* page[kProgramPage];
  scale::Draw draw(n);
  for (auto _ : state) {
    const uint64_t id = draw.Next() + 1;
    list->RemoveProgramItem(id);
    benchmark::DoNotOptimize(list->GetAllProgramItems(page, kProgramPage));
    list->AddProgramItem(id);
  }
}

void Misc_TotalListRemoveReadAdd(benchmark::State& state) {
  RemoveReadAdd(state, Programmes(static_cast<uint64_t>(state.range(0))).manager->GetTotalProgramItemList());
}
DC_SCALE(Misc_TotalListRemoveReadAdd);

void Misc_UnitRemoveReadAdd(benchmark::State& state) {
  RemoveReadAdd(state, Programmes(static_cast<uint64_t>(state.range(0))).manager->GetProgramTopicList()->GetTopic(1)->GetUnit(1));
}
DC_SCALE(Misc_UnitRemoveReadAdd);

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

// Patterns of 30-40 characters as a host's filter list has them: a host
// and a path, each distinct, a third of them with a wildcard between.
void AddressPattern(uint64_t i, char (&pattern)[96]) {
  const unsigned long long k = static_cast<unsigned long long>(i);
  if (i % 3 == 0) {
    std::snprintf(pattern, sizeof pattern, "www.host%llu-site.example$1$/path/%llu.html", k * 7919 % 1000003, k);
  } else {
    std::snprintf(pattern, sizeof pattern, "cdn%llu.provider.example/asset/%llu", k, k * 104729 % 1000003);
  }
}

constexpr const char* kNoMatchText = "https://www.other-site.example/some/path?q=1";

void PatternSizes(benchmark::internal::Benchmark* b) {
  for (int64_t n : {2000, 10000, 20000, 40000}) b->Arg(n);
  b->Unit(benchmark::kMicrosecond);
}

// The first look-up after n patterns were added to an empty list: what
// the matcher costs to build. A fresh data center per iteration, filled
// outside the timing.
void Misc_MatchPatternFirstLookup(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  char pattern[96];
  for (auto _ : state) {
    state.PauseTiming();
    IDataCenter* dc = NewDataCenter();
    for (uint64_t i = 0; i < n; ++i) {
      AddressPattern(i, pattern);
      dc->AddMatchPattern(pattern);
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(dc->IsMatchPattern(kNoMatchText));
    state.PauseTiming();
    dc->Release();
    state.ResumeTiming();
  }
}
BENCHMARK(Misc_MatchPatternFirstLookup)->Apply(PatternSizes);

// A host that adds its patterns one at a time and looks up between: one
// pattern added and one look-up per call, on a list of n (growing by the
// iterations).
void Misc_MatchPatternAddThenLookup(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  IDataCenter* dc = NewDataCenter();
  char pattern[96];
  for (uint64_t i = 0; i < n; ++i) {
    AddressPattern(i, pattern);
    dc->AddMatchPattern(pattern);
  }
  dc->IsMatchPattern(kNoMatchText);
  uint64_t next = n;
  for (auto _ : state) {
    AddressPattern(next++, pattern);
    dc->AddMatchPattern(pattern);
    benchmark::DoNotOptimize(dc->IsMatchPattern(kNoMatchText));
  }
  dc->Release();
}
BENCHMARK(Misc_MatchPatternAddThenLookup)->Apply(scale::Sizes);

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


// One official account holding n messages, ids 1..n; a page of 50 before
// a random bound, in each order (Chat_PageOlder50 is the same page of a
// chat history).
constexpr uint32_t kAccount = 7;
constexpr uint32_t kAccountPage = 50;

IDataCenter* Account(uint64_t n) {
  static std::map<uint64_t, IDataCenter*> cache;
  IDataCenter*& dc = cache[n];
  if (dc == nullptr) {
    dc = NewDataCenter();
    dc->AddOfficialAccount(kAccount);
    for (uint32_t id = 1; id <= n; ++id) dc->AddOfficialAccountMsg(kAccount, id, id);
  }
  return dc;
}

void OfficialPage(benchmark::State& state, bool descending) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  IDataCenter* dc = Account(n);
  IOfficialAccountMsg* page[kAccountPage];
  scale::Draw draw(n);
  for (auto _ : state) {
    const uint32_t bound = static_cast<uint32_t>(draw.Next() + 1);
    benchmark::DoNotOptimize(dc->GetOfficialAccountMsgBefore(kAccount, page, bound, kAccountPage, descending));
  }
}

void Misc_OfficialPageBefore50(benchmark::State& state) { OfficialPage(state, false); }
DC_SCALE(Misc_OfficialPageBefore50);

void Misc_OfficialPageBefore50Desc(benchmark::State& state) { OfficialPage(state, true); }
DC_SCALE(Misc_OfficialPageBefore50Desc);

// Heap bytes per record as glibc counts them (mallinfo2), reported as
// counters of a case that runs once per n: a programme item held by the
// recent list, the total list and one unit (the item and its share of the
// three lists' indexes), an official-account message, and a match pattern
// with its share of the built matcher.
// The bytes `fill(dc, n)` adds beyond `fill(dc, 0)`, per record.
// Blocks in use, those malloc maps on their own (large arrays) included.
std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

template <typename Fill>
double HeapPerRecord(uint64_t n, Fill fill) {
  const auto heap_of = [&fill](uint64_t count) {
    IDataCenter* dc = NewDataCenter();
    const std::size_t before = HeapInUse();
    fill(dc, count);
    const std::size_t bytes = HeapInUse() - before;
    dc->Release();
    return static_cast<double>(bytes);
  };
  const double empty = heap_of(0);
  return (heap_of(n) - empty) / static_cast<double>(n);
}

struct RecordBytes {
  double item_in_3_lists, item_in_total, official_msg, pattern_built;
};

// Measured once per n; the timed loop only reports it.
RecordBytes MeasureRecordBytes(uint64_t n) {
  RecordBytes bytes;
  {
    bytes.item_in_3_lists = HeapPerRecord(n, [](IDataCenter* dc, uint64_t count) {
      ITgroupProgramManager* manager = dc->AddTgroupChannel(1)->GetProgramManager();
      ITgroupRecentProgramItemList* recent = manager->GetRecentProgramItemList();
      ITgroupTotalProgramItemList* total = manager->GetTotalProgramItemList();
      ITgroupProgramUnit* unit = manager->GetProgramTopicList()->AddTopic(1)->AddUnit(1);
      for (uint64_t id = 1; id <= count; ++id) {
        recent->AddProgramItem(id);
        total->AddProgramItem(id);
        unit->AddProgramItem(id);
      }
    });
    bytes.item_in_total = HeapPerRecord(n, [](IDataCenter* dc, uint64_t count) {
      ITgroupTotalProgramItemList* total = dc->AddTgroupChannel(1)->GetProgramManager()->GetTotalProgramItemList();
      for (uint64_t id = 1; id <= count; ++id) total->AddProgramItem(id);
    });
    bytes.official_msg = HeapPerRecord(n, [](IDataCenter* dc, uint64_t count) {
      dc->AddOfficialAccount(kAccount);
      for (uint32_t id = 1; id <= count; ++id) dc->AddOfficialAccountMsg(kAccount, id, id);
    });
    bytes.pattern_built = HeapPerRecord(n, [](IDataCenter* dc, uint64_t count) {
      char pattern[96];
      for (uint64_t i = 0; i < count; ++i) {
        AddressPattern(i, pattern);
        dc->AddMatchPattern(pattern);
      }
      dc->IsMatchPattern(kNoMatchText);
    });
  }
  return bytes;
}

void Misc_BytesPerRecord(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  static std::map<uint64_t, RecordBytes> cache;
  if (cache.find(n) == cache.end()) cache[n] = MeasureRecordBytes(n);
  const RecordBytes& bytes = cache[n];
  for (auto _ : state) benchmark::DoNotOptimize(&bytes);
  state.counters["item_in_3_lists"] = bytes.item_in_3_lists;
  state.counters["item_in_total"] = bytes.item_in_total;
  state.counters["official_msg"] = bytes.official_msg;
  state.counters["pattern_built"] = bytes.pattern_built;
}
BENCHMARK(Misc_BytesPerRecord)->Apply(scale::Sizes);

}  // namespace
