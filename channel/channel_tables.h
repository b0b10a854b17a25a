// The plain collections a channel keeps for its host: text and number items,
// values by key, pair entries, the mode list, id lists and id pairs. Each is
// a member of the channel in its own place; the channel's operations of the
// same names forward to them.
#ifndef DATACENTER_CHANNEL_CHANNEL_TABLES_H_
#define DATACENTER_CHANNEL_CHANNEL_TABLES_H_

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "frame/btree_map.h"
#include "frame/text.h"

namespace qz {

// Texts and numbers in the order added.
class CChannelItems {
 public:
  static constexpr uint32_t kNoNumber = 0xFFFFFFFFu;

  // A null text is added as "".
  void AddText(const char* text);
  uint32_t GetTextCount() const { return static_cast<uint32_t>(texts_.size()); }
  // "" when the position is out of range.
  const char* GetText(int32_t position) const;
  void ClearTexts() { std::vector<CText>().swap(texts_); }

  void AddNumber(uint32_t number);
  uint32_t GetNumberCount() const { return static_cast<uint32_t>(numbers_.size()); }
  // kNoNumber when the position is out of range.
  uint32_t GetNumber(int32_t position) const;
  void ClearNumbers() { std::vector<uint32_t>().swap(numbers_); }

 private:
  std::vector<CText> texts_;
  std::vector<uint32_t> numbers_;
};

// 32-bit values by 32-bit key; an absent key reads 0.
class CKeyedValues {
 public:
  void Set(uint32_t key, uint32_t value);
  uint32_t Get(uint32_t key) const;
  void Clear() { values_.clear(); }
  uint32_t Count() const { return static_cast<uint32_t>(values_.size()); }
  // Calls f(key, value) for every value, by key.
  template <class F>
  void ForEach(F&& f) const {
    for (auto it = values_.begin(); it != values_.end(); ++it) f(it->first, it->second);
  }

 private:
  BTreeMap<uint32_t, uint32_t> values_;
};

// A set of ids in ascending order. An id that cannot be stored for lack of
// memory is left out, the set as it was.
class CIdSet {
 public:
  void Insert(uint32_t id) { ids_.try_emplace(id); }
  void Erase(uint32_t id) { ids_.erase(id); }
  bool Contains(uint32_t id) const { return ids_.contains(id); }
  bool Empty() const { return ids_.empty(); }
  uint32_t Count() const { return static_cast<uint32_t>(ids_.size()); }
  void Clear() { ids_.clear(); }
  // Copies the smallest ids, up to `capacity`, and returns how many.
  uint32_t CopyTo(uint32_t* ids, uint32_t capacity) const;
  // The same, taking them out of the set.
  uint32_t Take(uint32_t* ids, uint32_t capacity);
  // Calls f(id) for every id, ascending.
  template <class F>
  void ForEach(F&& f) const {
    for (auto it = ids_.begin(); it != ids_.end(); ++it) f(it->first);
  }

 private:
  struct Nothing {};
  BTreeMap<uint32_t, Nothing> ids_;
};

// Texts keyed by a pair of texts, joined as first + "_" + second; so (a_b, c)
// and (a, b_c) are one key. Every operation ignores a null argument.
class CPairEntries {
 public:
  // Keeps the value already stored under the key.
  void Add(const char* first, const char* second, const char* value);
  void Remove(const char* first, const char* second);
  // Removes only the first entry, in key order, with exactly this value.
  void RemoveByValue(const char* value);
  void Clear() {
    by_value_.clear();
    entries_.clear();
  }
  bool Has(const char* first, const char* second) const;
  uint32_t Count() const { return static_cast<uint32_t>(entries_.size()); }
  // Calls f(joined key, value) for every entry, by key.
  template <class F>
  void ForEach(F&& f) const {
    for (const Entry& entry : entries_) f(entry.first.c_str(), entry.second.c_str());
  }

 private:
  // A key not joined yet, so that lookups need no memory.
  struct PairKey {
    const char* first;
    const char* second;
  };
  struct KeyOrder {
    using is_transparent = void;
    bool operator()(const CText& a, const CText& b) const { return a < b; }
    bool operator()(const PairKey& a, const CText& b) const { return Compare(a, b.c_str()) < 0; }
    bool operator()(const CText& a, const PairKey& b) const { return Compare(b, a.c_str()) > 0; }
  };
  // Byte-wise comparison of the joined `key` with `stored`: <0, 0 or >0.
  static int Compare(const PairKey& key, const char* stored);

  using Entries = std::map<CText, CText, KeyOrder>;
  using Entry = Entries::value_type;
  // The entries by value and then key, so that the first entry in key
  // order with a given value is one search away.
  struct ValueOrder {
    using is_transparent = void;
    static int Values(const char* a, const char* b) { return std::strcmp(a, b); }
    bool operator()(const Entry* a, const Entry* b) const {
      const int by_value = Values(a->second.c_str(), b->second.c_str());
      return by_value != 0 ? by_value < 0 : a->first < b->first;
    }
    bool operator()(const Entry* a, const char* value) const { return Values(a->second.c_str(), value) < 0; }
    bool operator()(const char* value, const Entry* b) const { return Values(value, b->second.c_str()) < 0; }
  };

  // Node-based on purpose: a BTreeMap keeps copies of keys as separators
  // after their entries leave, so its keys must own themselves, and a text
  // key cannot be copied without allocating.
  Entries entries_;
  std::set<const Entry*, ValueOrder> by_value_;
};

// The mode list. The host names modes 0 to 5; the channel keeps each as a
// stored value of its own, and the list and the current mode hold stored
// values.
class CModeList {
 public:
  // The stored value of a host mode; 0 for a host mode past 5.
  static uint32_t StoredMode(uint32_t hostMode);
  // The host mode whose stored value is `stored`; false for a value no
  // host mode is stored as.
  static bool HostMode(uint32_t stored, uint32_t* hostMode);

  void Clear() { modes_.clear(); }
  uint32_t GetCount() const { return static_cast<uint32_t>(modes_.size()); }
  uint32_t CopyTo(uint32_t* modes, uint32_t capacity) const;
  // Calls f(stored mode) for every entry, in list order.
  template <class F>
  void ForEach(F&& f) const {
    for (const uint32_t mode : modes_) f(mode);
  }
  // Appends, duplicates allowed.
  void Add(uint32_t hostMode);
  // Removes the first entry of the host mode only while it is
  // `*currentMode`, which then moves on to the entry that took its place,
  // or the new last entry, or 0 once the list is empty.
  void Remove(uint32_t hostMode, uint32_t* currentMode);

 private:
  std::vector<uint32_t> modes_;
};

// A list of ids the host replaces as a whole.
class CIdList {
 public:
  void Set(const std::vector<uint32_t>& ids);
  void Clear() { ids_.clear(); }
  uint32_t GetCount() const { return static_cast<uint32_t>(ids_.size()); }
  uint32_t CopyTo(uint32_t* ids, uint32_t capacity) const;
  const std::vector<uint32_t>& ids() const { return ids_; }

 private:
  std::vector<uint32_t> ids_;
};

// Pairs of ids, kept as two sequences of equal length.
class CIdPairs {
 public:
  void Add(uint32_t first, uint32_t second);
  void Clear();
  uint32_t GetCount() const { return static_cast<uint32_t>(first_.size()); }
  // 0 when either array is null; otherwise fills both, up to `capacity`.
  uint32_t CopyTo(uint32_t* first, uint32_t* second, uint32_t capacity) const;
  // Calls f(first, second) for every pair, in the order added.
  template <class F>
  void ForEach(F&& f) const {
    for (std::size_t i = 0; i < first_.size(); ++i) f(first_[i], second_[i]);
  }

 private:
  std::vector<uint32_t> first_;
  std::vector<uint32_t> second_;
};

}  // namespace qz

#endif  // DATACENTER_CHANNEL_CHANNEL_TABLES_H_
