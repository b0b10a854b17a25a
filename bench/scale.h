// The scale benchmark: every store filled to n = 10^3 ... 10^6 and each of
// its operations timed per call, so that an operation whose cost grows with
// the store shows at a glance (scale_main.cpp prints the growth per 10x n).
//
// A case is an ordinary Google Benchmark function registered with
// DC_SCALE(Family_Operation); state.range(0) is n. A case named Floor_...
// times a raw container doing the same kind of look-up, the floor that the
// memory hierarchy sets at that n. Build the store once per n (a static
// cache in the family's file) and let the timed loop touch random entries,
// so that the caches see what a host's look-ups see.
#ifndef DATACENTER_BENCH_SCALE_H_
#define DATACENTER_BENCH_SCALE_H_

#include <benchmark/benchmark.h>

#include <cstdint>

namespace scale {

inline void Sizes(benchmark::internal::Benchmark* b) {
  for (int64_t n : {1000, 10000, 100000, 1000000}) b->Arg(n);
  b->Unit(benchmark::kNanosecond);
}

// A cheap reproducible stream of indexes in [0, n): the timed loops draw from it.
class Draw {
 public:
  explicit Draw(uint64_t n, uint64_t seed = 0x9E3779B97F4A7C15ull) : n_(n), x_(seed | 1) {}
  uint64_t Next() {
    x_ ^= x_ << 13;
    x_ ^= x_ >> 7;
    x_ ^= x_ << 17;
    return x_ % n_;
  }

 private:
  uint64_t n_;
  uint64_t x_;
};

}  // namespace scale

#define DC_SCALE(fn) BENCHMARK(fn)->Apply(::scale::Sizes)

#endif  // DATACENTER_BENCH_SCALE_H_
