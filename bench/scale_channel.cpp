// The classroom channel at scale: a roster of n students, n raised hands,
// n entries in each participant list and n items on the content board, all
// driven through the public interfaces. Each list lives in a channel of its
// own, filled once per n. Operations that change a list take an entry out
// and put it back, so that the list keeps its size across the timed loop.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "DataCenter.h"
#include "bench/scale.h"
#include "bench/heap_bytes.h"
#include "bench/new_data_center.h"

namespace {

// Times channel operations through one shared data center, created on first use and kept until the
// program ends. A case asks a builder such as Roster or Mic for its list; the builder passes a
// fill function to Filled, which creates one channel per family and n and returns the cached one
// afterwards. Loops that need an operand draw an index in [0, n) from scale::Draw and turn it into
// an id with IdOf, the mapping the fill used, so they ask for stored entries. Cases of a family
// share the channel, so a loop that changes it must leave the same n entries for the next case.
IDataCenter* TheDataCenter() {
  static IDataCenter* dc = bench::NewDataCenter();
  return dc;
}

// Ids of the n entries: spread out, so that none is next to another.
uint32_t IdOf(uint64_t i) { return static_cast<uint32_t>(i * 7 + 1); }

enum Family : uint32_t { kRoster = 1, kHands, kMic, kDoubleVideo, kInvitedVideo, kInvitedMic, kBoard, kPairs, kStorm, kBulk };

// The channel of `family` filled to n, built on first use.
template <typename Fill>
ITgroupChannel* Filled(Family family, uint64_t n, Fill fill) {
  // Each builder passes a lambda of its own type, so each has its own instance of this template
  // and its own map. A second builder using the same family would not see the first one's entry,
  // and would ask for the same channel id and fill it again.
  static std::map<std::pair<uint32_t, uint64_t>, ITgroupChannel*> cache;
  // The first request for a pair inserts a null pointer; holding it by reference lets the
  // assignment below store the new channel in the map.
  ITgroupChannel*& channel = cache[{family, n}];
  // Google Benchmark may call a case several times while it settles the iteration count. Only the
  // first call fills, and that happens before the timed loop starts.
  if (channel == nullptr) {
    // For kHands and n = 1000 the id is 2 * 100000000 + 1000 = 200001000. Ids of different
    // families cannot meet as long as n stays below 100000000.
    channel = TheDataCenter()->AddTgroupChannel(family * 100000000u + static_cast<uint32_t>(n));
    fill(channel, n);
  }
  return channel;
}

ITgroupChannel* Roster(uint64_t n) {
  return Filled(kRoster, n, [](ITgroupChannel* c, uint64_t count) {
    for (uint64_t i = 0; i < count; ++i) {
      ITgroupUser* user = c->AddChannelUser(IdOf(i));
      // Marks entries 0, 3, 6 and so on, which makes 334 marked users at n = 1000.
      if (i % 3 == 0) user->SetUserMark(1);
    }
  });
}

ITGroupHandupList* Hands(uint64_t n) {
  return Filled(kHands, n, [](ITgroupChannel* c, uint64_t count) {
           for (uint64_t i = 0; i < count; ++i) c->GetHandupList()->AddToHandupOrder(IdOf(i));
         })->GetHandupList();
}

ITGroupMicList* Mic(uint64_t n) {
  return Filled(kMic, n, [](ITgroupChannel* c, uint64_t count) {
           ITGroupMicList* mic = c->GetMicList();
           for (uint64_t i = 0; i < count; ++i) {
             // The id goes into both the order and the user list, because some cases look up the
             // order and others fetch the user.
             mic->AddMicOrder(IdOf(i));
             // Roles 0 to 3 are dealt out in turn, so at n = 1000 each is held by 250 users.
             mic->AddMicUser(IdOf(i))->SetUserRole(static_cast<uint8_t>(i % 4));
           }
           // Once put first, the order keeps room at the front too; so the
           // timed moves do not pay that growth in their first calls.
           mic->MoveMicOrderToFront(IdOf(0));
         })->GetMicList();
}

// Returns the channel rather than the list, because Channel_VideoUserIndex asks the channel
// itself.
ITgroupChannel* DoubleVideo(uint64_t n) {
  return Filled(kDoubleVideo, n, [](ITgroupChannel* c, uint64_t count) {
    for (uint64_t i = 0; i < count; ++i) c->GetDoubleVideoUserList()->AddDoubleVideoUser(IdOf(i));
    // A lecturer among the video users, so that the window index pulls.
    c->GetLiveInfo()->GetLecturer()->SetUserID(IdOf(count / 2));
  });
}

ITgroupInvitedVideoUserList* InvitedVideo(uint64_t n) {
  return Filled(kInvitedVideo, n, [](ITgroupChannel* c, uint64_t count) {
           for (uint64_t i = 0; i < count; ++i) c->GetInvitedVideoUserList()->AddInvitedVideoUser(IdOf(i));
         })->GetInvitedVideoUserList();
}

ITgroupInvitedMicUserList* InvitedMic(uint64_t n) {
  return Filled(kInvitedMic, n, [](ITgroupChannel* c, uint64_t count) {
           for (uint64_t i = 0; i < count; ++i) c->GetInvitedMicUserList()->AddInvitedMicUser(IdOf(i));
         })->GetInvitedMicUserList();
}

ITgroupContentBoard* Board(uint64_t n) {
  return Filled(kBoard, n, [](ITgroupChannel* c, uint64_t count) {
           // Filled at both ends, as the timed adds use both.
           ITgroupContentBoard* board = c->GetContentBoard();
           for (uint64_t i = 0; i < count; ++i) {
             // Even entries go to the back and odd ones to the front: after four adds the board
             // reads 3, 1, 0, 2 by index, or 22, 8, 1, 15 by id.
             if (i % 2 == 0) {
               board->AddBoardItemBack(IdOf(i), 1, "item");
             } else {
               board->AddBoardItemFront(IdOf(i), 1, "item");
             }
           }
         })->GetContentBoard();
}

std::string PairText(uint64_t i) { return std::to_string(IdOf(i)); }

ITgroupChannel* Pairs(uint64_t n) {
  return Filled(kPairs, n, [](ITgroupChannel* c, uint64_t count) {
    for (uint64_t i = 0; i < count; ++i) {
      const std::string key = PairText(i);
      // Entry 1 has the key "8" and the value "value 8". Values are unique, so a removal by value
      // can mean just one entry.
      c->AddPairEntry("pair", key.c_str(), ("value " + key).c_str());
    }
  });
}

// Reads the parameter named state of the function it is used in, so it works only inside a case.
#define N static_cast<uint64_t>(state.range(0))

// Roster.
void Channel_MarkedUserCount(benchmark::State& state) {
  ITgroupChannel* c = Roster(N);
  for (auto _ : state) benchmark::DoNotOptimize(c->GetMarkedChannelUserCount());
}
DC_SCALE(Channel_MarkedUserCount);

void Channel_SetUserMark(benchmark::State& state) {
  ITgroupChannel* c = Roster(N);
  // Every run starts from the same default seed and so repeats the same sequence of indexes.
  scale::Draw draw(N);
  for (auto _ : state) {
    ITgroupUser* user = c->GetChannelUser(IdOf(draw.Next()));
    // Flipping the mark makes each iteration a real change instead of writing the value already
    // there. The number of marked users therefore drifts from the one Roster set up.
    user->SetUserMark(user->GetUserMark() == 1 ? 0 : 1);
  }
}
DC_SCALE(Channel_SetUserMark);

// Hand-up order.
void Channel_HandupIsIn(benchmark::State& state) {
  ITGroupHandupList* hands = Hands(N);
  scale::Draw draw(N);
  for (auto _ : state) benchmark::DoNotOptimize(hands->IsInHandupOrder(IdOf(draw.Next())));
}
DC_SCALE(Channel_HandupIsIn);

void Channel_HandupIndex(benchmark::State& state) {
  ITGroupHandupList* hands = Hands(N);
  scale::Draw draw(N);
  for (auto _ : state) benchmark::DoNotOptimize(hands->GetHandupOrderIndex(IdOf(draw.Next())));
}
DC_SCALE(Channel_HandupIndex);

// A raised hand raised again: it moves to the back.
void Channel_HandupAddAgain(benchmark::State& state) {
  ITGroupHandupList* hands = Hands(N);
  scale::Draw draw(N);
  for (auto _ : state) hands->AddToHandupOrder(IdOf(draw.Next()));
}
DC_SCALE(Channel_HandupAddAgain);

void Channel_HandupRemoveAdd(benchmark::State& state) {
  ITGroupHandupList* hands = Hands(N);
  scale::Draw draw(N);
  for (auto _ : state) {
    // The id is kept in a variable because both calls must name the same entry; a second draw
    // would remove one hand and raise another.
    const uint32_t id = IdOf(draw.Next());
    hands->RemoveFromHandupOrder(id);
    hands->AddToHandupOrder(id);
  }
}
DC_SCALE(Channel_HandupRemoveAdd);

// A storm of raises: the hand at the front is raised again (and so moves to
// the back) and the front of the order is read, as a host redraws it after
// each raise. The places the moved hands leave pile up at the front.
void Channel_HandupRaiseFrontRead50(benchmark::State& state) {
  ITGroupHandupList* hands = Hands(N);
  uint32_t ids[50];
  for (auto _ : state) {
    hands->GetHandupOrder(ids, 1);
    hands->AddToHandupOrder(ids[0]);
    benchmark::DoNotOptimize(hands->GetHandupOrder(ids, 50));
  }
}
DC_SCALE(Channel_HandupRaiseFrontRead50);

// The front read alone, after the first third of the hands were raised
// again in turn.
void Channel_HandupRead50AfterStorm(benchmark::State& state) {
  ITGroupHandupList* hands = Filled(kStorm, N, [](ITgroupChannel* c, uint64_t count) {
                               ITGroupHandupList* list = c->GetHandupList();
                               for (uint64_t i = 0; i < count; ++i) list->AddToHandupOrder(IdOf(i));
                               for (uint64_t i = 0; i < count / 3; ++i) list->AddToHandupOrder(IdOf(i));
                             })->GetHandupList();
  uint32_t ids[50];
  for (auto _ : state) benchmark::DoNotOptimize(hands->GetHandupOrder(ids, 50));
}
DC_SCALE(Channel_HandupRead50AfterStorm);

// Alternated removal and read: the first hand is taken down, the front is
// read, and the hand goes up again at the back.
void Channel_HandupRemoveFrontRead50(benchmark::State& state) {
  ITGroupHandupList* hands = Hands(N);
  uint32_t ids[50];
  for (auto _ : state) {
    hands->GetHandupOrder(ids, 1);
    const uint32_t id = ids[0];
    hands->RemoveFromHandupOrder(id);
    benchmark::DoNotOptimize(hands->GetHandupOrder(ids, 50));
    hands->AddToHandupOrder(id);
  }
}
DC_SCALE(Channel_HandupRemoveFrontRead50);

// Mic order.
void Channel_MicOrderIndex(benchmark::State& state) {
  ITGroupMicList* mic = Mic(N);
  scale::Draw draw(N);
  for (auto _ : state) benchmark::DoNotOptimize(mic->GetMicOrderIndex(IdOf(draw.Next())));
}
DC_SCALE(Channel_MicOrderIndex);

void Channel_MicOrderEntry(benchmark::State& state) {
  ITGroupMicList* mic = Mic(N);
  scale::Draw draw(N);
  for (auto _ : state) benchmark::DoNotOptimize(mic->GetMicOrderEntry(IdOf(draw.Next())));
}
DC_SCALE(Channel_MicOrderEntry);

void Channel_MicUserAt(benchmark::State& state) {
  ITGroupMicList* mic = Mic(N);
  scale::Draw draw(N);
  // The draw is used directly as a position, not as an id. It is below n, and the user list keeps
  // the n users the fill added.
  for (auto _ : state) benchmark::DoNotOptimize(mic->GetMicUserAt(static_cast<uint32_t>(draw.Next())));
}
DC_SCALE(Channel_MicUserAt);

void Channel_MicAddOrderAgain(benchmark::State& state) {
  ITGroupMicList* mic = Mic(N);
  scale::Draw draw(N);
  // Every drawn id is already in the order, so this times the add of a duplicate.
  for (auto _ : state) benchmark::DoNotOptimize(mic->AddMicOrder(IdOf(draw.Next())));
}
DC_SCALE(Channel_MicAddOrderAgain);

void Channel_MicMoveToFront(benchmark::State& state) {
  ITGroupMicList* mic = Mic(N);
  scale::Draw draw(N);
  for (auto _ : state) mic->MoveMicOrderToFront(IdOf(draw.Next()));
}
DC_SCALE(Channel_MicMoveToFront);

// The first entry taken off the mic order, the front read, the entry put
// back at the back.
void Channel_MicRemoveFrontRead50(benchmark::State& state) {
  ITGroupMicList* mic = Mic(N);
  ITgroupMicListOrderInfo* entries[50];
  for (auto _ : state) {
    const uint32_t id = mic->GetFirstMicOrderUserID();
    mic->RemoveMicOrder(id);
    benchmark::DoNotOptimize(mic->GetMicOrderEntries(entries, 50));
    mic->AddMicOrder(id);
  }
}
DC_SCALE(Channel_MicRemoveFrontRead50);

void Channel_MicRoleCount(benchmark::State& state) {
  ITGroupMicList* mic = Mic(N);
  uint8_t role = 0;
  // The mask cycles through the four roles given by Mic. When the 8-bit counter wraps from 255 to
  // 0 the cycle goes on unbroken, as 256 is a multiple of 4.
  for (auto _ : state) benchmark::DoNotOptimize(mic->GetMicOrderRoleCount(role++ & 3));
}
DC_SCALE(Channel_MicRoleCount);

void Channel_MicSetUserRole(benchmark::State& state) {
  ITGroupMicList* mic = Mic(N);
  scale::Draw draw(N);
  for (auto _ : state) {
    const uint64_t i = draw.Next();
    // i % 4 is the role Mic gave this entry, so the split between roles that Channel_MicRoleCount
    // reads stays as filled.
    mic->GetMicUser(IdOf(i))->SetUserRole(static_cast<uint8_t>(i % 4));
  }
}
DC_SCALE(Channel_MicSetUserRole);

// Double-video list and the video window of one user.
void Channel_DoubleVideoIs(benchmark::State& state) {
  ITgroupDoubleVideoUserList* video = DoubleVideo(N)->GetDoubleVideoUserList();
  scale::Draw draw(N);
  for (auto _ : state) benchmark::DoNotOptimize(video->IsDoubleVideoUser(IdOf(draw.Next())));
}
DC_SCALE(Channel_DoubleVideoIs);

void Channel_DoubleVideoIndex(benchmark::State& state) {
  ITgroupDoubleVideoUserList* video = DoubleVideo(N)->GetDoubleVideoUserList();
  scale::Draw draw(N);
  for (auto _ : state) benchmark::DoNotOptimize(video->GetDoubleVideoUserIndex(IdOf(draw.Next())));
}
DC_SCALE(Channel_DoubleVideoIndex);

void Channel_DoubleVideoAt(benchmark::State& state) {
  ITgroupDoubleVideoUserList* video = DoubleVideo(N)->GetDoubleVideoUserList();
  scale::Draw draw(N);
  for (auto _ : state) benchmark::DoNotOptimize(video->GetDoubleVideoUserAt(static_cast<uint32_t>(draw.Next())));
}
DC_SCALE(Channel_DoubleVideoAt);

void Channel_DoubleVideoRemoveAdd(benchmark::State& state) {
  ITgroupDoubleVideoUserList* video = DoubleVideo(N)->GetDoubleVideoUserList();
  const uint32_t lecturer = IdOf(N / 2);
  scale::Draw draw(N);
  for (auto _ : state) {
    const uint32_t id = IdOf(draw.Next());
    // The lecturer, id 3501 at n = 1000, is never taken out, so it stays among the video users as
    // DoubleVideo arranged for Channel_VideoUserIndex. A skipped draw still counts as an
    // iteration, about one in n.
    if (id == lecturer) continue;
    video->RemoveDoubleVideoUser(id);
    video->AddDoubleVideoUser(id);
  }
}
DC_SCALE(Channel_DoubleVideoRemoveAdd);

void Channel_VideoUserIndex(benchmark::State& state) {
  ITgroupChannel* c = DoubleVideo(N);
  scale::Draw draw(N);
  for (auto _ : state) benchmark::DoNotOptimize(c->GetVideoUserIndex(IdOf(draw.Next())));
}
DC_SCALE(Channel_VideoUserIndex);

// Invitations.
void Channel_InvitedVideoIs(benchmark::State& state) {
  ITgroupInvitedVideoUserList* invited = InvitedVideo(N);
  scale::Draw draw(N);
  for (auto _ : state) benchmark::DoNotOptimize(invited->IsInvitedVideoUser(IdOf(draw.Next())));
}
DC_SCALE(Channel_InvitedVideoIs);

void Channel_InvitedVideoRemoveAdd(benchmark::State& state) {
  ITgroupInvitedVideoUserList* invited = InvitedVideo(N);
  scale::Draw draw(N);
  for (auto _ : state) {
    const uint32_t id = IdOf(draw.Next());
    invited->RemoveInvitedVideoUser(id);
    invited->AddInvitedVideoUser(id);
  }
}
DC_SCALE(Channel_InvitedVideoRemoveAdd);

// The first invitation withdrawn, the front read, the user invited again.
void Channel_InvitedVideoRemoveFrontRead50(benchmark::State& state) {
  ITgroupInvitedVideoUserList* invited = InvitedVideo(N);
  ITgroupInvitedVideoUser* users[50];
  for (auto _ : state) {
    const uint32_t id = invited->GetInvitedVideoUserAt(0)->GetUserID();
    invited->RemoveInvitedVideoUser(id);
    benchmark::DoNotOptimize(invited->GetAllInvitedVideoUsers(users, 50));
    invited->AddInvitedVideoUser(id);
  }
}
DC_SCALE(Channel_InvitedVideoRemoveFrontRead50);

void Channel_InvitedMicIs(benchmark::State& state) {
  ITgroupInvitedMicUserList* invited = InvitedMic(N);
  scale::Draw draw(N);
  for (auto _ : state) benchmark::DoNotOptimize(invited->IsInvitedMicUser(IdOf(draw.Next())));
}
DC_SCALE(Channel_InvitedMicIs);

void Channel_InvitedMicAt(benchmark::State& state) {
  ITgroupInvitedMicUserList* invited = InvitedMic(N);
  scale::Draw draw(N);
  // A position in [0, n), which stays in range because Channel_InvitedMicRemoveAdd puts back each
  // entry it takes out.
  for (auto _ : state) benchmark::DoNotOptimize(invited->GetInvitedMicUserAt(static_cast<uint32_t>(draw.Next())));
}
DC_SCALE(Channel_InvitedMicAt);

void Channel_InvitedMicRemoveAdd(benchmark::State& state) {
  ITgroupInvitedMicUserList* invited = InvitedMic(N);
  scale::Draw draw(N);
  for (auto _ : state) {
    const uint32_t id = IdOf(draw.Next());
    invited->RemoveInvitedMicUser(id);
    invited->AddInvitedMicUser(id);
  }
}
DC_SCALE(Channel_InvitedMicRemoveAdd);

// Content board.
void Channel_BoardFind(benchmark::State& state) {
  ITgroupContentBoard* board = Board(N);
  scale::Draw draw(N);
  for (auto _ : state) benchmark::DoNotOptimize(board->FindBoardItem(IdOf(draw.Next()), 1));
}
DC_SCALE(Channel_BoardFind);

void Channel_BoardUpdate(benchmark::State& state) {
  ITgroupContentBoard* board = Board(N);
  scale::Draw draw(N);
  for (auto _ : state) {
    const uint32_t key = IdOf(draw.Next());
    // The first two arguments are the pair the item was stored under; the fill used 1 as the
    // second half for every item.
    benchmark::DoNotOptimize(board->UpdateBoardItem(key, 1, key, nullptr, 1));
  }
}
DC_SCALE(Channel_BoardUpdate);

// An add that replaces the item with the same pair.
void Channel_BoardAddAgain(benchmark::State& state) {
  ITgroupContentBoard* board = Board(N);
  scale::Draw draw(N);
  bool front = false;
  for (auto _ : state) {
    const uint32_t key = IdOf(draw.Next());
    benchmark::DoNotOptimize(front ? board->AddBoardItemFront(key, 1, "item") : board->AddBoardItemBack(key, 1, "item"));
    // Alternating the ends keeps the re-added items from all gathering on one side of the board.
    front = !front;
  }
}
DC_SCALE(Channel_BoardAddAgain);

void Channel_BoardRemoveAdd(benchmark::State& state) {
  ITgroupContentBoard* board = Board(N);
  scale::Draw draw(N);
  for (auto _ : state) {
    const uint32_t key = IdOf(draw.Next());
    board->RemoveBoardItem(key, 1);
    // The item returns at the back wherever it stood before, so the order changes while the board
    // keeps its n items.
    board->AddBoardItemBack(key, 1, "item");
  }
}
DC_SCALE(Channel_BoardRemoveAdd);

// Pair entries: the one removal by value, and the entry put back.
void Channel_PairRemoveByValueAdd(benchmark::State& state) {
  ITgroupChannel* c = Pairs(N);
  scale::Draw draw(N);
  for (auto _ : state) {
    const std::string key = PairText(draw.Next());
    // Must be spelled exactly as in Pairs, or the removal would find no match. Building both
    // strings is part of the time measured, as it is in the floor case below.
    const std::string value = "value " + key;
    c->RemovePairEntryByValue(value.c_str());
    c->AddPairEntry("pair", key.c_str(), value.c_str());
  }
}
DC_SCALE(Channel_PairRemoveByValueAdd);

// The floor beside them: the same pair removed from and put back into a
// bare std::map, which is what the table is built on.
void Floor_StdMapStringEraseInsert(benchmark::State& state) {
  static std::map<uint64_t, std::map<std::string, std::string>> cache;
  std::map<std::string, std::string>& map = cache[N];
  if (map.empty()) {
    for (uint64_t i = 0; i < N; ++i) map["pair_" + PairText(i)] = "value " + PairText(i);
  }
  scale::Draw draw(N);
  for (auto _ : state) {
    const std::string key = "pair_" + PairText(draw.Next());
    const std::string value = "value " + key;
    map.erase(key);
    map.emplace(key, value);
  }
}
DC_SCALE(Floor_StdMapStringEraseInsert);

// Heap bytes per record: what glibc malloc holds (bench::HeapInUse) once n
// records are added to a fresh channel, divided by n, the records' share of
// their lists' indexes included. The time of these cases means nothing; the
// counter is the result.
template <typename Fill>
void BytesPerRecord(benchmark::State& state, Fill fill) {
  static uint32_t next_key = 3000000000u;  // beyond every family's channels
  bool measured = false;
  for (auto _ : state) {
    if (measured) continue;
    measured = true;
    const uint32_t key = next_key++;
    const std::size_t before = bench::HeapInUse();
    ITgroupChannel* channel = TheDataCenter()->AddTgroupChannel(key);
    for (uint64_t i = 0; i < N; ++i) fill(channel, IdOf(i));
    state.counters["bytes_per_record"] = static_cast<double>(bench::HeapInUse() - before) / static_cast<double>(N);
    TheDataCenter()->RemoveTgroupChannel(key);
  }
}

void Bytes_RosterUser(benchmark::State& state) {
  BytesPerRecord(state, [](ITgroupChannel* c, uint32_t id) { c->AddChannelUser(id); });
}
void Bytes_HandupOrderEntry(benchmark::State& state) {
  BytesPerRecord(state, [](ITgroupChannel* c, uint32_t id) { c->GetHandupList()->AddToHandupOrder(id); });
}
void Bytes_MicOrderEntry(benchmark::State& state) {
  BytesPerRecord(state, [](ITgroupChannel* c, uint32_t id) { c->GetMicList()->AddMicOrder(id); });
}
void Bytes_DoubleVideoUser(benchmark::State& state) {
  BytesPerRecord(state, [](ITgroupChannel* c, uint32_t id) { c->GetDoubleVideoUserList()->AddDoubleVideoUser(id); });
}
BENCHMARK(Bytes_RosterUser)->Arg(100000);
BENCHMARK(Bytes_HandupOrderEntry)->Arg(100000);
BENCHMARK(Bytes_MicOrderEntry)->Arg(100000);
BENCHMARK(Bytes_DoubleVideoUser)->Arg(100000);

#undef N

}  // namespace
