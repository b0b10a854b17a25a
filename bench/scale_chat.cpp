// Chat histories at each n: one one-to-one history of n server messages
// (sequences 1..n) and one of n local messages, every other one bound, as
// the chat benchmark fills them; each case times one call on a random entry.
#include <cstdlib>
#include <map>

#include "DataCenter.h"
#include "bench/scale.h"
#include "bench/new_data_center.h"

namespace {

constexpr uint32_t kPeer = 10;
constexpr uint32_t kLocalPeer = 11;
constexpr uint32_t kPage = 50;

uint64_t Key(uint32_t sequence, uint32_t local = 0) { return (static_cast<uint64_t>(sequence) << 32) | local; }

IDataCenter* History(uint64_t n) {
  static std::map<uint64_t, IDataCenter*> cache;
  IDataCenter*& dc = cache[n];
  if (dc != nullptr) return dc;
  dc = bench::NewDataCenter();
  const uint32_t count = static_cast<uint32_t>(n);
  for (uint32_t s = 1; s <= count; ++s) {
    ISingleMsg* message = dc->AddSingleMsg(kPeer, Key(s));
    message->SetMessageTime(s);
    message->SetContentKind(s % 7 == 0 ? 120 : 0);
  }
  for (uint32_t i = 1; i <= count; ++i) dc->CreateSingleMsg(kLocalPeer);
  for (uint32_t i = 1; i <= count; i += 2) dc->BindSingleMsgSeq(kLocalPeer, i, count + i);
  return dc;
}

// Runs `call(dc, i)` with i drawn from 1..n.
template <typename Call>
void Each(benchmark::State& state, Call call) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  IDataCenter* dc = History(n);
  scale::Draw draw(n);
  for (auto _ : state) benchmark::DoNotOptimize(call(dc, static_cast<uint32_t>(draw.Next() + 1), static_cast<uint32_t>(n)));
}

void Chat_GetSingleMsg(benchmark::State& state) {
  Each(state, [](IDataCenter* dc, uint32_t s, uint32_t) { return dc->GetSingleMsg(kPeer, Key(s)); });
}
DC_SCALE(Chat_GetSingleMsg);

void Chat_IsExistSingleMsg(benchmark::State& state) {
  Each(state, [](IDataCenter* dc, uint32_t s, uint32_t) { return dc->IsExistSingleMsg(kPeer, s, s); });
}
DC_SCALE(Chat_IsExistSingleMsg);

void Chat_GetSingleMsgKey(benchmark::State& state) {
  Each(state, [](IDataCenter* dc, uint32_t i, uint32_t n) { return dc->GetSingleMsgKey(kLocalPeer, n + i); });
}
DC_SCALE(Chat_GetSingleMsgKey);

void Chat_GetSingleMsgSeq(benchmark::State& state) {
  Each(state, [](IDataCenter* dc, uint32_t i, uint32_t) { return dc->GetSingleMsgSeq(kLocalPeer, Key(0, i)); });
}
DC_SCALE(Chat_GetSingleMsgSeq);

// Already bound: the look-up of the local index and of its binding.
void Chat_BindSingleMsgSeq(benchmark::State& state) {
  Each(state, [](IDataCenter* dc, uint32_t i, uint32_t n) { return dc->BindSingleMsgSeq(kLocalPeer, i | 1, n + (i | 1)); });
}
DC_SCALE(Chat_BindSingleMsgSeq);

void Chat_PageOlder50(benchmark::State& state) {
  ISingleMsg* page[kPage];
  Each(state, [&page](IDataCenter* dc, uint32_t s, uint32_t) { return dc->GetSingleMsgList(kPeer, page, Key(s), kPage, true); });
}
DC_SCALE(Chat_PageOlder50);

}  // namespace
