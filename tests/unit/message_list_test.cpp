// The chat history against a plain model that answers every question by
// walking the whole history, and the ranges of checked sequences.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "datacenter/message_list.h"

namespace {

using qz::CTgroupMsgList;

// The straightforward history: each look-up a scan in key order.
struct Model {
  // Just what the queries look at; the key is held by the map.
  struct Entry {
    uint64_t time = 0;
    uint16_t kind = 0;
  };
  // The high half of a key is the sequence and the low half the local index, so map order is
  // sequence first, then local index.
  std::map<uint64_t, Entry> messages;
  // Sequences bound to keys. Neither removing a message nor clearing the history drops them, and
  // the two counters below survive a clear as well.
  std::map<uint64_t, uint32_t> bindings;
  std::set<uint32_t> seen;
  uint32_t next_local = 1;
  uint32_t highest = 0;

  // A real sequence gives a key with local index 0. Sequence 0 asks for a local key, placed right
  // after the highest sequence seen: after MakeKey(5), the first MakeKey(0) gives 0x500000001 and
  // the next 0x500000002. Local numbers are not reused.
  uint64_t MakeKey(uint32_t s) {
    if (s > highest) highest = s;
    if (s != 0) return uint64_t{s} << 32;
    return (uint64_t{highest} << 32) + next_local++;
  }
  // Binds the lowest key with this local index. Index 0 is refused, as it marks keys made from a
  // real sequence. emplace keeps an earlier binding, yet the result is still true, because the
  // message was found.
  bool Bind(uint32_t i, uint32_t s) {
    if (i == 0) return false;
    for (const auto& m : messages) {
      if (static_cast<uint32_t>(m.first) != i) continue;
      bindings.emplace(m.first, s);
      return true;
    }
    return false;
  }
  // The message need not exist: a binding wins, otherwise the key's own high half answers.
  uint32_t SequenceOf(uint64_t k) const {
    auto b = bindings.find(k);
    return b != bindings.end() ? b->second : static_cast<uint32_t>(k >> 32);
  }
  // Several keys may be bound to one sequence; the lowest wins. An unbound sequence maps to its
  // plain key.
  uint64_t KeyOf(uint32_t s) const {
    for (const auto& b : bindings)
      if (b.second == s) return b.first;
    return uint64_t{s} << 32;
  }
  // Takes out one message at most, the lowest key of the sequence. The argument has 64 bits, so a
  // value above 32 bits matches nothing rather than being truncated.
  void Detach(uint64_t s) {
    for (auto it = messages.begin(); it != messages.end(); ++it) {
      if ((it->first >> 32) == s) {
        messages.erase(it);
        return;
      }
    }
  }
  // Goes by the key's high half and ignores bindings. A time with anything in its upper half never
  // matches.
  bool Exists(uint32_t s, uint32_t t) const {
    for (const auto& m : messages)
      if ((m.first >> 32) == s && (m.second.time >> 32) == 0 && static_cast<uint32_t>(m.second.time) == t) return true;
    return false;
  }
  // True means the sequence had been checked before; the first call records it and returns false.
  bool Check(uint32_t s) { return !seen.insert(s).second; }
  std::vector<uint64_t> Query(uint64_t from, uint32_t count, bool older, uint32_t a, uint32_t b) const {
    std::vector<uint64_t> out;
    if (count == 0 || messages.empty()) return out;
    auto eligible = [&](const Entry& e) { return e.kind != a && e.kind != b; };
    std::vector<std::pair<uint64_t, Entry>> all(messages.begin(), messages.end());
    // Zero and all ones both mean "from the end": the newest message when going older, the oldest
    // otherwise. Here count limits the messages visited, so filtered ones use it up.
    if (from == 0 || from == ~uint64_t{0}) {
      for (uint32_t n = 0; n < count && n < all.size(); ++n) {
        const auto& m = older ? all[all.size() - 1 - n] : all[n];
        if (eligible(m.second)) out.push_back(m.first);
      }
      return out;
    }
    // The start must be present, or the result is empty, and it is never returned itself.
    std::size_t at = 0;
    while (at < all.size() && all[at].first != from) ++at;
    if (at == all.size()) return out;
    // The directions count differently. With count 2 and the next kinds 120, 0, 0, where 120 is
    // filtered, going older skips it and returns two messages; going newer looks at two and
    // returns one.
    if (older) {
      for (std::size_t i = at; i-- > 0 && out.size() < count;)
        if (eligible(all[i].second)) out.push_back(all[i].first);
    } else {
      for (std::size_t i = at + 1; i < all.size() && i <= at + count; ++i)
        if (eligible(all[i].second)) out.push_back(all[i].first);
    }
    return out;
  }
};

// The values that keys, sequences, local indexes and times are drawn from.
// Small domains, so that local indexes, sequences and bindings collide often.
struct Domain {
  std::vector<uint32_t> sequences;  // high halves of keys, and sequences
  std::vector<uint32_t> locals;     // low halves of keys, and local indexes
  std::vector<uint32_t> times;
  int prefill = 0;  // messages stored at the start of each round
};

// Applies the same random operations to the list and the model and compares their answers. The
// fixed seed makes a run repeatable.
void RunAgainstTheModel(uint32_t seed, const Domain& domain) {
  std::mt19937 random(seed);
  auto pick = [&](uint32_t n) { return static_cast<uint32_t>(random() % n); };
  auto from = [&](const std::vector<uint32_t>& values) { return values[pick(static_cast<uint32_t>(values.size()))]; };
  auto key = [&] { return (uint64_t{from(domain.sequences)} << 32) | from(domain.locals); };
  auto sequence = [&] { return from(domain.sequences); };
  auto time = [&] { return from(domain.times); };

  for (int round = 0; round < 20; ++round) {
    // Declared before the list and so destroyed after it: detached messages outlive the history
    // they came from.
    std::vector<std::unique_ptr<qz::CMessageTgroupItem>> parking;
    CTgroupMsgList list;
    Model model;
    auto store = [&] {
      const uint64_t k = key();
      qz::CMessageTgroupItem* message = list.FindOrCreate(k);
      ASSERT_NE(message, nullptr);
      // Query results and Last are compared by this key, so it has to be set.
      message->SetMsgKey(k);
      const uint16_t kind = static_cast<uint16_t>(pick(3) == 0 ? 120 : pick(3));
      // A quarter of the times carry a bit above the low half, which Exists must reject even when
      // the low half agrees.
      const uint64_t t = pick(4) == 0 ? (uint64_t{1} << 32) | time() : time();
      message->SetContentKind(kind);
      message->SetMessageTime(t);
      model.messages[k] = Model::Entry{t, kind};
    };
    for (int n = 0; n < domain.prefill; ++n) store();
    for (int step = 0; step < 2000; ++step) {
      switch (pick(13)) {
        case 0: {
          const uint32_t s = pick(3) == 0 ? 0 : sequence();
          ASSERT_EQ(list.MakeKey(s), model.MakeKey(s));
          break;
        }
        case 1:
        case 2:
          store();
          break;
        case 3: {
          const uint64_t k = key();
          list.Remove(k);
          model.messages.erase(k);
          break;
        }
        case 4: {
          // One in eight has bit 32 set, and detaching it must change nothing.
          const uint64_t s = pick(8) == 0 ? (uint64_t{1} << 32) | sequence() : sequence();
          list.Detach(s, parking);
          model.Detach(s);
          break;
        }
        case 5: {
          const uint32_t i = from(domain.locals);
          const uint32_t s = sequence();
          ASSERT_EQ(list.Bind(i, s), model.Bind(i, s)) << i << " " << s;
          break;
        }
        case 6: {
          const uint64_t k = key();
          ASSERT_EQ(list.SequenceOf(k), model.SequenceOf(k));
          const uint32_t s = sequence();
          ASSERT_EQ(list.KeyOf(s), model.KeyOf(s)) << s;
          break;
        }
        case 7: {
          const uint32_t s = sequence();
          const uint32_t t = time();
          ASSERT_EQ(list.Exists(s, t), model.Exists(s, t)) << s << " " << t;
          break;
        }
        case 8: {
          const uint32_t s = pick(2) == 0 ? sequence() : pick(12);
          ASSERT_EQ(list.CheckSequence(s), model.Check(s)) << s;
          break;
        }
        case 9:
        case 10: {
          const uint64_t start = pick(3) == 0 ? 0 : pick(5) == 0 ? ~uint64_t{0} : key();
          const uint32_t count = pick(8);
          const bool older = pick(2) == 0;
          // 999999 does not fit a 16-bit kind and so filters nothing; kind 1 is filtered in either
          // case.
          const uint32_t skip = pick(2) == 0 ? 120 : 999999;
          // The extra null slot shows a write past count.
          std::vector<ITgroupMsg*> array(count + 1, nullptr);
          const uint32_t got = list.Query(array.data(), start, count, older, skip, 1);
          std::vector<uint64_t> keys;
          for (uint32_t n = 0; n < got; ++n) keys.push_back(array[n]->GetMsgKey());
          ASSERT_EQ(keys, model.Query(start, count, older, skip, 1)) << start << " " << count << " " << older;
          ASSERT_EQ(array[count], nullptr);
          // Without an array the same messages are counted.
          ASSERT_EQ(list.Query(nullptr, start, count, older, skip, 1), got);
          break;
        }
        case 11: {
          if (pick(4) == 0) {
            list.RemoveLowest(3);
            for (int n = 0; n < 3 && !model.messages.empty(); ++n) model.messages.erase(model.messages.begin());
          } else {
            list.RemoveIf([](qz::CMessageTgroupItem& m) { return m.GetContentKind() == 2; });
            for (auto it = model.messages.begin(); it != model.messages.end();)
              it = it->second.kind == 2 ? model.messages.erase(it) : std::next(it);
          }
          break;
        }
        case 12: {
          // About one step in 260 clears, so histories have time to grow between clears.
          if (pick(20) == 0) {
            list.Clear();
            model.messages.clear();
            model.seen.clear();
          }
          break;
        }
      }
      // Checked after each step, so a divergence is caught by the operation that caused it, not
      // much later.
      ASSERT_EQ(list.Count(), model.messages.size());
      qz::CMessageTgroupItem* last = list.Last();
      if (model.messages.empty()) {
        ASSERT_EQ(last, nullptr);
      } else {
        ASSERT_NE(last, nullptr);
        ASSERT_EQ(last->GetMsgKey(), model.messages.rbegin()->first);
      }
    }
  }
}

TEST(MessageList, MatchesTheScanningModelOverRandomOperations) {
  RunAgainstTheModel(12345, Domain{{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {0, 1, 2}});
}

// The ends of each 32-bit half: the local-index order, the key range of the
// last sequence and the (sequence, key) index must not wrap or stop short.
TEST(MessageList, MatchesTheScanningModelAtTheEndsOfTheKeyHalves) {
  RunAgainstTheModel(777, Domain{{0, 1, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu},
                                 {0, 1, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu},
                                 {0, 1, 0xFFFFFFFFu}});
}

// Enough distinct keys that a history spans many index nodes, so that
// splits, merges and paging across node boundaries meet the model too.
TEST(MessageList, MatchesTheScanningModelOverManyNodes) {
  Domain wide{{}, {0, 1, 2}, {0, 1, 2}, 1500};
  // 400 sequences and 3 local indexes allow 1200 keys; the 1500 prefill draws repeat some of them.
  for (uint32_t s = 0; s < 400; ++s) wide.sequences.push_back(s);
  RunAgainstTheModel(4242, wide);
}

// A detached message goes to its owner's keeping: nothing done to the
// history afterwards, clearing and destroying it included, reaches it.
TEST(MessageList, DetachHandsTheMessageToTheOwner) {
  std::vector<std::unique_ptr<qz::CMessageTgroupItem>> parking;
  CTgroupMsgList list;
  qz::CMessageTgroupItem* message = list.FindOrCreate(uint64_t{7} << 32);
  message->AddRelatedUser(1);
  list.FindOrCreate(uint64_t{9} << 32);
  list.Detach(7, parking);
  EXPECT_EQ(list.Count(), 1u);
  ASSERT_EQ(parking.size(), 1u);
  EXPECT_EQ(parking[0].get(), message);
  // Asking for more than the one message left is allowed.
  list.RemoveLowest(5);
  list.Clear();
  {
    CTgroupMsgList other;
    other.FindOrCreate(uint64_t{7} << 32)->AddRelatedUser(2);
    // The same sequence from another history is appended, and it survives that history's end.
    other.Detach(7, parking);
  }
  ASSERT_EQ(parking.size(), 2u);
  EXPECT_EQ(message->GetRelatedUserCount(), 1u);
  EXPECT_EQ(parking[1]->GetRelatedUserCount(), 1u);
}

TEST(SequenceSet, KeepsMergedRanges) {
  qz::CSequenceSet set;
  for (uint32_t s = 100; s < 200; ++s) EXPECT_TRUE(set.Insert(s));
  EXPECT_EQ(set.RangeCount(), 1u);
  // Counting down to 201 leaves 200 as the gap between 100-199 and 201-300; inserting it joins
  // them into 100-300.
  for (uint32_t s = 300; s > 200; --s) set.Insert(s);
  EXPECT_EQ(set.RangeCount(), 2u);
  EXPECT_FALSE(set.Contains(200));
  set.Insert(200);
  EXPECT_EQ(set.RangeCount(), 1u);
  EXPECT_TRUE(set.Contains(100));
  EXPECT_TRUE(set.Contains(300));
  EXPECT_FALSE(set.Contains(99));
  EXPECT_FALSE(set.Contains(301));

  // Both ends of the 32-bit range, without wrapping into each other.
  set.Insert(0xFFFFFFFFu);
  set.Insert(0);
  EXPECT_EQ(set.RangeCount(), 3u);
  // The two outer ranges grow inwards to 0xFFFFFFFE-0xFFFFFFFF and 0-1, so the count stays at
  // three.
  set.Insert(0xFFFFFFFEu);
  set.Insert(1);
  EXPECT_EQ(set.RangeCount(), 3u);
  EXPECT_TRUE(set.Contains(0xFFFFFFFEu));
  EXPECT_FALSE(set.Contains(0xFFFFFFFDu));
  EXPECT_TRUE(set.Contains(1));
  EXPECT_FALSE(set.Contains(2));
  set.Clear();
  EXPECT_FALSE(set.Contains(100));
}

}  // namespace
