// Heap bytes per record, as glibc counts them (mallinfo2): the byte counters
// of the scale benchmark. Their cases' times mean nothing; the counter is
// the result.
#ifndef DATACENTER_BENCH_HEAP_BYTES_H_
#define DATACENTER_BENCH_HEAP_BYTES_H_

#include <malloc.h>

#include <cstddef>
#include <cstdint>

#include "DataCenter.h"
#include "bench/new_data_center.h"

namespace bench {

// Blocks in use (chunks with their headers), those malloc maps on their own
// (large arrays) included.
inline std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The bytes `fill(dc, n)` adds to a fresh data center beyond `fill(dc, 0)`,
// per record: the record and its share of its store's indexes.
template <typename Fill>
double HeapPerRecord(uint64_t n, Fill fill) {
  const auto heap_of = [&fill](uint64_t count) {
    IDataCenter* dc = NewDataCenter();
    const std::size_t before = HeapInUse();
    fill(dc, count);
    const std::size_t bytes = HeapInUse() - before;
    dc->Release();
    return static_cast<double>(bytes);
  };
  const double empty = heap_of(0);
  return (heap_of(n) - empty) / static_cast<double>(n);
}

}  // namespace bench

#endif  // DATACENTER_BENCH_HEAP_BYTES_H_
