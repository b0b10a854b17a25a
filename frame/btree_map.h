// BTreeMap: the ordered map for stores that grow to a million entries.
//
// A B+tree: every entry lives in a leaf, keys side by side in one array and
// values in a parallel one, so a search reads a few contiguous key arrays
// instead of chasing one heap node per comparison as a red-black tree does;
// at a million entries that is the difference between ~4 cache misses and
// ~20 per look-up. Inner nodes hold separator keys and child pointers only.
// Leaves are linked both ways, so iteration in either direction is a walk
// along arrays.
//
// The interface follows std::map where the stores need it, with these
// differences:
//   - An iterator dereferences to a proxy {const Key& first; Value& second}
//     (entries are not stored as pairs); `it->first`, `it->second`,
//     `it.key()` and `it.value()` all work.
//   - Every insertion and erasure invalidates every iterator, except the one
//     an erasure returns. Pointers to values move too: store owned entities
//     by std::unique_ptr when callers keep pointers to them.
//   - Insertion never throws for lack of memory. Nodes are allocated with
//     non-throwing new before anything changes; when one cannot be had,
//     try_emplace/insert return {end(), false} and the map is as it was.
//     A key that is already present gives {its iterator, false}, so
//     `!inserted && it == end()` is the failure and nothing else is.
//   - Key and Value must move without throwing, and Key must copy without
//     throwing (separators are copies of keys). Constructing the value from
//     try_emplace's arguments happens before the map is touched, so an
//     exception from it leaves the map unchanged.
//   - Move-only.
//
// Nodes come from the map's own pools, one for leaves and one for inner
// nodes, each carved from slabs that grow with the map (doubling up to
// kSlabBytes). Left to the general heap, the nodes of a store land between
// the records it indexes (a chat message, a contact: a few hundred bytes
// each), so at a million entries every level of a look-up is a cache and
// TLB miss on a page of its own; from slabs, the inner levels of a
// million-entry map fit in a few hundred kilobytes and the leaves sit
// together. A node given back goes on its pool's free list for the next
// split; a slab goes back to the heap when the map is cleared, destroyed
// or emptied, or when the newest slab's last node is given back (so a
// failed insertion leaves the heap exactly as it was). The one exception is
// a map that is a single leaf: its leaf comes from the general heap with
// room for just the entries it has had so far (doubling as it fills, up to
// a full node), since most maps of a client are small (a short chat
// history has several indexes of one or two entries each) and a full node
// and slab per map would cost more than the entries themselves.
//
// kNodeBytes sizes the nodes; the default keeps a node of 8-byte keys and
// pointers at 64 entries. Tests use small nodes to build deep trees.
#ifndef DATACENTER_FRAME_BTREE_MAP_H_
#define DATACENTER_FRAME_BTREE_MAP_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

namespace qz {

namespace btree_detail {

// Up to this many bytes of nodes in one slab.
constexpr std::size_t kSlabBytes = 64 * 1024 - 64;

// Nodes of one type for one map. Slots are handed out from the newest slab
// in address order, then from the free list of given-back slots. A slot
// given back right below the bump pointer is un-bumped instead, so nodes
// taken and given back in reverse order (a rolled-back insertion) leave no
// trace, down to the newest slab itself.
template <typename Node>
class NodePool {
  static_assert(alignof(Node) <= alignof(std::max_align_t), "nodes must fit the heap's alignment");
  union Slot {
    Slot* next;
    alignas(Node) unsigned char bytes[sizeof(Node)];
  };
  struct Slab {
    Slab* older;
    Slot* end;
  };
  static constexpr std::size_t kHeader = (sizeof(Slab) + alignof(Slot) - 1) / alignof(Slot) * alignof(Slot);
  static constexpr std::size_t kMaxSlots = kSlabBytes / sizeof(Slot) > 0 ? kSlabBytes / sizeof(Slot) : 1;

 public:
  NodePool() = default;
  ~NodePool() { Clear(); }
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;
  NodePool(NodePool&& other) noexcept { Steal(other); }
  NodePool& operator=(NodePool&& other) noexcept {
    if (this != &other) {
      Clear();
      Steal(other);
    }
    return *this;
  }

  // Raw room for one node, or null when no slab could be had.
  void* Take() noexcept {
    if (free_ != nullptr) {
      Slot* slot = free_;
      free_ = slot->next;
      return slot;
    }
    if (bump_ == end_ && !Grow()) return nullptr;
    return bump_++;
  }
  // Gives back room had from Take (the node already destroyed).
  void Give(void* room) noexcept {
    Slot* slot = static_cast<Slot*>(room);
    if (slot + 1 == bump_) {
      --bump_;
      if (bump_ == First(newest_)) DropNewest();
      return;
    }
    slot->next = free_;
    free_ = slot;
  }
  // Returns every slab to the heap; every node must be destroyed already.
  void Clear() noexcept {
    while (newest_ != nullptr) {
      Slab* older = newest_->older;
      ::operator delete(newest_);
      newest_ = older;
    }
    free_ = bump_ = end_ = nullptr;
    slots_ = 0;
  }

 private:
  static Slot* First(Slab* slab) {
    return reinterpret_cast<Slot*>(reinterpret_cast<unsigned char*>(slab) + kHeader);
  }
  // A slab as large as the pool so far (at least one slot, at most
  // kMaxSlots), so the room never taken stays below half the pool.
  bool Grow() noexcept {
    std::size_t slots = slots_ == 0 ? 1 : slots_;
    if (slots > kMaxSlots) slots = kMaxSlots;
    void* raw = ::operator new(kHeader + slots * sizeof(Slot), std::nothrow);
    if (raw == nullptr) return false;
    Slab* slab = new (raw) Slab{newest_, nullptr};
    slab->end = First(slab) + slots;
    newest_ = slab;
    bump_ = First(slab);
    end_ = slab->end;
    slots_ += slots;
    return true;
  }
  // The newest slab is wholly unused: back to the heap, the one before it
  // (full, or it would not have grown) becomes the newest.
  void DropNewest() noexcept {
    Slab* slab = newest_;
    newest_ = slab->older;
    slots_ -= static_cast<std::size_t>(slab->end - First(slab));
    ::operator delete(slab);
    bump_ = end_ = newest_ != nullptr ? newest_->end : nullptr;
  }
  void Steal(NodePool& other) noexcept {
    newest_ = other.newest_;
    free_ = other.free_;
    bump_ = other.bump_;
    end_ = other.end_;
    slots_ = other.slots_;
    other.newest_ = nullptr;
    other.free_ = other.bump_ = other.end_ = nullptr;
    other.slots_ = 0;
  }

  Slab* newest_ = nullptr;
  Slot* free_ = nullptr;
  Slot* bump_ = nullptr;  // next never-used slot of the newest slab
  Slot* end_ = nullptr;
  std::size_t slots_ = 0;  // in all slabs
};

}  // namespace btree_detail

template <typename Key, typename Value, typename Compare = std::less<Key>, std::size_t kNodeBytes = 1024>
class BTreeMap {
  static_assert(std::is_nothrow_move_constructible<Key>::value, "keys must move without throwing");
  static_assert(std::is_nothrow_copy_constructible<Key>::value, "keys must copy without throwing");
  static_assert(std::is_nothrow_copy_assignable<Key>::value, "keys must copy without throwing");
  static_assert(std::is_nothrow_move_constructible<Value>::value, "values must move without throwing");

  static constexpr std::size_t Clamp(std::size_t n) { return n < 4 ? 4 : (n > 250 ? 250 : n); }

 public:
  static constexpr std::size_t kLeafCapacity = Clamp(kNodeBytes / (sizeof(Key) + sizeof(Value)));
  static constexpr std::size_t kInnerCapacity = Clamp(kNodeBytes / (sizeof(Key) + sizeof(void*)));

 private:
  static constexpr std::size_t kLeafAlign = alignof(void*) > alignof(Key)
                                                ? (alignof(void*) > alignof(Value) ? alignof(void*) : alignof(Value))
                                                : (alignof(Key) > alignof(Value) ? alignof(Key) : alignof(Value));
  // A leaf's room holds `cap` values, last first, then this header, then
  // `cap` keys. Every leaf of a tree with inner nodes has kLeafCapacity;
  // only a lone root leaf is smaller (see Place), so a map of a few entries
  // costs a few dozen bytes, not a full node. Key i and value i lie at
  // fixed distances above and below the header whatever the capacity, so
  // reaching an entry costs what it did with fixed arrays.
  struct alignas(kLeafAlign) Leaf {
    explicit Leaf(std::size_t capacity) noexcept : cap(static_cast<std::uint32_t>(capacity)) {}
    static constexpr std::size_t kKeysAt = (sizeof(std::uint32_t) * 2 + sizeof(void*) * 2 + alignof(Key) - 1) /
                                           alignof(Key) * alignof(Key);
    // The values' room below the header.
    static constexpr std::size_t Below(std::size_t capacity) {
      return (capacity * sizeof(Value) + kLeafAlign - 1) / kLeafAlign * kLeafAlign;
    }
    static constexpr std::size_t Bytes(std::size_t capacity) { return Below(capacity) + kKeysAt + capacity * sizeof(Key); }

    Key* keys() { return reinterpret_cast<Key*>(reinterpret_cast<unsigned char*>(this) + kKeysAt); }
    const Key* keys() const { return reinterpret_cast<const Key*>(reinterpret_cast<const unsigned char*>(this) + kKeysAt); }
    Value* value(std::size_t i) {
      return reinterpret_cast<Value*>(reinterpret_cast<unsigned char*>(this) - (i + 1) * sizeof(Value));
    }
    const Value* value(std::size_t i) const {
      return reinterpret_cast<const Value*>(reinterpret_cast<const unsigned char*>(this) - (i + 1) * sizeof(Value));
    }
    void* room() { return reinterpret_cast<unsigned char*>(this) - Below(cap); }
    bool small() const { return cap < kLeafCapacity; }

    std::uint32_t count = 0;
    std::uint32_t cap;
    Leaf* prev = nullptr;
    Leaf* next = nullptr;
  };
  // A full leaf's room, as the leaf pool hands it out.
  struct alignas(kLeafAlign) FullLeaf {
    unsigned char bytes[Leaf::Bytes(kLeafCapacity)];
  };
  // The lone root leaf starts with room for this many entries and doubles.
  static constexpr std::size_t kFirstLeafCapacity = 1;
  struct Inner {
    Inner() noexcept {}
    ~Inner() {}
    std::size_t count = 0;  // keys; children are count + 1
    union {
      Key keys[kInnerCapacity];
    };
    void* children[kInnerCapacity + 1];
  };
  struct Pools {
    btree_detail::NodePool<FullLeaf> leaves;
    btree_detail::NodePool<Inner> inners;
  };

  static constexpr std::size_t kLeafMin = kLeafCapacity / 2;
  static constexpr std::size_t kInnerMin = kInnerCapacity / 2;
  // Deeper than any tree whose size fits in a size_t.
  static constexpr std::size_t kMaxHeight = 64;

  template <bool kConst>
  class Iter {
    using MapPtr = std::conditional_t<kConst, const BTreeMap*, BTreeMap*>;
    using V = std::conditional_t<kConst, const Value, Value>;

   public:
    struct Ref {
      const Key& first;
      V& second;
      const Ref* operator->() const { return this; }
    };
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = std::pair<const Key, Value>;
    using difference_type = std::ptrdiff_t;
    using reference = Ref;
    using pointer = Ref;

    Iter() = default;
    // A non-const iterator converts to a const one.
    template <bool kOther, typename = std::enable_if_t<kConst && !kOther>>
    Iter(const Iter<kOther>& other) : map_(other.map_), leaf_(other.leaf_), pos_(other.pos_) {}

    const Key& key() const { return leaf_->keys()[pos_]; }
    V& value() const { return *leaf_->value(pos_); }
    Ref operator*() const { return Ref{key(), value()}; }
    Ref operator->() const { return Ref{key(), value()}; }

    Iter& operator++() {
      if (++pos_ == leaf_->count) {
        leaf_ = leaf_->next;
        pos_ = 0;
      }
      return *this;
    }
    Iter operator++(int) {
      Iter before = *this;
      ++*this;
      return before;
    }
    // Decrementing end() gives the last entry.
    Iter& operator--() {
      if (leaf_ == nullptr) {
        leaf_ = map_->tail_;
        pos_ = leaf_->count - 1;
      } else if (pos_ == 0) {
        leaf_ = leaf_->prev;
        pos_ = leaf_->count - 1;
      } else {
        --pos_;
      }
      return *this;
    }
    Iter operator--(int) {
      Iter before = *this;
      --*this;
      return before;
    }
    friend bool operator==(const Iter& a, const Iter& b) { return a.leaf_ == b.leaf_ && a.pos_ == b.pos_; }
    friend bool operator!=(const Iter& a, const Iter& b) { return !(a == b); }

   private:
    friend class BTreeMap;
    template <bool>
    friend class Iter;
    Iter(MapPtr map, Leaf* leaf, std::size_t pos) : map_(map), leaf_(leaf), pos_(pos) {}

    MapPtr map_ = nullptr;
    Leaf* leaf_ = nullptr;  // null at end()
    std::size_t pos_ = 0;
  };

 public:
  using key_type = Key;
  using mapped_type = Value;
  using size_type = std::size_t;
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  BTreeMap() = default;
  explicit BTreeMap(const Compare& compare) : compare_(compare) {}
  ~BTreeMap() { clear(); }
  BTreeMap(const BTreeMap&) = delete;
  BTreeMap& operator=(const BTreeMap&) = delete;
  BTreeMap(BTreeMap&& other) noexcept { Steal(other); }
  BTreeMap& operator=(BTreeMap&& other) noexcept {
    if (this != &other) {
      clear();
      Steal(other);
    }
    return *this;
  }
  void swap(BTreeMap& other) noexcept {
    BTreeMap held(std::move(other));
    other = std::move(*this);
    *this = std::move(held);
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  iterator begin() { return iterator(this, head_, 0); }
  iterator end() { return iterator(this, nullptr, 0); }
  const_iterator begin() const { return const_iterator(this, head_, 0); }
  const_iterator end() const { return const_iterator(this, nullptr, 0); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  iterator find(const Key& key) { return Unconst(static_cast<const BTreeMap*>(this)->find(key)); }
  const_iterator find(const Key& key) const {
    const_iterator at = lower_bound(key);
    return at != end() && !compare_(key, at.key()) ? at : end();
  }
  bool contains(const Key& key) const { return find(key) != end(); }
  std::size_t count(const Key& key) const { return contains(key) ? 1 : 0; }

  // The first entry not ordered before `key`.
  iterator lower_bound(const Key& key) { return Unconst(static_cast<const BTreeMap*>(this)->lower_bound(key)); }
  const_iterator lower_bound(const Key& key) const {
    if (root_ == nullptr) return end();
    const Leaf* leaf = Descend(key, nullptr);
    return Normalised(const_cast<Leaf*>(leaf), LowerIndex(leaf->keys(), leaf->count, key));
  }
  // The first entry ordered after `key`.
  iterator upper_bound(const Key& key) { return Unconst(static_cast<const BTreeMap*>(this)->upper_bound(key)); }
  const_iterator upper_bound(const Key& key) const {
    if (root_ == nullptr) return end();
    const Leaf* leaf = Descend(key, nullptr);
    return Normalised(const_cast<Leaf*>(leaf), UpperIndex(leaf->keys(), leaf->count, key));
  }

  // Inserts Value(args...) under `key` unless the key is present. Gives
  // {entry, true} when inserted, {present entry, false} when the key was
  // there, {end(), false} when memory ran out (the map unchanged).
  template <typename... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    // A key after every other, as a store filled in key order (a restore,
    // a history as messages arrive) brings them, belongs at the end of the
    // last leaf: while that has room, no descent is needed and nothing can
    // fail. A full last leaf takes the descent below and splits there.
    if (tail_ != nullptr && tail_->count < tail_->cap && compare_(tail_->keys()[tail_->count - 1], key)) {
      Value value(std::forward<Args>(args)...);
      const std::size_t pos = tail_->count;
      PrepareAppend(tail_, pos);
      new (&tail_->keys()[pos]) Key(key);
      new (tail_->value(pos)) Value(std::move(value));
      ++tail_->count;
      ++size_;
      return {iterator(this, tail_, pos), true};
    }
    Path path;
    Leaf* leaf = root_ != nullptr ? Descend(key, &path) : nullptr;
    std::size_t pos = 0;
    if (leaf != nullptr) {
      pos = LowerIndex(leaf->keys(), leaf->count, key);
      if (pos < leaf->count && !compare_(key, leaf->keys()[pos])) return {iterator(this, leaf, pos), false};
    }
    Value value(std::forward<Args>(args)...);
    return Place(path, leaf, pos, key, std::move(value));
  }
  std::pair<iterator, bool> insert(std::pair<Key, Value>&& entry) {
    return try_emplace(entry.first, std::move(entry.second));
  }

  // Erases the entry at `at` (not end()) and gives the entry after it.
  iterator erase(const_iterator at) {
    Path path;
    Leaf* leaf = Descend(at.key(), &path);
    std::size_t pos = at.pos_;
    leaf->keys()[pos].~Key();
    leaf->value(pos)->~Value();
    MoveEntries(leaf, pos + 1, leaf, pos, leaf->count - pos - 1);
    --leaf->count;
    --size_;
    Spot next{leaf, pos};
    Rebalance(path, leaf, next);
    if (next.leaf != nullptr && next.pos == next.leaf->count) next = Spot{next.leaf->next, 0};
    return iterator(this, next.leaf, next.pos);
  }
  iterator erase(iterator at) { return erase(const_iterator(at)); }
  std::size_t erase(const Key& key) {
    const_iterator at = find(key);
    if (at == end()) return 0;
    erase(at);
    return 1;
  }

  void clear() {
    if (root_ != nullptr) {
      Destroy(root_, height_);
      if (height_ == 0) FreeLeaf(static_cast<Leaf*>(root_));
    }
    DropPools();
    root_ = nullptr;
    head_ = tail_ = nullptr;
    height_ = 0;
    size_ = 0;
  }

  // Checks the tree's structure (order, separators, fill, links, size);
  // for tests.
  bool CheckInvariants() const {
    if (root_ == nullptr) return size_ == 0 && head_ == nullptr && tail_ == nullptr && height_ == 0;
    const Leaf* previous = nullptr;
    std::size_t counted = 0;
    if (!CheckNode(root_, height_, nullptr, nullptr, true, previous, counted)) return false;
    return previous == tail_ && tail_->next == nullptr && head_->prev == nullptr && counted == size_;
  }

 private:
  struct Step {
    Inner* node;
    std::size_t child;
  };
  struct Path {
    Step steps[kMaxHeight];
  };
  struct Spot {
    Leaf* leaf;
    std::size_t pos;
  };

  iterator Unconst(const_iterator at) { return iterator(this, at.leaf_, at.pos_); }
  const_iterator Normalised(Leaf* leaf, std::size_t pos) const {
    if (pos == leaf->count) return const_iterator(this, leaf->next, 0);
    return const_iterator(this, leaf, pos);
  }

  // Branch-free binary searches over a node's keys: the position of the
  // first key not before (Lower) or after (Upper) `key`.
  std::size_t LowerIndex(const Key* keys, std::size_t n, const Key& key) const {
    if (n == 0) return 0;
    const Key* base = keys;
    while (n > 1) {
      const std::size_t half = n / 2;
      base = compare_(base[half], key) ? base + half : base;
      n -= half;
    }
    return static_cast<std::size_t>(base - keys) + (compare_(*base, key) ? 1 : 0);
  }
  std::size_t UpperIndex(const Key* keys, std::size_t n, const Key& key) const {
    if (n == 0) return 0;
    const Key* base = keys;
    while (n > 1) {
      const std::size_t half = n / 2;
      base = compare_(key, base[half]) ? base : base + half;
      n -= half;
    }
    return static_cast<std::size_t>(base - keys) + (compare_(key, *base) ? 0 : 1);
  }

  // The leaf whose range holds `key`: child i of an inner node holds the
  // keys from separator i-1 (included) to separator i (excluded).
  Leaf* Descend(const Key& key, Path* path) const {
    void* node = root_;
    for (std::size_t level = 0; level < height_; ++level) {
      Inner* inner = static_cast<Inner*>(node);
      const std::size_t child = UpperIndex(inner->keys, inner->count, key);
      if (path != nullptr) path->steps[level] = Step{inner, child};
      node = inner->children[child];
    }
    return static_cast<Leaf*>(node);
  }

  // A run of appends (a restore files a million entries so) writes each
  // leaf's keys upwards and its values downwards from the header, into
  // memory seldom in the cache: the lines a few entries further on are
  // asked for, to be written, ahead of the stores. (As numbers: they may lie
  // past the leaf, which a prefetch may name but a pointer may not.)
  static void PrepareAppend(Leaf* leaf, std::size_t pos) {
    constexpr std::uintptr_t kAhead = 128;
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(leaf->keys() + pos) + kAhead), 1);
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(leaf->value(pos)) - kAhead), 1);
  }

  // Moves n entries from position i of one leaf to position j of another
  // (or of the same, downwards). The arrays are had once: a store of a
  // key might alias a leaf's header, so a per-entry keys()/value() would
  // reload it every time. Values run downwards from the header.
  static void MoveEntries(Leaf* from, std::size_t i, Leaf* to, std::size_t j, std::size_t n) {
    Key* from_keys = from->keys() + i;
    Value* from_values = from->value(i);
    Key* to_keys = to->keys() + j;
    Value* to_values = to->value(j);
    for (std::size_t k = 0; k < n; ++k) {
      new (&to_keys[k]) Key(std::move(from_keys[k]));
      from_keys[k].~Key();
      new (to_values - k) Value(std::move(*(from_values - k)));
      (from_values - k)->~Value();
    }
  }
  // Moves the entries from `from` on `by` places up within a leaf with room.
  static void MoveUp(Leaf* leaf, std::size_t from, std::size_t by) {
    Key* keys = leaf->keys();
    Value* values = leaf->value(0);
    for (std::size_t k = leaf->count; k > from; --k) {
      new (&keys[k - 1 + by]) Key(std::move(keys[k - 1]));
      keys[k - 1].~Key();
      new (values - (k - 1 + by)) Value(std::move(*(values - (k - 1))));
      (values - (k - 1))->~Value();
    }
  }
  static void MoveKey(Key* from, Key* to) {
    new (to) Key(std::move(*from));
    from->~Key();
  }
  // Opens a gap at `pos` in a leaf with room.
  static void OpenGap(Leaf* leaf, std::size_t pos) {
    MoveUp(leaf, pos, 1);
  }

  std::pair<iterator, bool> Place(Path& path, Leaf* leaf, std::size_t pos, const Key& key, Value&& value) {
    if (leaf == nullptr) {
      Leaf* first = NewLeaf(kFirstLeafCapacity);
      if (first == nullptr) return {end(), false};
      new (&first->keys()[0]) Key(key);
      new (first->value(0)) Value(std::move(value));
      first->count = 1;
      root_ = head_ = tail_ = first;
      size_ = 1;
      return {iterator(this, first, 0), true};
    }
    if (leaf->count < leaf->cap) {
      OpenGap(leaf, pos);
      new (&leaf->keys()[pos]) Key(key);
      new (leaf->value(pos)) Value(std::move(value));
      ++leaf->count;
      ++size_;
      return {iterator(this, leaf, pos), true};
    }
    if (leaf->small()) return GrowRoot(leaf, pos, key, std::move(value));
    // Every node that splits, and a new root when the root does, is had
    // before anything moves, so running out of memory changes nothing.
    std::size_t splits = 1;
    std::size_t level = height_;
    while (level > 0 && path.steps[level - 1].node->count == kInnerCapacity) {
      ++splits;
      --level;
    }
    const bool new_root = level == 0;
    void* spare[kMaxHeight + 2];
    std::size_t spares = 0;
    bool short_of_memory = false;
    Leaf* right = NewLeaf(kLeafCapacity);
    if (right == nullptr) return {end(), false};
    for (std::size_t i = 1; i < splits + (new_root ? 1 : 0) && !short_of_memory; ++i) {
      Inner* inner = NewInner();
      if (inner == nullptr) {
        short_of_memory = true;
      } else {
        spare[spares++] = inner;
      }
    }
    if (short_of_memory) {
      // Newest first, so the pools un-take them and give back any slab
      // grown for them.
      while (spares > 0) DropInner(static_cast<Inner*>(spare[--spares]));
      DropLeaf(right);
      return {end(), false};
    }

    // Appending at the very end (or prepending at the very start), as a
    // history filled in order does, leaves the full leaf full and starts a
    // new one; elsewhere the leaf splits in half.
    std::size_t split = (kLeafCapacity + 1) / 2;
    if (leaf == tail_ && pos == leaf->count) split = leaf->count;
    if (leaf == head_ && pos == 0) split = 0;
    MoveEntries(leaf, split, right, 0, leaf->count - split);
    right->count = leaf->count - split;
    leaf->count = split;
    Leaf* target = leaf;
    std::size_t at = pos;
    if (pos > split || (pos == split && split == kLeafCapacity)) {
      target = right;
      at = pos - split;
    }
    OpenGap(target, at);
    new (&target->keys()[at]) Key(key);
    new (target->value(at)) Value(std::move(value));
    ++target->count;
    ++size_;
    right->prev = leaf;
    right->next = leaf->next;
    if (leaf->next != nullptr) leaf->next->prev = right;
    leaf->next = right;
    if (tail_ == leaf) tail_ = right;
    const iterator placed(this, target, at);

    // Hands (separator, right) to the parents, splitting the full ones.
    Key separator(right->keys()[0]);
    void* child = right;
    std::size_t spent = 0;
    for (std::size_t up = height_; up > 0; --up) {
      Inner* parent = path.steps[up - 1].node;
      const std::size_t index = path.steps[up - 1].child;
      if (parent->count < kInnerCapacity) {
        InsertIntoInner(parent, index, separator, child);
        return {placed, true};
      }
      Inner* sibling = static_cast<Inner*>(spare[spent++]);
      SplitInner(parent, index, separator, child, sibling);
      child = sibling;
    }
    Inner* root = static_cast<Inner*>(spare[spent]);
    new (&root->keys[0]) Key(std::move(separator));
    root->children[0] = root_;
    root->children[1] = child;
    root->count = 1;
    root_ = root;
    ++height_;
    return {placed, true};
  }

  // The lone root leaf is full but smaller than a node: its entries and the
  // new one move to a leaf of twice the room (had first, so a failure
  // changes nothing). Doubling keeps the moves to about one per entry, and
  // once the root has kLeafCapacity it splits like any leaf.
  std::pair<iterator, bool> GrowRoot(Leaf* leaf, std::size_t pos, const Key& key, Value&& value) {
    const std::size_t capacity = leaf->cap * 2 < kLeafCapacity ? leaf->cap * 2 : kLeafCapacity;
    Leaf* grown = NewLeaf(capacity);
    if (grown == nullptr) return {end(), false};
    MoveEntries(leaf, 0, grown, 0, pos);
    MoveEntries(leaf, pos, grown, pos + 1, leaf->count - pos);
    new (&grown->keys()[pos]) Key(key);
    new (grown->value(pos)) Value(std::move(value));
    grown->count = leaf->count + 1;
    leaf->count = 0;
    DropLeaf(leaf);
    root_ = head_ = tail_ = grown;
    ++size_;
    return {iterator(this, grown, pos), true};
  }

  // Inserts separator at `index` and child at `index + 1` into a node with room.
  static void InsertIntoInner(Inner* node, std::size_t index, const Key& separator, void* child) {
    for (std::size_t i = node->count; i > index; --i) {
      MoveKey(&node->keys[i - 1], &node->keys[i]);
      node->children[i + 1] = node->children[i];
    }
    new (&node->keys[index]) Key(separator);
    node->children[index + 1] = child;
    ++node->count;
  }

  // Splits a full node as if (separator, child) were inserted at `index`:
  // the lower half stays, the upper half goes to `sibling`, and the middle
  // key is left in `separator` for the parent.
  static void SplitInner(Inner* node, std::size_t index, Key& separator, void* child, Inner* sibling) {
    constexpr std::size_t kAll = kInnerCapacity + 1;
    union Keys {
      Keys() {}
      ~Keys() {}
      Key keys[kAll];
    } merged;
    void* children[kAll + 1];
    for (std::size_t i = 0, from = 0; i < kAll; ++i) {
      if (i == index) {
        new (&merged.keys[i]) Key(std::move(separator));
      } else {
        MoveKey(&node->keys[from++], &merged.keys[i]);
      }
    }
    for (std::size_t i = 0, from = 0; i <= kAll; ++i)
      children[i] = i == index + 1 ? child : node->children[from++];
    const std::size_t middle = kAll / 2;
    for (std::size_t i = 0; i < middle; ++i) {
      MoveKey(&merged.keys[i], &node->keys[i]);
      node->children[i] = children[i];
    }
    node->children[middle] = children[middle];
    node->count = middle;
    for (std::size_t i = middle + 1; i < kAll; ++i) {
      MoveKey(&merged.keys[i], &sibling->keys[i - middle - 1]);
      sibling->children[i - middle - 1] = children[i];
    }
    sibling->children[kAll - middle - 1] = children[kAll];
    sibling->count = kAll - middle - 1;
    separator.~Key();
    MoveKey(&merged.keys[middle], &separator);
  }

  // Restores the fill of `leaf` after an erasure, merging or borrowing
  // along the path; `next` (the entry after the erased one) is kept
  // pointing at the same entry as entries move.
  void Rebalance(Path& path, Leaf* leaf, Spot& next) {
    if (height_ == 0) {
      if (leaf->count == 0) {
        // Emptied: the slabs go back with the last node.
        FreeLeaf(leaf);
        DropPools();
        root_ = head_ = tail_ = nullptr;
        next = Spot{nullptr, 0};
      }
      return;
    }
    if (leaf->count >= kLeafMin) return;
    if (next.pos == leaf->count) next = Spot{leaf->next, 0};
    Inner* parent = path.steps[height_ - 1].node;
    const std::size_t index = path.steps[height_ - 1].child;
    Leaf* left = index > 0 ? static_cast<Leaf*>(parent->children[index - 1]) : nullptr;
    Leaf* right = index < parent->count ? static_cast<Leaf*>(parent->children[index + 1]) : nullptr;
    if (right != nullptr && leaf->count + right->count <= kLeafCapacity) {
      if (next.leaf == right) next = Spot{leaf, leaf->count + next.pos};
      MergeLeaves(leaf, right);
      RemoveFromInner(parent, index);
    } else if (left != nullptr && left->count + leaf->count <= kLeafCapacity) {
      if (next.leaf == leaf) next = Spot{left, left->count + next.pos};
      MergeLeaves(left, leaf);
      RemoveFromInner(parent, index - 1);
    } else if (right != nullptr) {
      const std::size_t moved = (right->count - leaf->count + 1) / 2;
      if (next.leaf == right) next = next.pos < moved ? Spot{leaf, leaf->count + next.pos} : Spot{right, next.pos - moved};
      MoveEntries(right, 0, leaf, leaf->count, moved);
      MoveEntries(right, moved, right, 0, right->count - moved);
      leaf->count += moved;
      right->count -= moved;
      parent->keys[index] = right->keys()[0];
      return;
    } else {
      const std::size_t moved = (left->count - leaf->count + 1) / 2;
      if (next.leaf == leaf) next.pos += moved;
      OpenGapBy(leaf, moved);
      MoveEntries(left, left->count - moved, leaf, 0, moved);
      left->count -= moved;
      leaf->count += moved;
      parent->keys[index - 1] = leaf->keys()[0];
      return;
    }
    RebalanceInner(path, height_ - 1);
  }

  static void OpenGapBy(Leaf* leaf, std::size_t by) {
    MoveUp(leaf, 0, by);
  }

  // Appends `from` to `into` (its left neighbour) and frees `from`.
  void MergeLeaves(Leaf* into, Leaf* from) {
    MoveEntries(from, 0, into, into->count, from->count);
    into->count += from->count;
    into->next = from->next;
    if (from->next != nullptr) from->next->prev = into;
    if (tail_ == from) tail_ = into;
    DropLeaf(from);
  }

  // Removes separator `index` and child `index + 1`.
  static void RemoveFromInner(Inner* node, std::size_t index) {
    node->keys[index].~Key();
    for (std::size_t i = index + 1; i < node->count; ++i) {
      MoveKey(&node->keys[i], &node->keys[i - 1]);
      node->children[i] = node->children[i + 1];
    }
    --node->count;
  }

  void RebalanceInner(Path& path, std::size_t level) {
    Inner* node = path.steps[level].node;
    if (level == 0) {
      if (node->count == 0) {
        root_ = node->children[0];
        --height_;
        DropInner(node);
      }
      return;
    }
    if (node->count >= kInnerMin) return;
    Inner* parent = path.steps[level - 1].node;
    const std::size_t index = path.steps[level - 1].child;
    Inner* left = index > 0 ? static_cast<Inner*>(parent->children[index - 1]) : nullptr;
    Inner* right = index < parent->count ? static_cast<Inner*>(parent->children[index + 1]) : nullptr;
    if (right != nullptr && node->count + 1 + right->count <= kInnerCapacity) {
      MergeInner(node, parent, index, right);
    } else if (left != nullptr && left->count + 1 + node->count <= kInnerCapacity) {
      MergeInner(left, parent, index - 1, node);
    } else if (right != nullptr) {
      // One rotation through the parent: the node is one short.
      new (&node->keys[node->count]) Key(parent->keys[index]);
      node->children[node->count + 1] = right->children[0];
      ++node->count;
      parent->keys[index] = right->keys[0];
      right->keys[0].~Key();
      right->children[0] = right->children[1];
      for (std::size_t i = 1; i < right->count; ++i) {
        MoveKey(&right->keys[i], &right->keys[i - 1]);
        right->children[i] = right->children[i + 1];
      }
      --right->count;
      return;
    } else {
      node->children[node->count + 1] = node->children[node->count];
      for (std::size_t i = node->count; i > 0; --i) {
        MoveKey(&node->keys[i - 1], &node->keys[i]);
        node->children[i] = node->children[i - 1];
      }
      new (&node->keys[0]) Key(parent->keys[index - 1]);
      node->children[0] = left->children[left->count];
      ++node->count;
      parent->keys[index - 1] = left->keys[left->count - 1];
      left->keys[left->count - 1].~Key();
      --left->count;
      return;
    }
    RebalanceInner(path, level - 1);
  }

  // Appends separator `index` of `parent` and all of `from` to `into`, its
  // left neighbour, and removes `from` from the parent.
  void MergeInner(Inner* into, Inner* parent, std::size_t index, Inner* from) {
    new (&into->keys[into->count]) Key(parent->keys[index]);
    for (std::size_t i = 0; i < from->count; ++i) {
      MoveKey(&from->keys[i], &into->keys[into->count + 1 + i]);
      into->children[into->count + 1 + i] = from->children[i];
    }
    into->children[into->count + 1 + from->count] = from->children[from->count];
    into->count += 1 + from->count;
    RemoveFromInner(parent, index);
    DropInner(from);
  }

  // A leaf of full capacity comes from the pool, a smaller (root) one from
  // the heap.
  Leaf* NewLeaf(std::size_t capacity) {
    void* room = nullptr;
    if (capacity < kLeafCapacity) {
      room = ::operator new(Leaf::Bytes(capacity), std::nothrow);
    } else if (pools_ != nullptr) {
      room = pools_->leaves.Take();
    } else {
      // The root's first full node: the pools start with it, or not at all.
      pools_ = new (std::nothrow) Pools;
      if (pools_ == nullptr) return nullptr;
      room = pools_->leaves.Take();
      if (room == nullptr) DropPools();
    }
    return room != nullptr ? new (static_cast<unsigned char*>(room) + Leaf::Below(capacity)) Leaf(capacity) : nullptr;
  }
  Inner* NewInner() {
    void* room = pools_->inners.Take();
    return room != nullptr ? new (room) Inner() : nullptr;
  }
  // Every slab back to the heap; every node must be destroyed already.
  void DropPools() {
    delete pools_;
    pools_ = nullptr;
  }
  void DropLeaf(Leaf* leaf) {
    if (leaf->small()) {
      FreeLeaf(leaf);
      return;
    }
    void* room = leaf->room();
    leaf->~Leaf();
    pools_->leaves.Give(room);
  }
  // Ends a leaf whose room the pool does not own back to the heap; a pool
  // leaf's room goes back with its slab.
  static void FreeLeaf(Leaf* leaf) {
    const bool small = leaf->small();
    void* room = leaf->room();
    leaf->~Leaf();
    if (small) ::operator delete(room);
  }
  void DropInner(Inner* inner) {
    inner->~Inner();
    pools_->inners.Give(inner);
  }

  // Destroys the entries and separators under `node`; the nodes' room goes
  // back with the slabs.
  static void Destroy(void* node, std::size_t height) {
    if (std::is_trivially_destructible<Key>::value && std::is_trivially_destructible<Value>::value) return;
    if (height == 0) {
      Leaf* leaf = static_cast<Leaf*>(node);
      for (std::size_t i = 0; i < leaf->count; ++i) {
        leaf->keys()[i].~Key();
        leaf->value(i)->~Value();
      }
      return;
    }
    Inner* inner = static_cast<Inner*>(node);
    for (std::size_t i = 0; i <= inner->count; ++i) Destroy(inner->children[i], height - 1);
    for (std::size_t i = 0; i < inner->count; ++i) inner->keys[i].~Key();
    inner->~Inner();
  }

  void Steal(BTreeMap& other) {
    pools_ = other.pools_;
    other.pools_ = nullptr;
    root_ = other.root_;
    head_ = other.head_;
    tail_ = other.tail_;
    height_ = other.height_;
    size_ = other.size_;
    compare_ = other.compare_;
    other.root_ = nullptr;
    other.head_ = other.tail_ = nullptr;
    other.height_ = 0;
    other.size_ = 0;
  }

  // Keys of the subtree must lie in [low, high) (a null bound is open).
  bool CheckNode(const void* node, std::size_t height, const Key* low, const Key* high, bool is_root,
                 const Leaf*& previous, std::size_t& counted) const {
    auto in_range = [&](const Key& key) {
      return (low == nullptr || !compare_(key, *low)) && (high == nullptr || compare_(key, *high));
    };
    if (height == 0) {
      const Leaf* leaf = static_cast<const Leaf*>(node);
      if (leaf->count == 0 || leaf->count > leaf->cap || leaf->cap > kLeafCapacity) return false;
      if (leaf->small() && !is_root) return false;
      if (leaf->prev != previous || (previous != nullptr && previous->next != leaf)) return false;
      if (previous == nullptr && head_ != leaf) return false;
      for (std::size_t i = 0; i < leaf->count; ++i) {
        if (!in_range(leaf->keys()[i])) return false;
        if (i > 0 && !compare_(leaf->keys()[i - 1], leaf->keys()[i])) return false;
      }
      previous = leaf;
      counted += leaf->count;
      return true;
    }
    const Inner* inner = static_cast<const Inner*>(node);
    if (inner->count > kInnerCapacity || inner->count == 0) return false;
    if (!is_root && inner->count < kInnerMin) return false;
    for (std::size_t i = 0; i < inner->count; ++i) {
      if (!in_range(inner->keys[i])) return false;
      if (i > 0 && !compare_(inner->keys[i - 1], inner->keys[i])) return false;
    }
    for (std::size_t i = 0; i <= inner->count; ++i) {
      const Key* child_low = i == 0 ? low : &inner->keys[i - 1];
      const Key* child_high = i == inner->count ? high : &inner->keys[i];
      if (!CheckNode(inner->children[i], height - 1, child_low, child_high, false, previous, counted)) return false;
    }
    return true;
  }

  void* root_ = nullptr;
  Leaf* head_ = nullptr;
  Leaf* tail_ = nullptr;
  std::size_t height_ = 0;  // inner levels above the leaves
  std::size_t size_ = 0;
  Compare compare_;
  // Had with the first full leaf, so a map that stays one small leaf does
  // not carry the pools' bookkeeping.
  Pools* pools_ = nullptr;
};

}  // namespace qz

#endif  // DATACENTER_FRAME_BTREE_MAP_H_
