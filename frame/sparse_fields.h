// CSparseFields: the fields of a record that most records leave at their
// defaults, stored only once set.
//
// A chat message has a dozen texts and as many numbers, and a host that
// keeps a million messages sets two or three of them on most: a member per
// field would cost every message the room of all of them. Here a record
// pays one pointer until it sets such a field, then one 16-byte entry per
// field it holds (8 on 32-bit targets) in one block, behind an 8-byte
// header that lies in the allocator's rounding for the first entry.
//
// Each field is named by a small id the record chooses, and is a number
// (up to 32 bits), a text (owned here) or a pointer (owned by the record,
// which must take it out before this block goes). A number set to its
// default and an empty text are removed rather than stored, so a field
// reset to its default costs nothing again.
//
// A text's characters live in their own allocation and never move while
// the field keeps its value: the block may grow or shrink as other fields
// come and go, but it moves only the entries, so a pointer a host holds
// from one getter stays valid while it sets other fields. Every setter that
// cannot get memory leaves the field as it was and returns false.
#ifndef DATACENTER_FRAME_SPARSE_FIELDS_H_
#define DATACENTER_FRAME_SPARSE_FIELDS_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

namespace qz {

class CSparseFields {
 public:
  CSparseFields() noexcept = default;
  CSparseFields(const CSparseFields&) = delete;
  CSparseFields& operator=(const CSparseFields&) = delete;
  ~CSparseFields() {
    if (block_ == nullptr) return;
    for (Entry* entry = Begin(); entry != End(); ++entry)
      if (entry->kind == kText) delete[] entry->value.text;
    ::operator delete(block_);
  }

  uint32_t Number(uint8_t id, uint32_t fallback) const noexcept {
    const Entry* entry = Find(id);
    return entry != nullptr ? entry->value.number : fallback;
  }
  bool SetNumber(uint8_t id, uint32_t value, uint32_t fallback) noexcept {
    Entry* entry = Find(id);
    if (value == fallback) {
      if (entry != nullptr) Erase(entry);
      return true;
    }
    if (entry == nullptr && (entry = Append(id, kNumber)) == nullptr) return false;
    entry->value.number = value;
    return true;
  }

  // "" when the text is not set; never null.
  const char* Text(uint8_t id) const noexcept {
    const Entry* entry = Find(id);
    return entry != nullptr ? entry->value.text : "";
  }
  // Null leaves the text as it is; "" removes it. `text` may point into
  // the stored text itself.
  bool SetText(uint8_t id, const char* text) noexcept {
    if (text == nullptr) return true;
    Entry* entry = Find(id);
    const std::size_t length = std::strlen(text);
    if (length == 0) {
      if (entry != nullptr) {
        delete[] entry->value.text;
        Erase(entry);
      }
      return true;
    }
    char* copy = new (std::nothrow) char[length + 1];
    if (copy == nullptr) return false;
    std::memcpy(copy, text, length + 1);
    if (entry == nullptr) {
      entry = Append(id, kText);
      if (entry == nullptr) {
        delete[] copy;
        return false;
      }
    } else {
      delete[] entry->value.text;
    }
    entry->value.text = copy;
    return true;
  }

  // Null when not set. Setting null removes the entry (and never fails);
  // the pointee is the caller's to free either way.
  void* Pointer(uint8_t id) const noexcept {
    const Entry* entry = Find(id);
    return entry != nullptr ? entry->value.pointer : nullptr;
  }
  bool SetPointer(uint8_t id, void* pointer) noexcept {
    Entry* entry = Find(id);
    if (pointer == nullptr) {
      if (entry != nullptr) Erase(entry);
      return true;
    }
    if (entry == nullptr && (entry = Append(id, kPointer)) == nullptr) return false;
    entry->value.pointer = pointer;
    return true;
  }

  // The number of fields held, and the room for them.
  std::size_t Count() const noexcept { return block_ != nullptr ? block_->count : 0; }
  std::size_t Capacity() const noexcept { return block_ != nullptr ? block_->capacity : 0; }

  // Every field held, in no particular order: number(id, value) for each
  // number, text(id, chars) for each text; pointers are the record's own
  // business and are not visited. For walks that touch every field set (a
  // saved state), without a look-up per field the record could have.
  template <class OnNumber, class OnText>
  void ForEach(OnNumber&& number, OnText&& text) const {
    if (block_ == nullptr) return;
    for (const Entry* entry = Begin(); entry != End(); ++entry) {
      if (entry->kind == kNumber) {
        number(entry->id, entry->value.number);
      } else if (entry->kind == kText) {
        text(entry->id, static_cast<const char*>(entry->value.text));
      }
    }
  }

  // Room for `count` fields in all, so that setting that many new ones
  // does not grow the block again (the capacity is the one the setters
  // would have reached). False, nothing changed, when memory ran out.
  bool Reserve(std::size_t count) noexcept {
    uint32_t capacity = block_ != nullptr ? block_->capacity : 0;
    if (count <= capacity) return true;
    while (capacity < count) capacity = capacity * 2 + 1;
    return Regrow(capacity);
  }

 private:
  enum Kind : uint8_t { kNumber, kText, kPointer };
  struct Entry {
    union {
      uint32_t number;
      char* text;
      void* pointer;
    } value;
    uint8_t id;
    uint8_t kind;
  };
  // The entries follow the header in the same allocation. The header is
  // as wide as an entry's alignment needs on every target.
  struct alignas(alignof(Entry)) Block {
    uint32_t count;
    uint32_t capacity;
  };

  Entry* Begin() const noexcept { return reinterpret_cast<Entry*>(block_ + 1); }
  Entry* End() const noexcept { return Begin() + block_->count; }

  Entry* Find(uint8_t id) const noexcept {
    if (block_ == nullptr) return nullptr;
    for (Entry* entry = Begin(); entry != End(); ++entry)
      if (entry->id == id) return entry;
    return nullptr;
  }

  // A new entry at the end, or null (nothing changed) when the block
  // cannot grow. Capacities run 1, 3, 7, 15...: a block of 2^k - 1
  // entries and its header fill a 16-byte-rounded allocation exactly.
  Entry* Append(uint8_t id, Kind kind) noexcept {
    const uint32_t count = block_ != nullptr ? block_->count : 0;
    if ((block_ == nullptr || count == block_->capacity) && !Regrow(count * 2 + 1)) return nullptr;
    Entry* entry = Begin() + count;
    entry->id = id;
    entry->kind = kind;
    ++block_->count;
    return entry;
  }

  // The entries moved to a block of `capacity` (at least the count).
  bool Regrow(uint32_t capacity) noexcept {
    const uint32_t count = block_ != nullptr ? block_->count : 0;
    Block* grown = static_cast<Block*>(::operator new(sizeof(Block) + capacity * sizeof(Entry), std::nothrow));
    if (grown == nullptr) return false;
    grown->count = count;
    grown->capacity = capacity;
    if (block_ != nullptr) {
      std::memcpy(static_cast<void*>(grown + 1), static_cast<const void*>(Begin()), count * sizeof(Entry));
      ::operator delete(block_);
    }
    block_ = grown;
    return true;
  }

  // The last entry takes the place of the one removed; an empty block is
  // given back, so a record whose fields all return to their defaults
  // costs its one pointer again.
  void Erase(Entry* entry) noexcept {
    Entry* last = End() - 1;
    if (entry != last) *entry = *last;
    if (--block_->count == 0) {
      ::operator delete(block_);
      block_ = nullptr;
    }
  }

  Block* block_ = nullptr;
};

}  // namespace qz

#endif  // DATACENTER_FRAME_SPARSE_FIELDS_H_
