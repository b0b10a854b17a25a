// The people stores at scale: friends and strangers, companies, colleagues,
// departments, watching users and the recent-contacts list, each filled to
// n through IDataCenter and timed per call.
//
// The contact list: n records, a tenth of them strangers, the friends spread
// over 20 large groups, plus one group of 10 with the highest ids (the one
// GetFriendByGroup lists); statuses 0..7. A case that changes the store puts it back within
// the same iteration, so the cached store stays the same for every case.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>

#include "DataCenter.h"
#include "bench/scale.h"
#include "bench/heap_bytes.h"
#include "bench/new_data_center.h"

namespace {

// Used as an ordinary group id: Contacts adds strangers under it, and
// People_GetFriendCountByGroupAndStatus1 counts within it.
constexpr uint32_t kStranger = 0xFFFFFFFFu;
constexpr uint32_t kLargeGroups = 20;
// Outside 1..kLargeGroups, so the groups made by the modulo in Contacts can't collide with it.
constexpr uint32_t kSmallGroup = 5000;
constexpr uint32_t kSmallGroupSize = 10;
// Must differ from every group id Contacts uses (1..20, 5000 and kStranger), because the
// add/remove and move cases rely on it holding none of the filled friends.
constexpr uint32_t kEmptyGroup = 6000;

using bench::NewDataCenter;

// Ids spread the way a directory's are: not dense, not in fill order.
uint32_t IdOf(uint64_t i) { return static_cast<uint32_t>(i * 7 + 1); }

// One data center per n and per kind of fill, made on first use.
template <typename Fill>
IDataCenter* Cached(std::map<uint64_t, IDataCenter*>& cache, uint64_t n, Fill fill) {
  // A new key starts as a null pointer, which marks a store not yet filled. The reference stays
  // valid because std::map doesn't move its entries on later inserts.
  IDataCenter*& dc = cache[n];
  if (dc == nullptr) {
    // The benchmark library may call a case several times for one n while it settles the iteration
    // count, so the fill is paid once and kept for the life of the process. It runs before the
    // timed loop and isn't measured.
    dc = NewDataCenter();
    fill(dc, n);
  }
  return dc;
}

IDataCenter* Contacts(uint64_t n) {
  // Each kind of fill has its own map, since the key is n alone: with a shared one,
  // Companies(1000) could be handed the store that Contacts(1000) had filled.
  static std::map<uint64_t, IDataCenter*> cache;
  return Cached(cache, n, [](IDataCenter* dc, uint64_t count) {
    for (uint32_t g = 1; g <= kLargeGroups; ++g) dc->AddFriendGroup(g);
    scale::Draw status(8, 12345);
    for (uint64_t i = 0; i < count; ++i) {
      // The small-group test comes first, so the last ten records go there whatever their index.
      // With count 1000, i = 13 is a stranger, i = 25 goes to group 6 (25 % 20 + 1), and i = 993
      // goes to the small group although 993 % 10 is 3.
      const uint32_t group = i + kSmallGroupSize >= count ? kSmallGroup : i % 10 == 3 ? kStranger : static_cast<uint32_t>(i % kLargeGroups + 1);
      IFriendUser* user = dc->AddFriend(group, IdOf(i));
      user->SetUserStatus(static_cast<uint8_t>(status.Next()));
    }
  });
}

IDataCenter* Companies(uint64_t n) {
  static std::map<uint64_t, IDataCenter*> cache;
  return Cached(cache, n, [](IDataCenter* dc, uint64_t count) {
    // Even positions pass true and odd ones false, so both values of the flag are equally common.
    // The smallest id is IdOf(0) = 1, which leaves 0 free for People_AddRemoveCompany.
    for (uint64_t i = 0; i < count; ++i) dc->AddCompany(IdOf(i), i % 2 == 0);
  });
}

// Colleagues, watching users and departments, n of each.
IDataCenter* Directory(uint64_t n) {
  static std::map<uint64_t, IDataCenter*> cache;
  return Cached(cache, n, [](IDataCenter* dc, uint64_t count) {
    for (uint64_t i = 0; i < count; ++i) {
      // All three stores get the same ids, so one formula, IdOf of a draw below n, hits a stored
      // entry in each of them.
      dc->AddQZUser(IdOf(i));
      dc->AddWatchingUser(IdOf(i));
      dc->AddQZDepartment(IdOf(i), "department");
    }
  });
}

// n recent users (friends already, so no strangers are made) and n/10
// recent tgroups.
IDataCenter* Recent(uint64_t n) {
  static std::map<uint64_t, IDataCenter*> cache;
  return Cached(cache, n, [](IDataCenter* dc, uint64_t count) {
    for (uint64_t i = 0; i < count; ++i) {
      dc->AddFriend(1, IdOf(i));
      dc->AddRecentUser(IdOf(i), static_cast<uint32_t>(i));
    }
    // Integer division: n = 1000 gives 100 tgroups, with ids 1 to 694. These numbers also occur as
    // user ids in the same store.
    for (uint64_t i = 0; i < count / 10; ++i) dc->AddRecentTgroup(IdOf(i), static_cast<uint32_t>(i));
    dc->AddRecentNotify(1);
  });
}

uint64_t N(const benchmark::State& state) { return static_cast<uint64_t>(state.range(0)); }

// Friends and strangers.

void People_GetFriend(benchmark::State& state) {
  IDataCenter* dc = Contacts(N(state));
  scale::Draw draw(N(state));
  // Draws run from 0 to n - 1, the positions the fill used, so each look-up asks for a stored id.
  // The draw itself is inside the timed loop and adds a constant cost.
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetFriend(IdOf(draw.Next())));
}
DC_SCALE(People_GetFriend);

void People_GetAllFriendCount(benchmark::State& state) {
  IDataCenter* dc = Contacts(N(state));
  bool strangers = false;
  // The assignment inside the argument flips the flag on every call, starting with true, so the
  // reported time is an average over both answers.
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetAllFriendCount(strangers = !strangers));
}
DC_SCALE(People_GetAllFriendCount);

void People_GetAllFriendCountByStatus3(benchmark::State& state) {
  IDataCenter* dc = Contacts(N(state));
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    // The two flags are always opposite here, while the two-status case below passes them equal.
    // The number of arguments picks the overload.
    benchmark::DoNotOptimize(dc->GetAllFriendCountByStatus(1, 2, 6, flip, !flip));
  }
}
DC_SCALE(People_GetAllFriendCountByStatus3);

void People_GetAllFriendCountByStatus2(benchmark::State& state) {
  IDataCenter* dc = Contacts(N(state));
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    benchmark::DoNotOptimize(dc->GetAllFriendCountByStatus(1, 6, flip, flip));
  }
}
DC_SCALE(People_GetAllFriendCountByStatus2);

void People_GetAllFriendCountByStatus1(benchmark::State& state) {
  IDataCenter* dc = Contacts(N(state));
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    benchmark::DoNotOptimize(dc->GetAllFriendCountByStatus(6, flip, true));
  }
}
DC_SCALE(People_GetAllFriendCountByStatus1);

void People_GetFriendCountByGroup(benchmark::State& state) {
  IDataCenter* dc = Contacts(N(state));
  uint32_t group = 0;
  // The post-increment visits groups 1, 2, ... 20 and then 1 again.
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetFriendCountByGroup(group++ % kLargeGroups + 1));
}
DC_SCALE(People_GetFriendCountByGroup);

void People_GetFriendCountByGroupAndStatus3(benchmark::State& state) {
  IDataCenter* dc = Contacts(N(state));
  uint32_t group = 0;
  for (auto _ : state) {
    ++group;
    // The group and the flag move together: counter 1 asks group 2 with false, counter 2 asks
    // group 3 with true. As 20 is even, a given group is asked with the same flag on every round.
    benchmark::DoNotOptimize(dc->GetFriendCountByGroupAndStatus(group % kLargeGroups + 1, 0, 3, 6, group % 2 == 0));
  }
}
DC_SCALE(People_GetFriendCountByGroupAndStatus3);

void People_GetFriendCountByGroupAndStatus2(benchmark::State& state) {
  IDataCenter* dc = Contacts(N(state));
  uint32_t group = 0;
  for (auto _ : state) {
    ++group;
    benchmark::DoNotOptimize(dc->GetFriendCountByGroupAndStatus(group % kLargeGroups + 1, 3, 6, group % 2 == 0));
  }
}
DC_SCALE(People_GetFriendCountByGroupAndStatus2);

void People_GetFriendCountByGroupAndStatus1(benchmark::State& state) {
  IDataCenter* dc = Contacts(N(state));
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetFriendCountByGroupAndStatus(kStranger, 6, true));
}
DC_SCALE(People_GetFriendCountByGroupAndStatus1);

void People_GetFriendByGroup10(benchmark::State& state) {
  IDataCenter* dc = Contacts(N(state));
  // The capacity passed to the call must not exceed this array. It equals the number of friends
  // Contacts puts in the small group when n is at least 10.
  IFriendUser* out[kSmallGroupSize];
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetFriendByGroup(kSmallGroup, out, kSmallGroupSize));
}
DC_SCALE(People_GetFriendByGroup10);

void People_AddRemoveEmptyFriendGroup(benchmark::State& state) {
  IDataCenter* dc = Contacts(N(state));
  for (auto _ : state) {
    benchmark::DoNotOptimize(dc->AddFriendGroup(kEmptyGroup));
    benchmark::DoNotOptimize(dc->RemoveFriendGroup(kEmptyGroup));
  }
}
DC_SCALE(People_AddRemoveEmptyFriendGroup);

// A host's status update through the record, then the count that shows it.
void People_SetUserStatusThenCount(benchmark::State& state) {
  IDataCenter* dc = Contacts(N(state));
  scale::Draw draw(N(state));
  for (auto _ : state) {
    // The result is used without a null check, which holds only while each drawn id is one that
    // Contacts stored.
    IFriendUser* user = dc->GetFriend(IdOf(draw.Next()));
    const uint8_t was = user->GetUserStatus();
    // The modulo keeps the status within the filled range 0..7, so 7 becomes 0. The count below
    // then asks for the status just left.
    user->SetUserStatus(static_cast<uint8_t>((was + 1) % 8));
    benchmark::DoNotOptimize(dc->GetAllFriendCountByStatus(was, false, true));
    user->SetUserStatus(was);
  }
}
DC_SCALE(People_SetUserStatusThenCount);

// A friend moved to another group and back.
void People_MoveFriendToGroup(benchmark::State& state) {
  IDataCenter* dc = Contacts(N(state));
  scale::Draw draw(N(state));
  for (auto _ : state) {
    const uint32_t id = IdOf(draw.Next());
    // The group has to be read before the first move, as it is the only note of where to send the
    // friend back. The reported time covers this look-up and both moves.
    const uint32_t group = dc->GetFriend(id)->GetGroupID();
    dc->MoveFriendToGroup(id, kEmptyGroup);
    dc->MoveFriendToGroup(id, group);
  }
}
DC_SCALE(People_MoveFriendToGroup);

// Companies.

void People_GetCompany(benchmark::State& state) {
  IDataCenter* dc = Companies(N(state));
  scale::Draw draw(N(state));
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetCompany(IdOf(draw.Next())));
}
DC_SCALE(People_GetCompany);

void People_AddRemoveCompany(benchmark::State& state) {
  IDataCenter* dc = Companies(N(state));
  bool back = false;
  for (auto _ : state) {
    // No filled company has id 0, so each pass adds a new one and removes it again. The flag
    // alternates so that both kinds are timed.
    benchmark::DoNotOptimize(dc->AddCompany(0, back = !back));
    benchmark::DoNotOptimize(dc->RemoveCompany(0));
  }
}
DC_SCALE(People_AddRemoveCompany);

void People_SetCurrentCompany(benchmark::State& state) {
  IDataCenter* dc = Companies(N(state));
  scale::Draw draw(N(state));
  // A random id makes successive calls mostly name different companies instead of repeating the
  // current one.
  for (auto _ : state) benchmark::DoNotOptimize(dc->SetCurrentCompany(IdOf(draw.Next())));
}
DC_SCALE(People_SetCurrentCompany);

// Colleagues, watching users, departments.

void People_GetQZUser(benchmark::State& state) {
  IDataCenter* dc = Directory(N(state));
  scale::Draw draw(N(state));
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetQZUser(IdOf(draw.Next())));
}
DC_SCALE(People_GetQZUser);

void People_GetWatchingUser(benchmark::State& state) {
  IDataCenter* dc = Directory(N(state));
  scale::Draw draw(N(state));
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetWatchingUser(IdOf(draw.Next())));
}
DC_SCALE(People_GetWatchingUser);

void People_GetQZDepartmentName(benchmark::State& state) {
  IDataCenter* dc = Directory(N(state));
  scale::Draw draw(N(state));
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetQZDepartmentName(IdOf(draw.Next())));
}
DC_SCALE(People_GetQZDepartmentName);

// Recent contacts.

void People_GetRecentUser(benchmark::State& state) {
  IDataCenter* dc = Recent(N(state));
  scale::Draw draw(N(state));
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetRecentUser(IdOf(draw.Next())));
}
DC_SCALE(People_GetRecentUser);

void People_GetRecentUserCount(benchmark::State& state) {
  IDataCenter* dc = Recent(N(state));
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetRecentUserCount());
}
DC_SCALE(People_GetRecentUserCount);

void People_GetRecentTgroupCount(benchmark::State& state) {
  IDataCenter* dc = Recent(N(state));
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetRecentTgroupCount());
}
DC_SCALE(People_GetRecentTgroupCount);

void People_AddRemoveRecentUser(benchmark::State& state) {
  IDataCenter* dc = Recent(N(state));
  // Filled ids leave remainder 1 when divided by 7 and this one leaves 4, so it can't match any of
  // them. For n = 1000 it is 3501 + 3 = 3504, between 3501 and 3508.
  const uint32_t id = IdOf(N(state) / 2) + 3;  // between two filled ids
  // Made a friend before the loop, as in the fill of Recent, so that the timed calls don't include
  // making a stranger.
  dc->AddFriend(1, id);
  for (auto _ : state) {
    benchmark::DoNotOptimize(dc->AddRecentUser(id, 1));
    dc->RemoveRecentUser(id);
  }
}
DC_SCALE(People_AddRemoveRecentUser);

// Strangers made from the classrooms: n channels with a roster of four
// each (at most 10^5 channels, a client's whole history of classrooms).
constexpr uint32_t kRosterSize = 4;
uint32_t RosterUserOf(uint64_t channel, uint32_t j) { return static_cast<uint32_t>(2000000000u + channel * kRosterSize + j); }

IDataCenter* Classrooms(uint64_t n) {
  static std::map<uint64_t, IDataCenter*> cache;
  return Cached(cache, n, [](IDataCenter* dc, uint64_t count) {
    for (uint64_t i = 0; i < count; ++i) {
      ITgroupChannel* channel = dc->AddTgroupChannel(IdOf(i));
      for (uint32_t j = 0; j < kRosterSize; ++j) channel->AddChannelUser(RosterUserOf(i, j));
    }
  });
}

void ChannelCounts(benchmark::internal::Benchmark* b) {
  for (int64_t n : {1000, 10000, 100000}) b->Arg(n);
  b->Unit(benchmark::kNanosecond);
}

// A stranger, once made, stays a stranger: every call asks about a new id.
// A user in no store, named by the id.
void People_StrangerFromNowhere(benchmark::State& state) {
  IDataCenter* dc = Classrooms(N(state));
  static uint32_t next = 3000000000u;
  for (auto _ : state) benchmark::DoNotOptimize(dc->CheckAndCreateStrangerFriend(next++));
}
BENCHMARK(People_StrangerFromNowhere)->Apply(ChannelCounts);

// A user who has just joined a random classroom's roster (the join is
// timed too).
void People_StrangerFromRoster(benchmark::State& state) {
  IDataCenter* dc = Classrooms(N(state));
  scale::Draw draw(N(state));
  static uint32_t next = 3500000000u;
  for (auto _ : state) {
    const uint32_t id = next++;
    dc->GetTgroupChannel(IdOf(draw.Next()))->AddChannelUser(id);
    benchmark::DoNotOptimize(dc->CheckAndCreateStrangerFriend(id));
  }
}
BENCHMARK(People_StrangerFromRoster)->Apply(ChannelCounts);

// Heap bytes per friend: n friends in one group of a fresh data center, the
// record and its share of the contact list's indexes (by id, by group and
// user, the tallies).
// Measured once per n; the timed loop only reports it.
void Bytes_Friend(benchmark::State& state) {
  static std::map<uint64_t, double> cache;
  if (cache.find(N(state)) == cache.end()) {
    cache[N(state)] = bench::HeapPerRecord(N(state), [](IDataCenter* dc, uint64_t count) {
      dc->AddFriendGroup(1);
      for (uint64_t i = 0; i < count; ++i) dc->AddFriend(1, IdOf(i));
    });
  }
  const double bytes = cache[N(state)];
  for (auto _ : state) benchmark::DoNotOptimize(bytes);
  state.counters["bytes_per_record"] = bytes;
}
BENCHMARK(Bytes_Friend)->Arg(100000)->Arg(1000000);

}  // namespace
