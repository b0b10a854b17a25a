// CMessageList: one chat history (a peer's or a tgroup's), and the set of
// server sequence numbers it has seen.
//
// A history orders its messages by a 64-bit key: the server sequence in the
// high 32 bits, 0 or a local index in the low 32 bits (a message created
// here before the server numbered it). It also maps keys of local messages
// to the sequence the server assigned later and remembers which sequences
// the host has checked.
//
// The host calls these operations on every message it receives or pages,
// and a one-to-one history has no size limit, so every keyed question is
// answered by a tree look-up or a range of the key order, never by a walk
// over the whole history; the indexes that make that possible are described
// at their members. Only the removals by content kind or reference, which
// must look at every message anyway, walk the history. Every index is a
// BTreeMap: a busy one-to-one history reaches a million messages, where a
// node-per-entry tree turns each look-up into a chain of cache misses and
// costs more heap per entry than the index is worth.
#ifndef DATACENTER_DATACENTER_MESSAGE_LIST_H_
#define DATACENTER_DATACENTER_MESSAGE_LIST_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "frame/alloc.h"
#include "frame/btree_map.h"
#include "frame/slab_pool.h"
#include "messages/single_msg.h"
#include "messages/tgroup_msg.h"

namespace qz {

namespace state {
class CStateCodec;
}

// A set of 32-bit sequence numbers kept as disjoint, non-adjacent closed
// ranges: the server numbers messages consecutively, so a history that has
// checked a hundred thousand sequences usually holds a handful of ranges.
class CSequenceSet {
 public:
  bool Contains(uint32_t sequence) const;
  // False only when memory for a new range cannot be had.
  bool Insert(uint32_t sequence);
  void Clear() { ranges_.clear(); }
  std::size_t RangeCount() const { return ranges_.size(); }

 private:
  // A saved state writes the ranges and files them back in order.
  friend class state::CStateCodec;

  BTreeMap<uint32_t, uint32_t> ranges_;  // first → last
};

inline uint32_t SequenceOfKey(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
inline uint32_t LocalIndexOfKey(uint64_t key) { return static_cast<uint32_t>(key); }
inline uint64_t KeyOfSequence(uint32_t sequence) { return static_cast<uint64_t>(sequence) << 32; }

// Msg is the message class the history creates, I the interface it hands out.
template <typename Msg, typename I>
class CMessageList {
 public:
  CMessageList() = default;
  CMessageList(const CMessageList&) = delete;
  CMessageList& operator=(const CMessageList&) = delete;

  // A key for a message of sequence `sequence`; for 0, a local key under
  // the highest sequence seen so far with the next local index.
  uint64_t MakeKey(uint32_t sequence);
  // Records that the first message (in key order) with local index
  // `localIndex` was numbered `sequence` by the server. A key bound once
  // keeps its sequence. False for index 0, no such message, or no memory.
  bool Bind(uint32_t localIndex, uint32_t sequence);
  // The bound sequence of `key`, or its high half when it was never bound.
  uint32_t SequenceOf(uint64_t key) const;
  // The lowest key bound to `sequence`, or the server key of `sequence`.
  uint64_t KeyOf(uint32_t sequence) const;

  // The message under `key`, created when there is none; null only when
  // memory runs out (nothing is left half-stored then).
  Msg* FindOrCreate(uint64_t key);
  Msg* Find(uint64_t key) const;
  Msg* Last() const;
  uint32_t Count() const { return static_cast<uint32_t>(messages_.size()); }

  // Destroys the message under `key`, if any.
  void Remove(uint64_t key);
  // Destroys the `count` messages with the lowest keys (all when fewer).
  void RemoveLowest(std::size_t count);
  // Destroys every message for which `match(message)` holds.
  template <typename Match>
  void RemoveIf(Match match);
  // Unlists the first message whose key's high half equals `sequence`
  // without destroying it (the host may still hold it) and moves it to
  // `parking`, which the owner keeps beyond any operation on this history,
  // Clear included. When `parking` cannot grow the message stays listed.
  void Detach(uint64_t sequence, std::vector<std::unique_ptr<Msg>>& parking);

  // Whether a message of `sequence` has the time `time` (a 64-bit time
  // whose high half is 0).
  bool Exists(uint32_t sequence, uint32_t time) const;
  // True when `sequence` was checked before; otherwise remembers it.
  bool CheckSequence(uint32_t sequence);

  // Destroys every listed message and forgets the checked sequences.
  // Bindings, the next local index and the highest sequence stay, so keys
  // made afterwards are never reused.
  void Clear();

  // Pages through the history; see the data center's GetSingleMsgList.
  // Messages of content kind `skipA` or `skipB` are passed over.
  uint32_t Query(I** array, uint64_t fromKey, uint32_t count, bool older, uint32_t skipA, uint32_t skipB) const;

 private:
  // A saved state writes the history and its indexes and builds them back
  // in key order, without the per-message look-ups of FindOrCreate.
  friend class state::CStateCodec;

  using Messages = BTreeMap<uint64_t, std::unique_ptr<Msg>>;

  // Orders keys by local index first, then by key: the first key of a local
  // index is the lower bound of the index itself (whose high half is 0).
  struct ByLocalIndex {
    bool operator()(uint64_t a, uint64_t b) const {
      const uint32_t ia = LocalIndexOfKey(a);
      const uint32_t ib = LocalIndexOfKey(b);
      return ia != ib ? ia < ib : a < b;
    }
  };

  // A binding as the KeyOf index orders it: by sequence, then key.
  struct SequenceKey {
    uint32_t sequence;
    uint64_t key;
    bool operator<(const SequenceKey& other) const {
      return sequence != other.sequence ? sequence < other.sequence : key < other.key;
    }
  };

  typename Messages::iterator Erase(typename Messages::iterator it);

  // The rooms of the history's messages; declared first, so that it goes
  // last (a detached message outlives it on its own).
  CRecordPool<Msg> pool_;
  // The history, in key order.
  Messages messages_;
  // Index for Bind: the keys of listed messages whose local index is not 0
  // (index 0 never binds, so server messages cost nothing here), ordered by
  // local index and then key, so the first message of an index in key order
  // is one lower_bound away. Kept in step by every insertion and erasure.
  // (The mapped byte is unused: the index is a set.)
  BTreeMap<uint64_t, uint8_t, ByLocalIndex> local_keys_;
  // Bindings, key → sequence, for SequenceOf.
  BTreeMap<uint64_t, uint32_t> key_sequences_;
  // The same bindings as (sequence, key) pairs, for KeyOf: the lowest key of
  // a sequence is the lower bound of (sequence, 0). A set, as above.
  BTreeMap<SequenceKey, uint8_t> sequence_keys_;
  CSequenceSet seen_;
  uint32_t next_local_index_ = 1;
  uint32_t highest_sequence_ = 0;
};

template <typename Msg, typename I>
uint64_t CMessageList<Msg, I>::MakeKey(uint32_t sequence) {
  if (sequence > highest_sequence_) highest_sequence_ = sequence;
  if (sequence != 0) return KeyOfSequence(sequence);
  return KeyOfSequence(highest_sequence_) + next_local_index_++;
}

template <typename Msg, typename I>
bool CMessageList<Msg, I>::Bind(uint32_t localIndex, uint32_t sequence) {
  if (localIndex == 0) return false;
  auto first = local_keys_.lower_bound(static_cast<uint64_t>(localIndex));
  if (first == local_keys_.end() || LocalIndexOfKey(first.key()) != localIndex) return false;
  const uint64_t key = first.key();
  auto bound = key_sequences_.try_emplace(key, sequence);
  if (!bound.second) return bound.first != key_sequences_.end();
  if (!sequence_keys_.try_emplace(SequenceKey{sequence, key}, uint8_t{0}).second) {
    key_sequences_.erase(bound.first);
    return false;
  }
  return true;
}

template <typename Msg, typename I>
uint32_t CMessageList<Msg, I>::SequenceOf(uint64_t key) const {
  auto bound = key_sequences_.find(key);
  return bound != key_sequences_.end() ? bound->second : SequenceOfKey(key);
}

template <typename Msg, typename I>
uint64_t CMessageList<Msg, I>::KeyOf(uint32_t sequence) const {
  auto first = sequence_keys_.lower_bound(SequenceKey{sequence, 0});
  if (first != sequence_keys_.end() && first.key().sequence == sequence) return first.key().key;
  return KeyOfSequence(sequence);
}

template <typename Msg, typename I>
Msg* CMessageList<Msg, I>::FindOrCreate(uint64_t key) {
  // One descent for both a present key and a new one: the entry is made
  // first and filled, or taken back when the message cannot be had.
  auto stored = messages_.try_emplace(key);
  if (!stored.second) return stored.first != messages_.end() ? stored.first.value().get() : nullptr;
  std::unique_ptr<Msg> created = pool_.New();
  if (created == nullptr || (LocalIndexOfKey(key) != 0 && !local_keys_.try_emplace(key, uint8_t{0}).second)) {
    messages_.erase(stored.first);
    return nullptr;
  }
  stored.first.value() = std::move(created);
  return stored.first.value().get();
}

template <typename Msg, typename I>
Msg* CMessageList<Msg, I>::Find(uint64_t key) const {
  auto found = messages_.find(key);
  return found != messages_.end() ? found->second.get() : nullptr;
}

template <typename Msg, typename I>
Msg* CMessageList<Msg, I>::Last() const {
  return messages_.empty() ? nullptr : std::prev(messages_.end()).value().get();
}

template <typename Msg, typename I>
typename CMessageList<Msg, I>::Messages::iterator CMessageList<Msg, I>::Erase(typename Messages::iterator it) {
  if (LocalIndexOfKey(it.key()) != 0) local_keys_.erase(it.key());
  return messages_.erase(it);
}

template <typename Msg, typename I>
void CMessageList<Msg, I>::Remove(uint64_t key) {
  auto found = messages_.find(key);
  if (found != messages_.end()) Erase(found);
}

template <typename Msg, typename I>
void CMessageList<Msg, I>::RemoveLowest(std::size_t count) {
  for (auto it = messages_.begin(); count > 0 && it != messages_.end(); --count) it = Erase(it);
}

template <typename Msg, typename I>
template <typename Match>
void CMessageList<Msg, I>::RemoveIf(Match match) {
  for (auto it = messages_.begin(); it != messages_.end();) {
    if (match(*it.value())) {
      it = Erase(it);
    } else {
      ++it;
    }
  }
}

template <typename Msg, typename I>
void CMessageList<Msg, I>::Detach(uint64_t sequence, std::vector<std::unique_ptr<Msg>>& parking) {
  // The messages of a sequence are the key range [sequence << 32, (sequence + 1) << 32).
  if (sequence > 0xFFFFFFFFull) return;
  auto first = messages_.lower_bound(KeyOfSequence(static_cast<uint32_t>(sequence)));
  if (first == messages_.end() || SequenceOfKey(first.key()) != sequence) return;
  // When the message cannot be parked for lack of memory it stays listed:
  // better a message still shown than a pointer the host holds dangling.
  if (!TryInsert([&] { parking.push_back(std::move(first.value())); })) return;
  Erase(first);
}

template <typename Msg, typename I>
bool CMessageList<Msg, I>::Exists(uint32_t sequence, uint32_t time) const {
  // Only the key range of the sequence is looked at: the server message and
  // the few local ones sent under it. Times are not indexed because the
  // host sets them on the message itself, after it is stored.
  const uint64_t first = KeyOfSequence(sequence);
  const uint64_t last = first | 0xFFFFFFFFull;
  for (auto it = messages_.lower_bound(first); it != messages_.end() && it.key() <= last; ++it)
    if (it.value()->GetMessageTime() == time) return true;
  return false;
}

template <typename Msg, typename I>
bool CMessageList<Msg, I>::CheckSequence(uint32_t sequence) {
  if (seen_.Contains(sequence)) return true;
  seen_.Insert(sequence);
  return false;
}

template <typename Msg, typename I>
void CMessageList<Msg, I>::Clear() {
  local_keys_.clear();
  messages_.clear();
  seen_.Clear();
}

template <typename Msg, typename I>
uint32_t CMessageList<Msg, I>::Query(I** array, uint64_t fromKey, uint32_t count, bool older, uint32_t skipA,
                                     uint32_t skipB) const {
  if (count == 0 || messages_.empty()) return 0;
  uint32_t collected = 0;
  auto collect = [&](Msg* message) {
    const uint32_t kind = message->GetContentKind();
    if (kind == skipA || kind == skipB) return;
    if (array != nullptr) array[collected] = message;
    ++collected;
  };
  const bool no_start = fromKey == 0 || fromKey == ~uint64_t{0};
  if (no_start) {
    // `count` bounds the messages looked at, from the newest or the oldest.
    uint32_t looked = 0;
    if (older) {
      for (auto it = messages_.end(); it != messages_.begin() && looked < count; ++looked) {
        --it;
        collect(it.value().get());
      }
    } else {
      for (auto it = messages_.begin(); it != messages_.end() && looked < count; ++it, ++looked)
        collect(it.value().get());
    }
    return collected;
  }
  auto start = messages_.find(fromKey);
  if (start == messages_.end()) return 0;
  if (older) {
    // Going back from a start key, `count` bounds the messages collected.
    for (auto it = start; it != messages_.begin() && collected < count;) {
      --it;
      collect(it.value().get());
    }
  } else {
    uint32_t looked = 0;
    for (auto it = std::next(start); it != messages_.end() && looked < count; ++it, ++looked)
      collect(it.value().get());
  }
  return collected;
}

using CSingleMsgList = CMessageList<CMessageSingleItem, ISingleMsg>;
using CTgroupMsgList = CMessageList<CMessageTgroupItem, ITgroupMsg>;

extern template class CMessageList<CMessageSingleItem, ISingleMsg>;
extern template class CMessageList<CMessageTgroupItem, ITgroupMsg>;

}  // namespace qz

#endif  // DATACENTER_DATACENTER_MESSAGE_LIST_H_
