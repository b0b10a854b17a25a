#include "datacenter/message_list.h"

namespace qz {

bool CSequenceSet::Contains(uint32_t sequence) const {
  auto after = ranges_.upper_bound(sequence);
  if (after == ranges_.begin()) return false;
  return std::prev(after)->second >= sequence;
}

bool CSequenceSet::Insert(uint32_t sequence) {
  auto after = ranges_.upper_bound(sequence);
  if (after != ranges_.begin() && std::prev(after)->second >= sequence) return true;
  // Widened so that neither end of the 32-bit range wraps.
  const uint64_t value = sequence;
  const bool joins_before = after != ranges_.begin() && uint64_t{std::prev(after)->second} + 1 == value;
  const bool joins_after = after != ranges_.end() && uint64_t{after->first} == value + 1;
  if (joins_before && joins_after) {
    std::prev(after)->second = after->second;
    ranges_.erase(after);
    return true;
  }
  if (joins_before) {
    std::prev(after)->second = sequence;
    return true;
  }
  if (joins_after) {
    // Re-keying the range in place reuses its node: nothing is allocated.
    auto node = ranges_.extract(after);
    node.key() = sequence;
    ranges_.insert(std::move(node));
    return true;
  }
  return TryInsert([&] { ranges_.emplace_hint(after, sequence, sequence); });
}

template class CMessageList<CMessageSingleItem, ISingleMsg>;
template class CMessageList<CMessageTgroupItem, ITgroupMsg>;

}  // namespace qz
