// CSlabPool and CRecordPool<T>: rooms of one size for one kind of record,
// carved from slabs that hold many of them.
//
// A chat history owns every message it lists, one by one, and reaches a
// million of them (the friend store, a hundred thousand contacts): one heap
// block per record is a million allocations to restore and a million to
// free, each with the heap's bookkeeping. A pool gets its rooms a slab at a
// time, and a restore, which knows how many records a store holds, asks
// for slabs of that size.
//
// Every room starts with the address of its slab, so that a record's
// `operator delete` gives the room back with no pool at hand, whatever
// holds the record by then (a history, the data center's parking of
// detached messages). A slab goes back to the heap when its last record
// does; a pool destroyed while records of its slabs live on leaves those
// slabs to their last record. A room costs its slab's address where a heap
// block costs the heap's header; what a pool adds is the unused tail of its
// newest slab, up to an eighth of what it holds.
//
// Not thread-safe, like the data center that owns the pools: the records of
// one data center are made and destroyed by one caller at a time.
#ifndef DATACENTER_FRAME_SLAB_POOL_H_
#define DATACENTER_FRAME_SLAB_POOL_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// Under AddressSanitizer a room is poisoned while it holds no record, so
// that a record used after its deletion is reported as a heap block's
// would be.
#if defined(__SANITIZE_ADDRESS__)
#define DC_SLAB_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DC_SLAB_POOL_ASAN 1
#endif
#endif
#ifdef DC_SLAB_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define DC_SLAB_POISON(at, bytes) ASAN_POISON_MEMORY_REGION(at, bytes)
#define DC_SLAB_UNPOISON(at, bytes) ASAN_UNPOISON_MEMORY_REGION(at, bytes)
#else
#define DC_SLAB_POISON(at, bytes) static_cast<void>(0)
#define DC_SLAB_UNPOISON(at, bytes) static_cast<void>(0)
#endif

namespace qz {

class CSlabPool {
 public:
  // The most rooms a slab holds (a slab of a busy history is ~300 KiB).
  static constexpr std::size_t kMaxSlabRooms = 4096;

  explicit CSlabPool(std::size_t recordBytes) noexcept;
  ~CSlabPool();
  CSlabPool(const CSlabPool&) = delete;
  CSlabPool& operator=(const CSlabPool&) = delete;

  // Room for one record (8-byte aligned), or null when memory runs out.
  // `expected` is how many records the caller is about to make, this one
  // included (a restore knows); 0 lets the pool size a new slab from how
  // many records it holds, so that an unused tail stays a small part.
  void* Allocate(std::size_t expected = 0) noexcept {
    // The common case inline: the first slab with room has never handed
    // out its next room.
    Slab* slab = avail_;
    if (slab != nullptr && slab->free == nullptr && slab->bumped + 1 < slab->rooms) {
      unsigned char* room = slab->Room(slab->bumped++);
      PrepareAhead(room);
      DC_SLAB_UNPOISON(room, room_bytes_);
      std::memcpy(room, &slab, sizeof slab);
      ++slab->live;
      ++live_;
      return room + kRoomHeader;
    }
    return AllocateSlowly(expected);
  }
  // Takes back the room of a record already destroyed.
  static void Release(void* room) noexcept;

  // Records of this pool alive now, and the slabs holding them.
  std::size_t live() const { return live_; }
  std::size_t slabs() const { return slab_count_; }

 private:
  // What a room starts with: its slab's address, padded so that the record
  // after it is 8-byte aligned on 32-bit targets too.
  static constexpr std::size_t kRoomHeader = 8;

  // A slab's header; its rooms follow it. A room is free when it is on
  // `free` (its first bytes then hold the next free room instead of the
  // slab's address) or beyond `bumped` (never handed out yet).
  struct Slab {
    CSlabPool* owner;  // null once the pool is gone
    Slab* prev;
    Slab* next;
    unsigned char* free;
    uint32_t live;
    uint32_t rooms;
    uint32_t bumped;
    uint32_t room_bytes;

    unsigned char* Room(uint32_t i) { return reinterpret_cast<unsigned char*>(this + 1) + std::size_t{i} * room_bytes; }
    bool HasRoom() const { return free != nullptr || bumped < rooms; }
  };

  // Records are made in runs (a restore makes a million one after another)
  // into memory that is seldom in the cache: each store into a new record
  // would first wait for its line to be read. The room this far ahead is
  // asked for, to be written, while the records before it are made. (As
  // numbers: the room may lie past the slab, which a prefetch may name but
  // a pointer may not.)
  static constexpr std::size_t kPrepareAheadBytes = 1024;
  void PrepareAhead(const unsigned char* room) const noexcept {
    const std::uintptr_t ahead = reinterpret_cast<std::uintptr_t>(room) + kPrepareAheadBytes;
    __builtin_prefetch(reinterpret_cast<const void*>(ahead), 1);
    __builtin_prefetch(reinterpret_cast<const void*>(ahead + room_bytes_ - 1), 1);
  }

  void* AllocateSlowly(std::size_t expected) noexcept;
  Slab* NewSlab(std::size_t rooms) noexcept;
  static void Free(Slab* slab) noexcept;
  static void Link(Slab*& list, Slab* slab) noexcept;
  static void Unlink(Slab*& list, Slab* slab) noexcept;

  std::size_t room_bytes_;
  Slab* avail_ = nullptr;  // slabs with a free room; Allocate takes the first
  Slab* full_ = nullptr;
  std::size_t live_ = 0;
  std::size_t slab_count_ = 0;
};

// A pool for records of type T. T keeps its records out of the plain heap
// by deleting its own `operator new` and giving rooms back in its
// `operator delete` (DC_RECORD_IN_SLAB_POOL), so that a record made any
// other way does not compile.
template <class T>
class CRecordPool : public CSlabPool {
 public:
  CRecordPool() noexcept : CSlabPool(sizeof(T)) {}

  // A new record, or null when memory runs out.
  template <class... Args>
  std::unique_ptr<T> New(std::size_t expected = 0, Args&&... args) noexcept {
    static_assert(alignof(T) <= 8, "rooms are 8-byte aligned");
    static_assert(std::is_nothrow_constructible<T, Args...>::value, "a failed construction would lose its room");
    void* room = Allocate(expected);
    if (room == nullptr) return nullptr;
    return std::unique_ptr<T>(::new (room) T(std::forward<Args>(args)...));
  }
};

// Declared in a class whose records live in a CRecordPool.
#define DC_RECORD_IN_SLAB_POOL                                                   \
  static void* operator new(std::size_t) = delete;                              \
  static void* operator new(std::size_t, const std::nothrow_t&) = delete;       \
  static void operator delete(void* room) noexcept { ::qz::CSlabPool::Release(room); }

}  // namespace qz

#endif  // DATACENTER_FRAME_SLAB_POOL_H_
