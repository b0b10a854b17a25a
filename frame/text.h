// CText: the owned narrow string behind every text field of every entity.
//
// One pointer wide; an empty text owns nothing and reads as "", so a record
// with twenty unset texts costs twenty null pointers. Set copies, ignores a
// null pointer and, when memory runs out, keeps the old value and says so.
//
// CInlineText: the same contract in 16 bytes that hold a text of up to 15
// characters in place, for the one text nearly every record of a kind sets
// (a chat line): most such texts are short, and a text in place costs no
// allocation and no allocator overhead.
#ifndef DATACENTER_FRAME_TEXT_H_
#define DATACENTER_FRAME_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace qz {

class CText {
 public:
  CText() noexcept = default;
  explicit CText(const char* text) noexcept { Set(text); }
  CText(const CText& other) noexcept { Set(other.c_str()); }
  CText(CText&& other) noexcept : chars_(other.chars_) { other.chars_ = nullptr; }
  CText& operator=(const CText& other) noexcept {
    if (this != &other) Set(other.c_str());
    return *this;
  }
  CText& operator=(CText&& other) noexcept {
    std::swap(chars_, other.chars_);
    return *this;
  }
  ~CText() { delete[] chars_; }

  // Never null; valid until the next Set, Clear or destruction.
  const char* c_str() const noexcept { return chars_ != nullptr ? chars_ : ""; }
  bool empty() const noexcept { return chars_ == nullptr; }
  std::size_t size() const noexcept { return chars_ != nullptr ? std::strlen(chars_) : 0; }

  // Stores a copy of `text`; null leaves the value as it is. Returns false
  // only when memory for the copy cannot be had (the old value then stays).
  bool Set(const char* text) noexcept {
    if (text == nullptr) return true;
    return Assign(text, std::strlen(text));
  }
  // Stores the `length` bytes at `text` (which need not be terminated).
  bool Assign(const char* text, std::size_t length) noexcept {
    char* copy = nullptr;
    if (length > 0) {
      copy = new (std::nothrow) char[length + 1];
      if (copy == nullptr) return false;
      std::memcpy(copy, text, length);
      copy[length] = '\0';
    }
    delete[] chars_;
    chars_ = copy;
    return true;
  }
  void Clear() noexcept {
    delete[] chars_;
    chars_ = nullptr;
  }

  bool operator==(const char* text) const noexcept { return text != nullptr && std::strcmp(c_str(), text) == 0; }
  // Byte-wise order, a prefix before the longer text it starts.
  bool operator<(const CText& other) const noexcept {
    return std::strcmp(c_str(), other.c_str()) < 0;
  }

 private:
  char* chars_ = nullptr;
};

// For 16 bytes read as two little-endian words: the masks that keep the
// first `n` (below 16) bytes and clear the others.
struct FirstBytesMasks {
  uint64_t words[16][2];
  constexpr FirstBytesMasks() : words() {
    for (std::size_t n = 0; n < 16; ++n) {
      words[n][0] = n < 8 ? (uint64_t{1} << (8 * n)) - 1 : ~uint64_t{0};
      words[n][1] = n < 8 ? 0 : (uint64_t{1} << (8 * (n - 8))) - 1;
    }
  }
};
// A table rather than shifts: the restore of a chat history looks these up
// twice for every short text it reads.
inline constexpr FirstBytesMasks kFirstBytesMasks{};
inline void FirstBytesMask(std::size_t n, uint64_t mask[2]) noexcept {
  mask[0] = kFirstBytesMasks.words[n][0];
  mask[1] = kFirstBytesMasks.words[n][1];
}

class CInlineText {
 public:
  static constexpr std::size_t kInPlace = 15;

  CInlineText() noexcept = default;
  CInlineText(const CInlineText&) = delete;
  CInlineText& operator=(const CInlineText&) = delete;
  ~CInlineText() { FreeHeap(); }

  // Never null; valid until the next Set, Clear or destruction.
  const char* c_str() const noexcept { return OnHeap() ? Heap() : bytes_; }
  bool empty() const noexcept { return c_str()[0] == '\0'; }

  // As CText::Set: null leaves the value, false (old value kept) only when
  // a text too long to stay in place cannot be copied to the heap. `text`
  // may point into this very text.
  bool Set(const char* text) noexcept { return text == nullptr || Assign(text, std::strlen(text)); }
  // The same for a text whose length is known: `text[length]` is its end.
  bool Assign(const char* text, std::size_t length) noexcept {
    char* old = OnHeap() ? Heap() : nullptr;
    if (length <= kInPlace) {
      std::memmove(bytes_, text, length);
      std::memset(bytes_ + length, 0, sizeof bytes_ - length);
    } else {
      char* copy = new (std::nothrow) char[length + 1];
      if (copy == nullptr) return false;
      std::memcpy(copy, text, length + 1);
      std::memcpy(bytes_, &copy, sizeof copy);
      bytes_[kMarker] = 1;
    }
    delete[] old;
    return true;
  }
  // The same into an empty text (REQUIRES: empty(), as a new or cleared
  // one is, which is in place) where 16 bytes can be read at `text`
  // whatever its length (a text inside a larger buffer): a short text is
  // copied in two words and its tail cleared in them, without a call per
  // byte count, and without reading this text's bytes first (the restore
  // fills texts just made, and a read of what was just stored waits).
  bool AssignFromBuffer(const char* text, std::size_t length) noexcept {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    if (length <= kInPlace) {
      uint64_t words[2], mask[2];
      std::memcpy(words, text, sizeof words);
      FirstBytesMask(length, mask);
      words[0] &= mask[0];
      words[1] &= mask[1];
      std::memcpy(bytes_, words, sizeof words);
      return true;
    }
#endif
    return Assign(text, length);
  }
  void Clear() noexcept {
    FreeHeap();
    std::memset(bytes_, 0, sizeof bytes_);
  }

 private:
  // In place, the characters are followed by zeros up to the last byte, so
  // that byte is 0 (the terminator of a 15-character text). A text on the
  // heap keeps its pointer in the first bytes and 1 in the last one.
  static constexpr std::size_t kMarker = kInPlace;

  bool OnHeap() const noexcept { return bytes_[kMarker] != 0; }
  char* Heap() const noexcept {
    char* chars = nullptr;
    std::memcpy(&chars, bytes_, sizeof chars);
    return chars;
  }
  void FreeHeap() noexcept {
    if (OnHeap()) delete[] Heap();
  }

  alignas(char*) char bytes_[kInPlace + 1] = {};
};

}  // namespace qz

#endif  // DATACENTER_FRAME_TEXT_H_
