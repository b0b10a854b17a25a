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
#include <memory>
#include <utility>
#include <vector>

#include "channel/indexed_order.h"
#include "dc/Com.h"
#include "frame/alloc.h"
#include "frame/btree_map.h"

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
  // The id's record, created from the id and `extra` if there is none;
  // null when it cannot be.
  template <typename... Extra>
  R* Add(uint32_t userId, Extra... extra) {
    R* existing = Find(userId);
    if (existing != nullptr) return existing;
    std::unique_ptr<R> record = MakeOwned<R>(userId, extra...);
    if (record == nullptr) return nullptr;
    R* added = record.get();
    return records_.try_emplace(userId, std::move(record)).first == records_.end() ? nullptr : added;
  }
  void Remove(uint32_t userId) { records_.erase(userId); }
  void Clear() { records_.clear(); }
  // Calls f(record) for every record, by id.
  template <typename F>
  void ForEach(F&& f) const {
    for (auto it = records_.begin(); it != records_.end(); ++it) f(it->second.get());
  }
  // The same with the id each record is filed under, which its own user id
  // need not be any more.
  template <typename F>
  void ForEachFiled(F&& f) const {
    for (auto it = records_.begin(); it != records_.end(); ++it) f(it->first, it->second.get());
  }
  uint32_t Count() const { return static_cast<uint32_t>(records_.size()); }

 private:
  BTreeMap<uint32_t, std::unique_ptr<R>> records_;
};

// Owned records of class R in the order added, at most one per user id when
// filled through Add. Lookups take the first record with the id, following
// the host's renames through SetUserID.
template <typename R>
class CRecordSequence {
 public:
  static constexpr uint32_t kNone = 0xFFFFFFFFu;

  R* Find(uint32_t userId) const {
    const uint32_t slot = records_.First(userId);
    return slot == kNone ? nullptr : records_.ValueAt(slot).get();
  }
  R* At(uint32_t position) const {
    return position < records_.Size() ? records_.ValueAt(records_.SlotAt(position)).get() : nullptr;
  }
  int32_t IndexOf(uint32_t userId) const {
    const uint32_t slot = records_.First(userId);
    return slot == kNone ? -1 : static_cast<int32_t>(records_.Position(slot));
  }
  uint32_t Count() const { return records_.Size(); }
  // How many records carry the id.
  uint32_t CountOf(uint32_t userId) const { return records_.Count(userId); }
  // How many records with the id `before` stand in front of the first
  // record with the id `userId` (which must be there): a walk over the
  // records of `before` only.
  uint32_t CountAhead(uint32_t before, uint32_t userId) const {
    const uint32_t target = records_.First(userId);
    uint32_t ahead = 0;
    for (uint32_t slot = records_.First(before); slot != kNone && slot < target; slot = records_.NextSame(slot)) ++ahead;
    return ahead;
  }
  // The id's record, appended if there is none; null, with nothing
  // changed, when it cannot be created.
  R* Add(uint32_t userId) {
    R* existing = Find(userId);
    if (existing != nullptr) return existing;
    std::unique_ptr<Record> record = MakeOwned<Record>(userId, this);
    if (record == nullptr || !records_.Reserve(false)) return nullptr;
    R* added = record.get();
    records_.Push(false, userId, std::move(record));
    return added;
  }
  void Remove(uint32_t userId) {
    const uint32_t slot = records_.First(userId);
    if (slot == kNone) return;
    records_.Erase(slot);
    records_.Tidy();
  }
  void Clear() { records_.Clear(); }
  // Calls f(record) for the first `limit` records, front first.
  template <typename F>
  void ForEach(uint32_t limit, F&& f) const {
    records_.ForEach(limit, [&](uint32_t slot) { f(records_.ValueAt(slot).get()); });
  }
  template <typename I>
  uint32_t CopyTo(I** array, uint32_t capacity) const {
    return CopyOrder(array, capacity, records_, [this](uint32_t slot) -> I* { return records_.ValueAt(slot).get(); });
  }

 private:
  // The record as the sequence keeps it: it reports a new user id before
  // taking it, so the index moves it under the new id.
  class Record final : public R {
   public:
    Record(uint32_t userId, CRecordSequence* owner) : R(userId), owner_(owner) {}
    void STDMETHODCALLTYPE SetUserID(uint32_t userId) override {
      owner_->Renamed(this, userId);
      R::SetUserID(userId);
    }

   private:
    CRecordSequence* owner_;
  };

  void Renamed(Record* record, uint32_t userId) {
    uint32_t slot = records_.First(record->GetUserID());
    while (records_.ValueAt(slot).get() != record) slot = records_.NextSame(slot);
    records_.Rekey(slot, userId);
  }

  CIndexedOrder<uint32_t, std::unique_ptr<Record>, CIdHash> records_;
};

}  // namespace qz

#endif  // DATACENTER_CHANNEL_USER_RECORDS_H_
