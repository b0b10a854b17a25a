/*
 * Routes the global operator new and delete forms into one Allocate and one Free, so counting and
 * injected failure live in a single place. Allocate asks ShouldFail first, then puts a Header in
 * front of the memory it hands out; Free reads that Header to undo the accounting and find the
 * address to release. The counters belong to the whole program. A test calls FailAt just before
 * the operation it checks and Disarm right after, or its own later allocations use up attempts
 * too.
 */
#include "counting_new.h"

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(_WIN32)
#include <malloc.h>
#endif

namespace dcalloc {
namespace {

// The data center is called from one thread, and so is this test program:
// plain counters suffice.
int64_t g_blocks = 0;
int64_t g_bytes = 0;
bool g_armed = false;
bool g_sticky = false;
bool g_failed = false;
uint64_t g_fail_at = 0;
uint64_t g_attempts = 0;
// A depth rather than a flag, so the end of an inner Paused scope does not end the outer one.
thread_local int t_paused = 0;

// In front of every block: its size, the distance back to the start of the
// underlying allocation, and whether it was counted.
struct Header {
  std::size_t size;
  std::size_t offset;
  std::size_t counted;
  // Read on Windows only, where the two kinds of memory have different release functions.
  std::size_t aligned;
};

constexpr std::size_t RoundUp(std::size_t n, std::size_t a) { return (n + a - 1) / a * a; }

// A disarmed or paused call returns before the count, so it uses up no attempt. With g_fail_at 3,
// attempt 3 fails and attempt 4 goes through; in sticky mode 3, 4 and all later ones fail.
bool ShouldFail() {
  if (!g_armed || t_paused > 0) return false;
  ++g_attempts;
  if (g_attempts == g_fail_at || (g_sticky && g_attempts > g_fail_at)) {
    g_failed = true;
    return true;
  }
  return false;
}

void* Allocate(std::size_t size, std::size_t align) noexcept {
  if (ShouldFail()) return nullptr;
  // The forms without an alignment pass 0 and get the default one here.
  if (align < alignof(std::max_align_t)) align = alignof(std::max_align_t);
  // Padding the header to a multiple of the alignment keeps the block itself aligned: a 32-byte
  // Header at alignment 64 takes up 64 bytes.
  const std::size_t header = RoundUp(sizeof(Header), align);
  const bool aligned = align > alignof(std::max_align_t);
  void* base;
  if (aligned) {
#if defined(_WIN32)
    base = _aligned_malloc(header + size, align);
#else
    // aligned_alloc wants a size that is a multiple of the alignment: 64 + 10 bytes at alignment
    // 64 become 128.
    base = std::aligned_alloc(align, RoundUp(header + size, align));
#endif
  } else {
    base = std::malloc(header + size);
  }
  if (base == nullptr) return nullptr;
  char* block = static_cast<char*>(base) + header;
  Header* h = reinterpret_cast<Header*>(block) - 1;
  h->size = size;
  h->offset = header;
  // Fixed at allocation, so a block made in a Paused scope and freed outside it does not lower the
  // counters.
  h->counted = t_paused == 0;
  h->aligned = aligned;
  if (h->counted) {
    ++g_blocks;
    g_bytes += static_cast<int64_t>(size);
  }
  return block;
}

void Free(void* block) noexcept {
  if (block == nullptr) return;
  // The Header ends right where the block starts, whatever the padding before it, so no delete
  // form needs to pass on its size or alignment.
  Header* h = static_cast<Header*>(block) - 1;
  if (h->counted) {
    --g_blocks;
    g_bytes -= static_cast<int64_t>(h->size);
  }
  void* base = static_cast<char*>(block) - h->offset;
#if defined(_WIN32)
  if (h->aligned) {
    _aligned_free(base);
    return;
  }
#endif
  std::free(base);
}

void* AllocateOrThrow(std::size_t size, std::size_t align) {
  void* block = Allocate(size, align);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

}  // namespace

Live LiveNow() { return Live{g_blocks, g_bytes}; }

void FailAt(uint64_t k, bool sticky) {
  g_fail_at = k;
  g_sticky = sticky;
  g_attempts = 0;
  g_failed = false;
  g_armed = true;
}

void Disarm() { g_armed = false; }
uint64_t Attempts() { return g_attempts; }
bool Failed() { return g_failed; }

Paused::Paused() { ++t_paused; }
Paused::~Paused() { --t_paused; }

}  // namespace dcalloc

using dcalloc::Free;

void* operator new(std::size_t size) { return dcalloc::AllocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return dcalloc::AllocateOrThrow(size, 0); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return dcalloc::Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return dcalloc::Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t align) {
  return dcalloc::AllocateOrThrow(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return dcalloc::AllocateOrThrow(size, static_cast<std::size_t>(align));
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return dcalloc::Allocate(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return dcalloc::Allocate(size, static_cast<std::size_t>(align));
}

void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete(void* block, std::align_val_t) noexcept { Free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { Free(block); }
