// The floors: raw containers answering a keyed look-up at each n, beside
// which the stores' look-ups are read. A sorted vector is the cache-friendly
// ordered floor; std::map is what a node-based ordered store costs;
// qz::BTreeMap is the ordered map the stores use.
#include <algorithm>
#include <map>
#include <vector>

#include "bench/scale.h"
#include "frame/btree_map.h"

namespace {

const std::vector<uint32_t>& SortedKeys(uint64_t n) {
  static std::map<uint64_t, std::vector<uint32_t>> cache;
  std::vector<uint32_t>& keys = cache[n];
  if (keys.empty()) {
    for (uint64_t i = 0; i < n; ++i) keys.push_back(static_cast<uint32_t>(i * 7 + 1));
  }
  return keys;
}

void Floor_SortedVectorFind(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  const std::vector<uint32_t>& keys = SortedKeys(n);
  scale::Draw draw(n);
  for (auto _ : state) {
    const uint32_t key = static_cast<uint32_t>(draw.Next() * 7 + 1);
    benchmark::DoNotOptimize(std::lower_bound(keys.begin(), keys.end(), key));
  }
}
DC_SCALE(Floor_SortedVectorFind);

void Floor_StdMapFind(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  static std::map<uint64_t, std::map<uint32_t, uint64_t[2]>> cache;
  std::map<uint32_t, uint64_t[2]>& map = cache[n];
  if (map.empty()) {
    for (uint32_t key : SortedKeys(n)) map[key][0] = key;
  }
  scale::Draw draw(n);
  for (auto _ : state) {
    const uint32_t key = static_cast<uint32_t>(draw.Next() * 7 + 1);
    benchmark::DoNotOptimize(map.find(key));
  }
}
DC_SCALE(Floor_StdMapFind);

void Floor_BTreeMapFind(benchmark::State& state) {
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  using Map = qz::BTreeMap<uint32_t, uint64_t>;
  static std::map<uint64_t, Map> cache;
  Map& map = cache[n];
  if (map.empty()) {
    for (uint32_t key : SortedKeys(n)) map.try_emplace(key, key);
  }
  scale::Draw draw(n);
  for (auto _ : state) {
    const uint32_t key = static_cast<uint32_t>(draw.Next() * 7 + 1);
    benchmark::DoNotOptimize(map.find(key));
  }
}
DC_SCALE(Floor_BTreeMapFind);

}  // namespace
