/*
 * Implements the channel's plain collections, which read by position or key and copy out into
 * arrays bounded by the caller's capacity. Additions that run out of memory are dropped without a
 * report, so a caller that must know has to read the collection back. Pair entries live in a map
 * ordered by joined key, with a second index of pointers ordered by value, and both must change
 * together. Modes are translated from host numbers to stored values on the way in, and stay in
 * stored form inside the list.
 */
#include "channel/channel_tables.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "channel/user_records.h"
#include "frame/alloc.h"

namespace qz {

namespace {

// With a size of 3, positions 0 to 2 pass while -1 and 3 fail.
bool InRange(int32_t position, std::size_t size) {
  return position >= 0 && static_cast<std::size_t>(position) < size;
}

}  // namespace

void CChannelItems::AddText(const char* text) {
  CText item;
  if (!item.Set(text)) return;
  TryInsert([&] { texts_.push_back(std::move(item)); });
}

const char* CChannelItems::GetText(int32_t position) const {
  return InRange(position, texts_.size()) ? texts_[position].c_str() : "";
}

void CChannelItems::AddNumber(uint32_t number) {
  TryInsert([&] { numbers_.push_back(number); });
}

uint32_t CChannelItems::GetNumber(int32_t position) const {
  return InRange(position, numbers_.size()) ? numbers_[position] : kNoNumber;
}

void CKeyedValues::Set(uint32_t key, uint32_t value) {
  const auto placed = values_.try_emplace(key, value);
  // An insert that did not happen means either that the key exists, and its value is replaced
  // here, or that nothing could be stored, which the end iterator tells apart. Setting 7 to 1 and
  // then 7 to 2 leaves 2.
  if (!placed.second && placed.first != values_.end()) placed.first->second = value;
}

// A stored 0 and an absent key read the same.
uint32_t CKeyedValues::Get(uint32_t key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? 0 : found->second;
}

uint32_t CIdSet::CopyTo(uint32_t* ids, uint32_t capacity) const {
  uint32_t written = 0;
  for (auto it = ids_.begin(); it != ids_.end() && written < capacity; ++it) ids[written++] = it->first;
  return written;
}

uint32_t CIdSet::Take(uint32_t* ids, uint32_t capacity) {
  uint32_t moved = 0;
  while (moved < capacity && !ids_.empty()) {
    // Fetched afresh each round, because the erase below ends the use of the previous iterator.
    const auto front = ids_.begin();
    ids[moved++] = front->first;
    ids_.erase(front);
  }
  return moved;
}

// Walks the three parts as if they were already joined, so nothing is allocated. Bytes compare as
// unsigned, and the result must agree with the order of CText, since KeyOrder uses both in one
// map. For (a, b) against "a_c", "a" and "_" match, then b is below c, giving -1.
int CPairEntries::Compare(const PairKey& key, const char* stored) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(stored);
  for (const char* part : {key.first, "_", key.second}) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(part); *p != '\0'; ++p, ++s) {
      // The end of `stored` reads as 0 and so sorts before any byte left.
      if (*p != *s) return *p < *s ? -1 : 1;
    }
  }
  // The key is used up here, so any text left in the stored one makes the key sort first: (a, b)
  // comes before "a_bc".
  return *s == '\0' ? 0 : -1;
}

void CPairEntries::Add(const char* first, const char* second, const char* value) {
  if (first == nullptr || second == nullptr || value == nullptr) return;
  if (entries_.find(PairKey{first, second}) != entries_.end()) return;
  const std::size_t first_length = std::strlen(first);
  const std::size_t second_length = std::strlen(second);
  // No terminating zero is stored, as Assign is given the length.
  std::unique_ptr<char[]> joined(new (std::nothrow) char[first_length + 1 + second_length]);
  if (joined == nullptr) return;
  std::memcpy(joined.get(), first, first_length);
  joined[first_length] = '_';
  std::memcpy(joined.get() + first_length + 1, second, second_length);
  CText key;
  CText stored_value;
  if (!key.Assign(joined.get(), first_length + 1 + second_length) || !stored_value.Set(value)) return;
  Entries::iterator added;
  if (!TryInsert([&] { added = entries_.emplace(std::move(key), std::move(stored_value)).first; })) return;
  // An entry the value index cannot take is not kept either.
  if (!TryInsert([&] { by_value_.insert(&*added); })) entries_.erase(added);
}

void CPairEntries::Remove(const char* first, const char* second) {
  if (first == nullptr || second == nullptr) return;
  const auto found = entries_.find(PairKey{first, second});
  if (found == entries_.end()) return;
  // The index goes first: its ordering reads the entry through the pointer, which the next erase
  // makes invalid.
  by_value_.erase(&*found);
  entries_.erase(found);
}

void CPairEntries::RemoveByValue(const char* value) {
  if (value == nullptr) return;
  // Equal values are ordered by key, so this lands on the lowest key holding the value, or on a
  // greater value when none does, hence the strcmp. If a_x and b_y both hold 5, a_x is removed.
  const auto found = by_value_.lower_bound(value);
  if (found == by_value_.end() || std::strcmp((*found)->second.c_str(), value) != 0) return;
  // Looked up before the index entry is erased, because the key is reached through it.
  const auto entry = entries_.find((*found)->first);
  by_value_.erase(found);
  entries_.erase(entry);
}

bool CPairEntries::Has(const char* first, const char* second) const {
  if (first == nullptr || second == nullptr) return false;
  return entries_.find(PairKey{first, second}) != entries_.end();
}

uint32_t CModeList::StoredMode(uint32_t hostMode) {
  // Indexed by host mode: 1 is stored as 2, 4 as 7 and 5 as 4.
  static const uint32_t kStored[] = {0, 2, 1, 3, 7, 4};
  return hostMode < sizeof kStored / sizeof kStored[0] ? kStored[hostMode] : 0;
}

// Searches the same table backwards: 7 gives host mode 4, while 5 matches nothing and leaves the
// output untouched.
bool CModeList::HostMode(uint32_t stored, uint32_t* hostMode) {
  for (uint32_t host = 0; host <= 5; ++host) {
    if (StoredMode(host) == stored) {
      *hostMode = host;
      return true;
    }
  }
  return false;
}

// Hands out stored values, not host modes.
uint32_t CModeList::CopyTo(uint32_t* modes, uint32_t capacity) const {
  return CopyOut(modes, capacity, modes_.size(), [this](uint32_t i) { return modes_[i]; });
}

void CModeList::Add(uint32_t hostMode) {
  TryInsert([&] { modes_.push_back(StoredMode(hostMode)); });
}

void CModeList::Remove(uint32_t hostMode, uint32_t* currentMode) {
  const uint32_t mode = StoredMode(hostMode);
  const auto found = std::find(modes_.begin(), modes_.end(), mode);
  // With 2, 1, 7 stored and 1 current, removing host mode 2 (stored as 1) makes 7 current;
  // removing host mode 1 changes nothing.
  if (found == modes_.end() || mode != *currentMode) return;
  const auto next = modes_.erase(found);
  if (next != modes_.end()) {
    *currentMode = *next;
  } else {
    *currentMode = modes_.empty() ? 0 : modes_.back();
  }
}

void CIdList::Set(const std::vector<uint32_t>& ids) {
  // Copied aside first so that running out of memory keeps the old list.
  std::vector<uint32_t> copy;
  if (!TryInsert([&] { copy.assign(ids.begin(), ids.end()); })) return;
  ids_.swap(copy);
}

uint32_t CIdList::CopyTo(uint32_t* ids, uint32_t capacity) const {
  return CopyOut(ids, capacity, ids_.size(), [this](uint32_t i) { return ids_[i]; });
}

void CIdPairs::Add(uint32_t first, uint32_t second) {
  // Room in both sequences first, so that they never differ in length.
  if (!ReserveOneMore(first_) || !ReserveOneMore(second_)) return;
  // Neither push needs memory now, so a pair always shares one position.
  first_.push_back(first);
  second_.push_back(second);
}

void CIdPairs::Clear() {
  first_.clear();
  second_.clear();
}

uint32_t CIdPairs::CopyTo(uint32_t* first, uint32_t* second, uint32_t capacity) const {
  if (first == nullptr || second == nullptr) return 0;
  // Both sequences have equal length and the same capacity applies, so the one count returned
  // holds for both arrays.
  CopyOut(second, capacity, second_.size(), [this](uint32_t i) { return second_[i]; });
  return CopyOut(first, capacity, first_.size(), [this](uint32_t i) { return first_[i]; });
}

}  // namespace qz
