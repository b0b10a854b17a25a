// CText: the owned narrow string behind every text field of every entity.
//
// One pointer wide; an empty text owns nothing and reads as "", so a record
// with twenty unset texts costs twenty null pointers. Set copies, ignores a
// null pointer and, when memory runs out, keeps the old value and says so.
#ifndef DATACENTER_FRAME_TEXT_H_
#define DATACENTER_FRAME_TEXT_H_

#include <cstddef>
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

}  // namespace qz

#endif  // DATACENTER_FRAME_TEXT_H_
