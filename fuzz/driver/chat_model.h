// The chat stores as the documented algorithms describe them, written as
// plainly as possible (linear scans, no index), so that the component's
// indexed message lists can be compared with it after every operation.
#ifndef DATACENTER_FUZZ_DRIVER_CHAT_MODEL_H_
#define DATACENTER_FUZZ_DRIVER_CHAT_MODEL_H_

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "DataCenter.h"

namespace dcfuzz {

template <typename M>
struct ListModel {
  std::map<uint64_t, M*> messages;
  std::map<uint64_t, uint32_t> key_seq;
  uint32_t next_local = 1;
  uint32_t highest = 0;
  std::set<uint32_t> seen;

  uint64_t MakeKey(uint32_t s) {
    if (s > highest) highest = s;
    if (s != 0) return static_cast<uint64_t>(s) << 32;
    return (static_cast<uint64_t>(highest) << 32) + next_local++;
  }

  bool Bind(uint32_t local, uint32_t s) {
    if (local == 0) return false;
    for (const auto& entry : messages) {
      if (static_cast<uint32_t>(entry.first) == local) {
        key_seq.emplace(entry.first, s);  // an existing binding stays
        return true;
      }
    }
    return false;
  }

  uint32_t SeqOfKey(uint64_t key) const {
    for (const auto& entry : key_seq)
      if (entry.first == key) return entry.second;
    return static_cast<uint32_t>(key >> 32);
  }

  uint64_t KeyOfSeq(uint32_t s) const {
    for (const auto& entry : key_seq)
      if (entry.second == s) return entry.first;
    return static_cast<uint64_t>(s) << 32;
  }

  M* Find(uint64_t key) const {
    for (const auto& entry : messages)
      if (entry.first == key) return entry.second;
    return nullptr;
  }

  M* Last() const { return messages.empty() ? nullptr : messages.rbegin()->second; }

  bool Exists(uint32_t s, uint32_t t) const {
    for (const auto& entry : messages) {
      if (entry.second == nullptr || static_cast<uint32_t>(entry.first >> 32) != s) continue;
      const uint64_t time = entry.second->GetMessageTime();
      if ((time >> 32) == 0 && static_cast<uint32_t>(time) == t) return true;
    }
    return false;
  }

  bool CheckSeq(uint32_t s) {
    if (seen.count(s) != 0) return true;
    seen.insert(s);
    return false;
  }

  void Clear() {
    messages.clear();
    seen.clear();
  }

  // The query, step by step as documented.
  std::vector<M*> Query(uint64_t from, uint32_t count, bool older, uint32_t skip_a, uint32_t skip_b) const {
    std::vector<M*> collected;
    if (count == 0 || messages.empty()) return collected;
    std::vector<std::pair<uint64_t, M*>> ordered(messages.begin(), messages.end());
    auto eligible = [&](M* m) {
      if (m == nullptr) return false;
      const uint32_t kind = m->GetContentKind();
      return kind != skip_a && kind != skip_b;
    };
    const std::size_t n = ordered.size();
    if (from == 0 || from == ~0ull) {
      for (std::size_t looked = 0; looked < count && looked < n; ++looked) {
        M* m = older ? ordered[n - 1 - looked].second : ordered[looked].second;
        if (eligible(m)) collected.push_back(m);
      }
      return collected;
    }
    std::size_t start = n;
    for (std::size_t i = 0; i < n; ++i)
      if (ordered[i].first == from) start = i;
    if (start == n) return collected;
    if (older) {
      for (std::size_t i = start; i > 0 && collected.size() < count; --i)
        if (eligible(ordered[i - 1].second)) collected.push_back(ordered[i - 1].second);
    } else {
      for (std::size_t looked = 0; looked < count && start + 1 + looked < n; ++looked) {
        M* m = ordered[start + 1 + looked].second;
        if (eligible(m)) collected.push_back(m);
      }
    }
    return collected;
  }
};

// Which message pointers a host may still use, as the contract words it:
// a listed message until it is removed, trimmed or its list cleared; a
// message DetachSingleMsgBySeq took out, whatever happens to its list
// afterwards, until ClearAllData, Uninit or the last Release. A detached
// message therefore belongs to no list model, and only Clear (the
// whole-store one) lets it go.
struct ChatModel {
  std::map<uint32_t, ListModel<ISingleMsg>> single;
  std::map<uint32_t, ListModel<ITgroupMsg>> group;
  // Detached messages with the key they had when they were listed.
  std::vector<std::pair<uint64_t, ISingleMsg*>> detached;
  void Clear() {
    single.clear();
    group.clear();
    detached.clear();
  }
};

}  // namespace dcfuzz

#endif  // DATACENTER_FUZZ_DRIVER_CHAT_MODEL_H_
