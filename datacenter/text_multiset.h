// CTextMultiset: a list of texts that is only counted and asked about.
#ifndef DATACENTER_DATACENTER_TEXT_MULTISET_H_
#define DATACENTER_DATACENTER_TEXT_MULTISET_H_

#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "frame/alloc.h"
#include "frame/text.h"

namespace qz {

// The host adds texts, repeats allowed, reads how many it added and asks
// whether a text is among them: each distinct text is kept once and hashed,
// beside the number of additions. The hashed views point at the kept
// copies' characters, which stay put when the copies move.
class CTextMultiset {
 public:
  // A null text is ignored; one that cannot be copied is not added.
  void Add(const char* text) noexcept {
    if (text == nullptr) return;
    if (index_.count(std::string_view(text)) != 0) {
      ++count_;
      return;
    }
    CText owned;
    if (!owned.Set(text)) return;
    const std::string_view view(owned.c_str());
    if (!TryInsert([&] {
          // Geometric growth, so that the push_back below cannot fail.
          if (distinct_.size() == distinct_.capacity()) distinct_.reserve(distinct_.empty() ? 4 : 2 * distinct_.size());
          index_.insert(view);
        }))
      return;
    distinct_.push_back(std::move(owned));
    ++count_;
  }
  uint32_t Count() const noexcept { return count_; }
  bool Holds(const char* text) const noexcept {
    return text != nullptr && index_.count(std::string_view(text)) != 0;
  }
  // The distinct texts in the order first added, for a saved state.
  const std::vector<CText>& distinct() const noexcept { return distinct_; }
  // A saved list back: each of its distinct texts added once (REQUIRES: not
  // held yet), then its count of additions set. False when memory ran out.
  bool AddDistinct(const char* text) noexcept {
    const std::size_t before = distinct_.size();
    Add(text);
    return distinct_.size() != before;
  }
  void SetCount(uint32_t count) noexcept { count_ = count; }

  void Clear() noexcept {
    index_.clear();
    distinct_.clear();
    count_ = 0;
  }

 private:
  std::vector<CText> distinct_;
  std::unordered_set<std::string_view> index_;
  uint32_t count_ = 0;
};

}  // namespace qz

#endif  // DATACENTER_DATACENTER_TEXT_MULTISET_H_
