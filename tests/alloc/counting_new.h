// A counting global allocator with failure injection, for the
// allocation-failure and soak tests.
//
// Every form of operator new and delete is replaced (plain, array, nothrow,
// aligned). Each block records its size, so the live block count and byte
// total are exact. Armed with FailAt(k), the k-th allocation from then on
// fails (throwing forms throw std::bad_alloc, nothrow forms give null); in
// sticky mode every allocation from the k-th on fails. Allocations made
// inside a Paused scope (the test's own bookkeeping) are neither counted
// nor failed.
#ifndef DATACENTER_TESTS_ALLOC_COUNTING_NEW_H_
#define DATACENTER_TESTS_ALLOC_COUNTING_NEW_H_

#include <cstdint>

namespace dcalloc {

struct Live {
  int64_t blocks;
  int64_t bytes;
  bool operator==(const Live& other) const { return blocks == other.blocks && bytes == other.bytes; }
  bool operator!=(const Live& other) const { return !(*this == other); }
};

// Blocks and bytes allocated and not yet freed (outside Paused scopes).
Live LiveNow();

// Arms the injector: the k-th allocation (1-based) from now fails, and with
// `sticky` every later one too. Resets the attempt count and the failed flag.
void FailAt(uint64_t k, bool sticky = false);
// Disarms; the counts of the last armed period stay readable.
void Disarm();
// Allocations attempted since the last FailAt.
uint64_t Attempts();
// Whether an injected failure happened since the last FailAt.
bool Failed();

// While one exists, allocations are neither counted nor failed.
class Paused {
 public:
  Paused();
  ~Paused();
  Paused(const Paused&) = delete;
  Paused& operator=(const Paused&) = delete;
};

}  // namespace dcalloc

#endif  // DATACENTER_TESTS_ALLOC_COUNTING_NEW_H_
