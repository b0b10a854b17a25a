// CIndexedOrder<Key, Value, Hash>: the sequence behind every classroom queue
// and list whose host asks about one entry: "where does this user stand",
// "who stands at place k", "the first entry with this key". Each entry sits
// in a slot of one array, slots in sequence order with gaps where entries
// left; a Fenwick tree over the slots counts the live ones, so a position
// and the entry at a position take O(log n), and a flat hash from key to
// the chain of that key's slots (in slot order, so its head is the first
// match from the front) finds an entry in O(1). Keys may repeat and may
// change under an entry (the host renames records through their setters):
// Rekey moves the entry between chains without allocating.
//
// Every live slot also names the live slot behind it, so reading the first
// k entries costs O(k) however many gaps lie among them: a storm of
// re-raised hands leaves a gap at the front for every raise, and a reader
// that skipped them would pay for the whole storm on every redraw.
//
// Growth allocates (Reserve); everything else never does, so a caller that
// reserves before it takes anything away can fail without a change. Dead
// slots are squeezed out in place by Tidy once they outnumber the live
// ones, or when an end runs out of room; either costs what the order
// holds, so each removal pays O(1) for them overall. Tidy also moves an
// order that has shrunk far below its array into a smaller one (and keeps
// the old one should that allocation fail).
#ifndef DATACENTER_CHANNEL_INDEXED_ORDER_H_
#define DATACENTER_CHANNEL_INDEXED_ORDER_H_

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "frame/alloc.h"

namespace qz {

struct CIdHash {
  std::size_t operator()(uint32_t id) const { return static_cast<std::size_t>((id * 0x9E3779B97F4A7C15ull) >> 32); }
};

// The value of an order that holds nothing but its keys.
struct CNoValue {};

// Where a slot keeps its value; an order of bare keys spends no byte on it.
template <typename Value>
struct CSlotValue {
  Value value{};
};
template <>
struct CSlotValue<CNoValue> {
  static inline CNoValue value{};
};

template <typename Key, typename Value, typename Hash>
class CIndexedOrder {
 public:
  static constexpr uint32_t kNone = 0xFFFFFFFFu;

  CIndexedOrder() = default;
  CIndexedOrder(const CIndexedOrder&) = delete;
  CIndexedOrder& operator=(const CIndexedOrder&) = delete;

  void Swap(CIndexedOrder& other) noexcept {
    slots_.swap(other.slots_);
    tree_.swap(other.tree_);
    keys_.swap(other.keys_);
    std::swap(begin_, other.begin_);
    std::swap(end_, other.end_);
    std::swap(live_, other.live_);
    std::swap(head_, other.head_);
    std::swap(tail_, other.tail_);
    std::swap(fronts_, other.fronts_);
  }

  uint32_t Size() const { return live_; }

  // How many entries carry the key, and the first of them from the front.
  uint32_t Count(const Key& key) const {
    const KeyEntry* entry = FindKey(key);
    return entry == nullptr ? 0 : entry->count;
  }
  uint32_t First(const Key& key) const {
    const KeyEntry* entry = FindKey(key);
    return entry == nullptr ? kNone : entry->head;
  }
  // The next slot, behind `slot`, whose entry has the same key.
  uint32_t NextSame(uint32_t slot) const { return slots_[slot].next; }

  // The number of entries in front of the live `slot`.
  uint32_t Position(uint32_t slot) const {
    uint32_t sum = 0;
    for (uint32_t i = slot; i > 0; i -= i & (0u - i)) sum += tree_[i];
    return sum;
  }
  // The slot at `position`, which must be below Size().
  uint32_t SlotAt(uint32_t position) const {
    // Without gaps (no entry has left since the last squeeze) the slot is
    // plain arithmetic.
    if (end_ - begin_ == live_) return begin_ + position;
    if (position == 0) return head_;
    uint32_t slot = 0;
    uint32_t step = 1;
    while (step * 2 <= Capacity()) step *= 2;
    for (uint32_t left = position + 1; step > 0; step /= 2) {
      if (slot + step <= Capacity() && tree_[slot + step] < left) {
        slot += step;
        left -= tree_[slot];
      }
    }
    return slot;  // the tree counts from 1, slots from 0
  }

  const Key& KeyAt(uint32_t slot) const { return slots_[slot].key; }
  Value& ValueAt(uint32_t slot) { return slots_[slot].value; }
  const Value& ValueAt(uint32_t slot) const { return slots_[slot].value; }

  // Makes room for one more entry at the front or the back, with any key,
  // so that the Push that follows cannot fail; false, with nothing changed,
  // when the memory for it cannot be had.
  bool Reserve(bool atFront) {
    if (!ReserveKeys(live_ + 1)) return false;
    if (live_ == 0) begin_ = end_ = (fronts_ || atFront) ? Capacity() / 2 : 0;
    if (atFront ? begin_ > 0 : end_ < Capacity()) return true;
    if (atFront) fronts_ = true;
    const uint32_t slack = Slack();
    const uint32_t front = fronts_ ? slack : 0;
    const uint32_t wanted = front + live_ + slack;
    if (wanted <= Capacity()) {
      // Enough gaps: squeeze them out where the array is.
      Compact(atFront ? Capacity() - live_ - (fronts_ ? slack / 2 : 0) : front / 2);
      return true;
    }
    if (Grow(wanted, front)) return true;
    // No memory for a larger array; the gaps, if any, still make room.
    if (live_ == Capacity()) return false;
    Compact(atFront ? Capacity() - live_ : 0);
    return true;
  }

  // Room for `count` entries at the back in one go, for a whole new order.
  bool ReserveBack(uint32_t count) {
    if (!ReserveKeys(live_ + count)) return false;
    if (Capacity() - end_ >= count) return true;
    return Grow(live_ + count + (live_ + count) / 2 + 8, 0);
  }

  // Adds an entry at the front or the back and returns its slot; needs the
  // room that Reserve made.
  uint32_t Push(bool atFront, const Key& key, Value&& value) {
    const uint32_t slot = atFront ? --begin_ : end_++;
    Slot& s = slots_[slot];
    s.key = key;
    s.value = std::move(value);
    if (atFront) {
      s.behind = head_;
      head_ = slot;
      if (tail_ == kNone) tail_ = slot;
    } else {
      s.behind = kNone;
      if (tail_ == kNone) head_ = slot; else slots_[tail_].behind = slot;
      tail_ = slot;
    }
    ++live_;
    for (uint32_t i = slot + 1; i <= Capacity(); i += i & (0u - i)) ++tree_[i];
    Link(slot);
    return slot;
  }

  // Takes the entry out; its value is destroyed.
  void Erase(uint32_t slot) {
    const uint32_t ahead = Ahead(slot);
    Unlink(slot);
    Slot& s = slots_[slot];
    if (ahead == kNone) head_ = s.behind; else slots_[ahead].behind = s.behind;
    if (tail_ == slot) tail_ = ahead;
    s.value = Value();
    s.behind = kDead;
    --live_;
    for (uint32_t i = slot + 1; i <= Capacity(); i += i & (0u - i)) --tree_[i];
  }

  // Gives the entry at `slot` a new key; never allocates.
  void Rekey(uint32_t slot, const Key& key) {
    if (slots_[slot].key == key) return;
    Unlink(slot);
    slots_[slot].key = key;
    Link(slot);
  }

  // Squeezes the gaps out once they outnumber the entries, which a run of
  // removals pays for at O(1) each; the array itself shrinks when the
  // order holds far less than it did, so that later squeezes and growth
  // cost what the order holds now.
  void Tidy() {
    const uint32_t gaps = end_ - begin_ - live_;
    if (gaps <= live_ + 32) return;
    if (live_ == 0) {
      Clear();
      return;
    }
    const uint32_t slack = Slack();
    const uint32_t front = fronts_ ? slack : 0;
    const uint32_t wanted = front + live_ + slack;
    if (Capacity() > 2 * wanted + 64 && Grow(wanted, front)) {
      if (keys_.size() > std::size_t{live_} * 8 + 16) RehashKeys(KeysFor(live_));
      return;
    }
    Compact(fronts_ ? (Capacity() - live_) / 2 : 0);
  }

  void Clear() {
    std::vector<Slot>().swap(slots_);
    std::vector<uint32_t>().swap(tree_);
    std::vector<KeyEntry>().swap(keys_);
    begin_ = end_ = live_ = 0;
    head_ = tail_ = kNone;
  }

  // Calls f(slot) for the first `limit` entries, front first.
  template <typename F>
  void ForEach(uint32_t limit, F&& f) const {
    for (uint32_t slot = head_; slot != kNone && limit > 0; slot = slots_[slot].behind, --limit) f(slot);
  }

 private:
  // Marks a dead slot in place of the live slot behind it.
  static constexpr uint32_t kDead = 0xFFFFFFFEu;

  struct Slot : CSlotValue<Value> {
    Key key{};
    uint32_t prev = kNone;  // the chain of slots with the same key
    uint32_t next = kNone;
    uint32_t behind = kDead;  // the next live slot in the order, kNone at the back
    bool live() const { return behind != kDead; }
  };
  // Open addressing with linear probing; at most half full, so renames
  // (which never add entries) always find a free place without growing. A
  // place is free while its count is 0.
  struct KeyEntry {
    Key key{};
    uint32_t head = kNone;
    uint32_t tail = kNone;
    uint32_t count = 0;
  };

  uint32_t Capacity() const { return static_cast<uint32_t>(slots_.size()); }
  // The room an array keeps beyond its entries at each end it grows at.
  uint32_t Slack() const { return live_ < 16 ? 8 : live_ / 2; }
  // The live slot in front of the live `slot`, kNone for the first.
  uint32_t Ahead(uint32_t slot) const {
    if (slot == head_) return kNone;
    if (slots_[slot - 1].live()) return slot - 1;
    return SlotAt(Position(slot) - 1);
  }
  uint32_t KeyMask() const { return static_cast<uint32_t>(keys_.size()) - 1; }
  uint32_t Home(const Key& key) const { return static_cast<uint32_t>(Hash()(key)) & KeyMask(); }

  const KeyEntry* FindKey(const Key& key) const { return const_cast<CIndexedOrder*>(this)->FindKey(key); }
  KeyEntry* FindKey(const Key& key) {
    if (keys_.empty()) return nullptr;
    for (uint32_t i = Home(key);; i = (i + 1) & KeyMask()) {
      if (keys_[i].count == 0) return nullptr;
      if (keys_[i].key == key) return &keys_[i];
    }
  }
  KeyEntry& FindOrAddKey(const Key& key) {
    uint32_t i = Home(key);
    for (; keys_[i].count != 0; i = (i + 1) & KeyMask()) {
      if (keys_[i].key == key) return keys_[i];
    }
    // The caller links a slot at once, which makes the count 1.
    keys_[i].key = key;
    return keys_[i];
  }
  void RemoveKey(KeyEntry& entry) {
    // Backward-shift deletion: pull later entries of the probe run into the
    // hole when their home allows, so no tombstones are needed.
    uint32_t hole = static_cast<uint32_t>(&entry - keys_.data());
    for (uint32_t j = (hole + 1) & KeyMask(); keys_[j].count != 0; j = (j + 1) & KeyMask()) {
      const uint32_t home = Home(keys_[j].key);
      const bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
      if (movable) {
        keys_[hole] = keys_[j];
        hole = j;
      }
    }
    keys_[hole] = KeyEntry();
  }
  static std::size_t KeysFor(uint32_t count) {
    std::size_t size = 16;
    while (size < std::size_t{count} * 2) size *= 2;
    return size;
  }
  bool ReserveKeys(uint32_t count) {
    if (std::size_t{count} * 2 <= keys_.size()) return true;
    return RehashKeys(KeysFor(count));
  }
  // Moves the keys into a table of `size` places; false, with nothing
  // changed, without the memory for it.
  bool RehashKeys(std::size_t size) {
    std::vector<KeyEntry> old;
    if (!TryInsert([&] { old.resize(size); })) return false;
    old.swap(keys_);
    for (const KeyEntry& entry : old) {
      if (entry.count != 0) FindOrAddKey(entry.key) = entry;
    }
    return true;
  }

  // Chains are kept in slot order; a new slot almost always joins at one
  // end, and only a rename into a key that already has entries walks.
  void Link(uint32_t slot) {
    Slot& s = slots_[slot];
    KeyEntry& entry = FindOrAddKey(s.key);
    ++entry.count;
    if (entry.head == kNone) {
      entry.head = entry.tail = slot;
      s.prev = s.next = kNone;
    } else if (slot > entry.tail) {
      s.prev = entry.tail;
      s.next = kNone;
      slots_[entry.tail].next = slot;
      entry.tail = slot;
    } else if (slot < entry.head) {
      s.prev = kNone;
      s.next = entry.head;
      slots_[entry.head].prev = slot;
      entry.head = slot;
    } else {
      uint32_t before = entry.head;
      while (slots_[before].next < slot) before = slots_[before].next;
      s.prev = before;
      s.next = slots_[before].next;
      slots_[s.next].prev = slot;
      slots_[before].next = slot;
    }
  }
  void Unlink(uint32_t slot) {
    Slot& s = slots_[slot];
    KeyEntry& entry = *FindKey(s.key);
    if (s.prev == kNone) entry.head = s.next; else slots_[s.prev].next = s.next;
    if (s.next == kNone) entry.tail = s.prev; else slots_[s.next].prev = s.prev;
    s.prev = s.next = kNone;
    if (--entry.count == 0) RemoveKey(entry);
  }

  // The new slot of every live entry, once the entries are laid out from
  // `first` on, is written into the tree (which is rebuilt afterwards) so
  // that the chains can be renumbered in one pass.
  // The walks follow the live slots, and the chains' ends are found from
  // their first and last slots, so renumbering costs what the order holds
  // now, not what its array and key table once held.
  void Renumber(uint32_t first) {
    uint32_t next = first;
    for (uint32_t slot = head_; slot != kNone; slot = slots_[slot].behind) tree_[slot] = next++;
    auto moved = [this](uint32_t slot) { return slot == kNone ? kNone : tree_[slot]; };
    for (uint32_t slot = head_; slot != kNone; slot = slots_[slot].behind) {
      Slot& s = slots_[slot];
      if (s.prev == kNone) FindKey(s.key)->head = tree_[slot];
      if (s.next == kNone) FindKey(s.key)->tail = tree_[slot];
      s.prev = moved(s.prev);
      s.next = moved(s.next);
    }
  }
  // Once the entries lie side by side from begin_, each one's successor is
  // the next slot.
  void Relink() {
    for (uint32_t slot = begin_; slot < end_; ++slot) slots_[slot].behind = slot + 1 < end_ ? slot + 1 : kNone;
    head_ = live_ == 0 ? kNone : begin_;
    tail_ = live_ == 0 ? kNone : end_ - 1;
  }
  void RebuildTree() {
    for (uint32_t i = 1; i <= Capacity(); ++i) tree_[i] = slots_[i - 1].live() ? 1 : 0;
    for (uint32_t i = 1; i <= Capacity(); ++i) {
      const uint32_t parent = i + (i & (0u - i));
      if (parent <= Capacity()) tree_[parent] += tree_[i];
    }
  }

  // Lays the live entries out from `first` on, in the array they are in.
  void Compact(uint32_t first) {
    Renumber(first);
    auto move_to = [this](uint32_t from) {
      const uint32_t to = tree_[from];
      slots_[to] = std::move(slots_[from]);
      slots_[from] = Slot();
    };
    // How far an entry moves shrinks (or turns negative) towards the back,
    // so the entries that move to the front go first, front to back, into
    // places nothing still needs, and then those that move to the back,
    // back to front.
    for (uint32_t slot = begin_; slot < end_; ++slot) {
      if (slots_[slot].live() && tree_[slot] < slot) move_to(slot);
    }
    for (uint32_t slot = end_; slot-- > begin_;) {
      if (slots_[slot].live() && tree_[slot] > slot) move_to(slot);
    }
    begin_ = first;
    end_ = first + live_;
    Relink();
    RebuildTree();
  }

  // Moves the entries into a new array of `capacity` slots (larger or
  // smaller), from `first` on.
  bool Grow(uint32_t capacity, uint32_t first) {
    std::vector<Slot> slots;
    std::vector<uint32_t> tree;
    if (!TryInsert([&] {
          slots.resize(capacity);
          tree.resize(std::size_t{capacity} + 1);
        }))
      return false;
    Renumber(first);
    for (uint32_t slot = head_; slot != kNone;) {
      const uint32_t behind = slots_[slot].behind;
      slots[tree_[slot]] = std::move(slots_[slot]);
      slot = behind;
    }
    slots_.swap(slots);
    tree_.swap(tree);
    begin_ = first;
    end_ = first + live_;
    Relink();
    RebuildTree();
    return true;
  }

  std::vector<Slot> slots_;
  std::vector<uint32_t> tree_;  // Fenwick tree over the slots, from 1
  std::vector<KeyEntry> keys_;
  uint32_t begin_ = 0;  // the live entries lie in [begin_, end_)
  uint32_t end_ = 0;
  uint32_t live_ = 0;
  uint32_t head_ = kNone;  // the first and the last live slot
  uint32_t tail_ = kNone;
  bool fronts_ = false;  // entries have been put at the front: keep room there
};

// Writes at(slot) for the first entries of `order`, at most `capacity`,
// into `array` and returns how many; a null array takes nothing.
template <typename T, typename Order, typename At>
uint32_t CopyOrder(T* array, uint32_t capacity, const Order& order, At&& at) {
  if (array == nullptr) return 0;
  uint32_t written = 0;
  order.ForEach(capacity, [&](uint32_t slot) { array[written++] = at(slot); });
  return written;
}

}  // namespace qz

#endif  // DATACENTER_CHANNEL_INDEXED_ORDER_H_
