// Look-up and insertion for the data center's keyed stores of owned
// entities (a std::map or a BTreeMap from key to std::unique_ptr).
#ifndef DATACENTER_DATACENTER_OWNED_STORE_H_
#define DATACENTER_DATACENTER_OWNED_STORE_H_

#include <cstdint>
#include <memory>
#include <utility>

#include "frame/alloc.h"
#include "frame/btree_map.h"

namespace qz {

// The entity stored under `key`, or null.
template <typename Map, typename Key>
auto FindOwned(const Map& store, const Key& key) -> decltype(store.begin()->second.get()) {
  const auto found = store.find(key);
  return found != store.end() ? found->second.get() : nullptr;
}

// Stores a newly created `entity` under `key` and returns it. Null when the
// entity could not be created or the store cannot grow; the entity is then
// destroyed and the store is as it was.
template <typename Map, typename Key, typename T>
T* StoreOwned(Map& store, const Key& key, std::unique_ptr<T> entity) noexcept {
  T* stored = entity.get();
  if (stored == nullptr) return nullptr;
  if (!TryInsert([&] { store[key] = std::move(entity); })) return nullptr;
  return stored;
}

// The same for a BTreeMap, whose insertion reports a failure instead of
// throwing.
template <typename K, typename V, typename C, std::size_t kNodeBytes, typename Key, typename T>
T* StoreOwned(BTreeMap<K, std::unique_ptr<V>, C, kNodeBytes>& store, const Key& key, std::unique_ptr<T> entity) noexcept {
  T* stored = entity.get();
  if (stored == nullptr) return nullptr;
  const auto placed = store.try_emplace(key);
  if (placed.first == store.end()) return nullptr;
  placed.first->second = std::move(entity);
  return stored;
}

// Copies the stored entities, in key order, into `array` until `capacity`
// are copied; a null entry is skipped after `on_null(key)`. Returns the
// number copied. REQUIRES: `array` is not null.
template <typename Map, typename Out, typename OnNull>
uint32_t CopyOwned(const Map& store, Out** array, uint32_t capacity, OnNull on_null) {
  uint32_t copied = 0;
  for (auto entry = store.begin(); entry != store.end() && copied < capacity; ++entry) {
    if (entry->second == nullptr) {
      on_null(entry->first);
      continue;
    }
    array[copied++] = entry->second.get();
  }
  return copied;
}

}  // namespace qz

#endif  // DATACENTER_DATACENTER_OWNED_STORE_H_
