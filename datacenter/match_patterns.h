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
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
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
  void Clear() noexcept;
  // Whether some pattern matches the lower-cased `text`; false for null.
  bool IsMatch(const char* text) noexcept;

  std::size_t size() const noexcept { return patterns_.size(); }
  const std::string& pattern(std::size_t index) const { return patterns_[index]; }

  // Whether `pattern` matches `text` (both lower case already).
  static bool Matches(std::string_view pattern, std::string_view text);

 private:
  // A pattern matches when the first occurrences of its parts (split at
  // each "$1$" that the rule takes as a wildcard) lie in strictly rising
  // order. The parts of the patterns indexed so far share one Aho-Corasick
  // automaton, so one pass over the text finds every part's first
  // occurrence, and only the patterns whose parts all occur are then
  // checked. Patterns added since the automaton was built are tried one by
  // one; it is rebuilt once they outnumber the square root of the list,
  // and after any rewrite of the patterns. If it cannot be built, every
  // pattern is tried one by one.
  struct Automaton {
    struct Node {
      uint32_t fail = 0;
      uint32_t dict = 0;  // the nearest node down the fail links ending a part; 0 for none
      int32_t part = -1;  // the part ending here
      uint32_t depth = 0;
      uint32_t first_child = 0;
      uint32_t next_sibling = 0;
      uint8_t byte = 0;
    };
    std::vector<Node> nodes;
    std::unordered_map<uint64_t, uint32_t> edges;  // node * 256 + byte -> child
    std::vector<std::vector<uint32_t>> part_users;   // per part: the patterns holding it
    std::vector<std::vector<int32_t>> pattern_parts;  // per pattern: its parts, -1 for an empty one
    std::vector<uint32_t> pattern_needs;             // per pattern: its distinct non-empty parts
    bool empty_pattern = false;                      // some pattern is one empty part
    // Per query scratch, stamped so that it never needs clearing.
    std::vector<uint32_t> part_stamp, part_at, pattern_stamp, pattern_hits;
    uint32_t stamp = 0;
    std::size_t covered = 0;  // patterns_[0, covered) are indexed

    uint32_t Child(uint32_t node, uint8_t byte) const;
    void Build(const std::vector<std::string>& patterns);
    bool AnyMatch(std::string_view text);
  };

  // Drops the automaton after the patterns were rewritten.
  void Invalidate() noexcept;

  std::vector<std::string> patterns_;
  std::map<std::string, std::string> variables_;
  Automaton automaton_;
  bool automaton_ok_ = false;
};

}  // namespace qz

#endif  // DATACENTER_DATACENTER_MATCH_PATTERNS_H_
