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

  // The patterns as stored (lower case, variables written in), in the order
  // they were added, and the kept variables: what saving the list writes.
  const std::vector<std::string>& patterns() const noexcept { return patterns_; }
  const std::map<std::string, std::string>& variables() const noexcept { return variables_; }
  // Fills an empty list (no patterns, no variables) with exactly these,
  // taken as stored: nothing is lower-cased or rewritten again. False,
  // leaving the list empty, when it was not empty or memory ran out.
  bool Refill(const std::vector<std::string>& patterns, const std::map<std::string, std::string>& variables) noexcept;

  // Whether `pattern` matches `text` (both lower case already).
  static bool Matches(std::string_view pattern, std::string_view text);

 private:
  // A pattern matches when the first occurrences of its parts (split at
  // each "$1$" that the rule takes as a wildcard) lie in strictly rising
  // order. An automaton over the parts of a run of patterns finds, in one
  // pass over the text, every part's first occurrence, and only the
  // patterns whose parts all occur are then checked.
  //
  // The patterns are covered by a few automata over consecutive runs,
  // oldest first, each at least twice the size of the next (sizes in
  // bytes of pattern). A look-up that finds patterns added since the last
  // one builds one automaton over them together with the newest automata
  // that are not twice their size, as a binary counter carries: a bulk of
  // patterns is built once, one pattern added between look-ups costs
  // O(length x log n) amortised, and a look-up passes over the text once
  // per automaton, O(log n) of them. A rewrite of the patterns drops every
  // automaton. Patterns that no automaton could be built for (memory ran
  // out) are tried one by one.
  class Automaton {
   public:
    // Builds over patterns[first, last); throws std::bad_alloc.
    void Build(const std::vector<std::string>& patterns, std::size_t first, std::size_t last);
    bool AnyMatch(std::string_view text);
    std::size_t first() const { return first_; }
    std::size_t last() const { return last_; }
    std::size_t weight() const { return weight_; }

   private:
    static constexpr uint32_t kNone = 0;  // no child: the root is nobody's child

    uint32_t Child(uint32_t node, uint8_t byte) const;

    // The trie of the distinct parts, nodes numbered depth first from the
    // root (0), so that a node's first child is the node after it. Parts
    // are put in sorted, which makes the trie in one pass without
    // searching it; the failure links are then laid breadth first.
    std::vector<uint8_t> byte_;    // per node: the byte on the edge into it
    std::vector<uint32_t> kids_;   // per node: 0 none, 1 only the next node, 2 + b branch b
    std::vector<uint32_t> fail_;   // per node: the longest proper suffix in the trie
    std::vector<uint32_t> dict_;   // per node: the nearest node down the fail links ending a part; 0 for none
    std::vector<int32_t> part_;    // per node: the part ending here, or -1
    std::vector<uint32_t> branch_begin_;  // per branching node, then one past the end: its run of edges
    std::vector<uint8_t> edge_byte_;      // the runs, bytes rising
    std::vector<uint32_t> edge_child_;
    uint32_t root_[256] = {};  // the root's child per byte, kNone for none

    std::vector<uint32_t> part_length_;
    std::vector<uint32_t> user_begin_;  // per part, then the end: its run in users_
    std::vector<uint32_t> users_;       // the patterns (counted from first_) holding each part, once each
    std::vector<uint32_t> parts_begin_;  // per pattern, then the end: its run in parts_
    std::vector<int32_t> parts_;         // each pattern's parts in order, -1 for an empty one
    std::vector<uint32_t> needs_;        // per pattern: its distinct non-empty parts
    bool empty_pattern_ = false;         // some pattern is one empty part
    // Per query scratch, stamped so that it never needs clearing.
    std::vector<uint32_t> part_stamp_, part_at_, pattern_stamp_, pattern_hits_;
    uint32_t stamp_ = 0;
    std::size_t first_ = 0, last_ = 0, weight_ = 0;
  };

  // Builds what the patterns added since the last look-up need; false, the
  // automata as they were, when memory runs out.
  bool Cover() noexcept;
  // Drops the automata after the patterns were rewritten.
  void Invalidate() noexcept;
  std::size_t covered() const noexcept { return automata_.empty() ? 0 : automata_.back().last(); }

  std::vector<std::string> patterns_;
  std::map<std::string, std::string> variables_;
  std::vector<Automaton> automata_;
};

}  // namespace qz

#endif  // DATACENTER_DATACENTER_MATCH_PATTERNS_H_
