#include "datacenter/message_list.h"

namespace qz {

bool CSequenceSet::Contains(uint32_t sequence) const {
  auto after = ranges_.upper_bound(sequence);
  if (after == ranges_.begin()) return false;
  return std::prev(after).value() >= sequence;
}

bool CSequenceSet::Insert(uint32_t sequence) {
  auto after = ranges_.upper_bound(sequence);
  const bool has_before = after != ranges_.begin();
  if (has_before && std::prev(after).value() >= sequence) return true;
  // Widened so that neither end of the 32-bit range wraps.
  const uint64_t value = sequence;
  const bool joins_before = has_before && uint64_t{std::prev(after).value()} + 1 == value;
  const bool joins_after = after != ranges_.end() && uint64_t{after.key()} == value + 1;
  if (joins_before && joins_after) {
    std::prev(after).value() = after.value();
    ranges_.erase(after);
    return true;
  }
  if (joins_before) {
    std::prev(after).value() = sequence;
    return true;
  }
  if (joins_after) {
    // A key cannot change in place: the widened range goes in beside the
    // old one, which then leaves, so running out of memory changes nothing.
    const uint32_t old_first = after.key();
    if (!ranges_.try_emplace(sequence, after.value()).second) return false;
    ranges_.erase(old_first);
    return true;
  }
  return ranges_.try_emplace(sequence, sequence).second;
}

template class CMessageList<CMessageSingleItem, ISingleMsg>;
template class CMessageList<CMessageTgroupItem, ITgroupMsg>;

}  // namespace qz
