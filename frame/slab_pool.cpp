/*
 * Hands out and takes back fixed-size rooms, keeping slabs with a free room on one list and full
 * slabs on another. The inline Allocate leaves a slab's last room to AllocateSlowly, so the move
 * to the full list happens here. Release reaches the slab through the room's first bytes, moves a
 * full one back and frees an emptied one.
 */
#include "frame/slab_pool.h"

#include <algorithm>
#include <cstring>

namespace qz {

namespace {

// Adding 7 and clearing the low three bits: 20 becomes 27, then 24; 24 stays 24.
constexpr std::size_t RoundUp8(std::size_t bytes) { return (bytes + 7) & ~std::size_t{7}; }

}  // namespace

CSlabPool::CSlabPool(std::size_t recordBytes) noexcept : room_bytes_(kRoomHeader + RoundUp8(recordBytes)) {}

CSlabPool::~CSlabPool() {
  for (Slab* list : {avail_, full_}) {
    for (Slab* slab = list; slab != nullptr;) {
      Slab* next = slab->next;
      if (slab->live == 0) {
        Free(slab);
      } else {
        // A null owner tells Release to leave the pool's counts and lists alone.
        slab->owner = nullptr;
      }
      slab = next;
    }
  }
}

void CSlabPool::Link(Slab*& list, Slab* slab) noexcept {
  slab->prev = nullptr;
  slab->next = list;
  if (list != nullptr) list->prev = slab;
  list = slab;
}

void CSlabPool::Unlink(Slab*& list, Slab* slab) noexcept {
  if (slab->prev != nullptr) {
    slab->prev->next = slab->next;
  } else {
    list = slab->next;
  }
  if (slab->next != nullptr) slab->next->prev = slab->prev;
}

void CSlabPool::Free(Slab* slab) noexcept {
  DC_SLAB_UNPOISON(slab->Room(0), std::size_t{slab->rooms} * slab->room_bytes);
  ::operator delete(slab);
}

CSlabPool::Slab* CSlabPool::NewSlab(std::size_t rooms) noexcept {
  static_assert(sizeof(Slab) % 8 == 0, "rooms after the header stay 8-byte aligned");
  void* memory = ::operator new(sizeof(Slab) + rooms * room_bytes_, std::nothrow);
  if (memory == nullptr) return nullptr;
  Slab* slab = static_cast<Slab*>(memory);
  slab->owner = this;
  slab->free = nullptr;
  slab->live = 0;
  slab->rooms = static_cast<uint32_t>(rooms);
  slab->bumped = 0;
  slab->room_bytes = static_cast<uint32_t>(room_bytes_);
  DC_SLAB_POISON(slab->Room(0), rooms * room_bytes_);
  Link(avail_, slab);
  ++slab_count_;
  return slab;
}

void* CSlabPool::AllocateSlowly(std::size_t expected) noexcept {
  Slab* slab = avail_;
  if (slab == nullptr) {
    // Growing by an eighth of what the pool holds keeps the unused tail of
    // the newest slab a small part of the whole.
    const std::size_t rooms = std::min(expected > 0 ? expected : live_ / 8 + 1, kMaxSlabRooms);
    // With 80 records live and no expected count this asks for 11 rooms, with none live for 1.
    slab = NewSlab(rooms);
    if (slab == nullptr) return nullptr;
  }
  unsigned char* room = slab->free != nullptr ? slab->free : slab->Room(slab->bumped++);
  DC_SLAB_UNPOISON(room, room_bytes_);
  // The next free room must be read before the slab's address overwrites it, and after the
  // unpoisoning.
  if (room == slab->free) std::memcpy(&slab->free, room, sizeof slab->free);
  std::memcpy(room, &slab, sizeof slab);
  ++slab->live;
  ++live_;
  if (!slab->HasRoom()) {
    Unlink(avail_, slab);
    Link(full_, slab);
  }
  return room + kRoomHeader;
}

void CSlabPool::Release(void* record) noexcept {
  if (record == nullptr) return;
  unsigned char* room = static_cast<unsigned char*>(record) - kRoomHeader;
  Slab* slab;
  std::memcpy(&slab, room, sizeof slab);
  // Read before the room joins the free list, after which HasRoom is true for any slab.
  const bool wasFull = !slab->HasRoom();
  std::memcpy(room, &slab->free, sizeof slab->free);
  slab->free = room;
  DC_SLAB_POISON(room, slab->room_bytes);
  --slab->live;
  CSlabPool* pool = slab->owner;
  if (pool == nullptr) {
    if (slab->live == 0) Free(slab);
    return;
  }
  --pool->live_;
  if (wasFull) {
    pool->Unlink(pool->full_, slab);
    pool->Link(pool->avail_, slab);
  }
  // A full one-room slab has just moved to avail_, so unlinking from there is right in either
  // case.
  if (slab->live == 0) {
    pool->Unlink(pool->avail_, slab);
    --pool->slab_count_;
    Free(slab);
  }
}

}  // namespace qz
