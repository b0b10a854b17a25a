// CMatchPatternList: the host's lower-case match patterns and the variables
// written into them.
//
// A pattern may hold the wildcard "$1$": the part before it must occur in
// the text, and the part after it must first occur after that (each part is
// looked for at its first occurrence only). A variable's name is replaced by
// its value in every pattern, those already added and those added later;
// the first value given for a name is the one kept for later patterns.
#ifndef DATACENTER_DATACENTER_MATCH_PATTERNS_H_
#define DATACENTER_DATACENTER_MATCH_PATTERNS_H_

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

class CMatchPatternList {
 public:
  // Adds a copy of `text`, lower-cased and with the variables written in;
  // ignores null and texts shorter than five characters.
  void Add(const char* text) noexcept;
  // Writes `value` for `name` into the patterns already added, then keeps
  // the pair for later patterns unless the name is already kept. Both are
  // lower-cased; null in either ignores the call.
  void SetVariable(const char* name, const char* value) noexcept;
  // Empties the patterns; the variables stay.
  void Clear() noexcept { patterns_.clear(); }
  // Whether some pattern matches the lower-cased `text`; false for null.
  bool IsMatch(const char* text) const noexcept;

  std::size_t size() const noexcept { return patterns_.size(); }
  const std::string& pattern(std::size_t index) const { return patterns_[index]; }

  // Whether `pattern` matches `text` (both lower case already).
  static bool Matches(std::string_view pattern, std::string_view text);

 private:
  std::vector<std::string> patterns_;
  std::map<std::string, std::string> variables_;
};

}  // namespace qz

#endif  // DATACENTER_DATACENTER_MATCH_PATTERNS_H_
