// The two containers of participant records that the channel's lists share:
// a map by user id (hand-up and mic lists) and a sequence in insertion order
// (double-video and invitation lists), plus the copy into a caller's array
// that every list's Get... operation performs, and the room-making step of
// the lists that must not change when an append fails.
#ifndef DATACENTER_CHANNEL_USER_RECORDS_H_
#define DATACENTER_CHANNEL_USER_RECORDS_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "frame/alloc.h"

namespace qz {

// Writes at(0) .. at(n - 1) into `array`, n being `size` bounded by
// `capacity`, and returns n; a null array takes nothing.
template <typename T, typename At>
uint32_t CopyOut(T* array, uint32_t capacity, std::size_t size, At&& at) {
  if (array == nullptr) return 0;
  const uint32_t count = static_cast<uint32_t>(std::min<std::size_t>(capacity, size));
  for (uint32_t i = 0; i < count; ++i) array[i] = at(i);
  return count;
}

// Makes room for one more element in `v`, so that the push_back or insert
// that follows cannot fail, and reports whether it could. The room grows
// geometrically: reserving exactly size() + 1 would reallocate and copy the
// whole vector on every append.
template <typename V>
bool ReserveOneMore(V& v) noexcept {
  if (v.size() < v.capacity()) return true;
  const std::size_t wanted = v.size() < 4 ? 4 : v.size() * 2;
  return TryInsert([&] { v.reserve(wanted); });
}

// Owned records of class R keyed by user id, one per id.
template <typename R>
class CRecordMap {
 public:
  R* Find(uint32_t userId) const {
    const auto found = records_.find(userId);
    return found == records_.end() ? nullptr : found->second.get();
  }
  // The id's record, created if there is none; null when it cannot be.
  R* Add(uint32_t userId) {
    R* existing = Find(userId);
    if (existing != nullptr) return existing;
    std::unique_ptr<R> record = MakeOwned<R>(userId);
    if (record == nullptr) return nullptr;
    R* added = record.get();
    if (!TryInsert([&] { records_.emplace(userId, std::move(record)); })) return nullptr;
    return added;
  }
  void Remove(uint32_t userId) { records_.erase(userId); }
  void Clear() { records_.clear(); }

 private:
  std::map<uint32_t, std::unique_ptr<R>> records_;
};

// Owned records of class R in the order added, at most one per user id when
// filled through Add. Lookups take the first record with the id.
template <typename R>
class CRecordSequence {
 public:
  R* Find(uint32_t userId) const {
    const auto it = FindIt(userId);
    return it == records_.end() ? nullptr : it->get();
  }
  R* At(uint32_t position) const { return position < records_.size() ? records_[position].get() : nullptr; }
  int32_t IndexOf(uint32_t userId) const {
    const auto it = FindIt(userId);
    return it == records_.end() ? -1 : static_cast<int32_t>(it - records_.begin());
  }
  uint32_t Count() const { return static_cast<uint32_t>(records_.size()); }
  // The id's record, appended if there is none; null, with nothing
  // changed, when it cannot be created.
  R* Add(uint32_t userId) {
    R* existing = Find(userId);
    if (existing != nullptr) return existing;
    std::unique_ptr<R> record = MakeOwned<R>(userId);
    if (record == nullptr) return nullptr;
    if (!TryInsert([&] { records_.push_back(std::move(record)); })) return nullptr;
    return records_.back().get();
  }
  void Remove(uint32_t userId) {
    const auto it = FindIt(userId);
    if (it != records_.end()) records_.erase(it);
  }
  void Clear() { records_.clear(); }
  template <typename I>
  uint32_t CopyTo(I** array, uint32_t capacity) const {
    return CopyOut(array, capacity, records_.size(), [this](uint32_t i) -> I* { return records_[i].get(); });
  }

 private:
  using Records = std::vector<std::unique_ptr<R>>;

  typename Records::const_iterator FindIt(uint32_t userId) const {
    return std::find_if(records_.begin(), records_.end(),
                        [userId](const std::unique_ptr<R>& record) { return record->GetUserID() == userId; });
  }

  Records records_;
};

}  // namespace qz

#endif  // DATACENTER_CHANNEL_USER_RECORDS_H_
