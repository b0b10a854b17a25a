#include "datacenter/match_patterns.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace qz {

namespace {

// ASCII letters only: the patterns are addresses and keywords, and the
// result must not depend on the host's locale.
std::string Lowered(const char* text) {
  std::string lowered(text);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lowered;
}

// Replaces every occurrence of `name`, left to right, going on after each
// value written so that a value containing the name is not rewritten again.
// An empty name occurs nowhere: taken literally it would match between
// every two characters, without end when the value is empty too.
void Substitute(std::string& pattern, const std::string& name, const std::string& value) {
  if (name.empty()) return;
  std::size_t at = pattern.find(name);
  while (at != std::string::npos) {
    pattern.replace(at, name.size(), value);
    at = pattern.find(name, at + value.size());
  }
}

}  // namespace

void CMatchPatternList::Add(const char* text) noexcept {
  if (text == nullptr) return;
  try {
    std::string pattern = Lowered(text);
    if (pattern.size() < 5) return;
    for (const auto& variable : variables_) Substitute(pattern, variable.first, variable.second);
    patterns_.push_back(std::move(pattern));
  } catch (const std::bad_alloc&) {
    // Nothing was added.
  }
}

void CMatchPatternList::SetVariable(const char* name, const char* value) noexcept {
  if (name == nullptr || value == nullptr) return;
  try {
    const std::string lowered_name = Lowered(name);
    // An empty name names nothing, now or in later patterns: not keeping it
    // changes no answer, and a saved state holds only names that do.
    if (lowered_name.empty()) return;
    const std::string lowered_value = Lowered(value);
    // Rewritten copies of only the patterns that hold the name, swapped in
    // once all are made, so that running out of memory leaves every pattern
    // and the variables as they were. Finding them still reads every
    // pattern: a rewrite may touch any of them.
    std::vector<std::pair<std::size_t, std::string>> rewritten;
    for (std::size_t i = 0; i < patterns_.size(); ++i) {
      if (patterns_[i].find(lowered_name) == std::string::npos) continue;
      rewritten.emplace_back(i, patterns_[i]);
      Substitute(rewritten.back().second, lowered_name, lowered_value);
    }
    variables_.emplace(lowered_name, lowered_value);
    for (auto& entry : rewritten) patterns_[entry.first].swap(entry.second);
    if (!rewritten.empty()) Invalidate();
  } catch (const std::bad_alloc&) {
    // Nothing changed.
  }
}

void CMatchPatternList::Clear() noexcept {
  patterns_.clear();
  Invalidate();
}

void CMatchPatternList::Invalidate() noexcept { std::vector<Automaton>().swap(automata_); }

bool CMatchPatternList::Refill(const std::vector<std::string>& patterns,
                               const std::map<std::string, std::string>& variables) noexcept {
  if (!patterns_.empty() || !variables_.empty()) return false;
  try {
    std::vector<std::string> kept_patterns(patterns);
    std::map<std::string, std::string> kept_variables(variables);
    patterns_.swap(kept_patterns);
    variables_.swap(kept_variables);
  } catch (const std::bad_alloc&) {
    return false;
  }
  Invalidate();
  return true;
}

bool CMatchPatternList::IsMatch(const char* text) noexcept {
  if (text == nullptr || patterns_.empty()) return false;
  try {
    const std::string lowered = Lowered(text);
    Cover();
    for (Automaton& automaton : automata_)
      if (automaton.AnyMatch(lowered)) return true;
    for (std::size_t i = covered(); i < patterns_.size(); ++i)
      if (Matches(patterns_[i], lowered)) return true;
  } catch (const std::bad_alloc&) {
    // A text we cannot copy matches nothing.
  }
  return false;
}

bool CMatchPatternList::Cover() noexcept {
  const std::size_t end = patterns_.size();
  std::size_t start = covered();
  if (start == end) return true;
  std::size_t weight = 0;
  for (std::size_t i = start; i < end; ++i) weight += patterns_[i].size() + 1;
  // The newest automata not at least twice what joins them are rebuilt
  // with it, so that the sizes keep halving towards the newest.
  std::size_t keep = automata_.size();
  while (keep > 0 && automata_[keep - 1].weight() < 2 * weight) {
    --keep;
    weight += automata_[keep].weight();
    start = automata_[keep].first();
  }
  try {
    Automaton built;
    built.Build(patterns_, start, end);
    automata_.reserve(keep + 1);
    automata_.erase(automata_.begin() + static_cast<std::ptrdiff_t>(keep), automata_.end());
    automata_.push_back(std::move(built));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

uint32_t CMatchPatternList::Automaton::Child(uint32_t node, uint8_t byte) const {
  if (node == 0) return root_[byte];
  const uint32_t kids = kids_[node];
  if (kids == 1) return byte_[node + 1] == byte ? node + 1 : kNone;
  if (kids == 0) return kNone;
  const uint32_t end = branch_begin_[kids - 1];
  for (uint32_t edge = branch_begin_[kids - 2]; edge < end && edge_byte_[edge] <= byte; ++edge)
    if (edge_byte_[edge] == byte) return edge_child_[edge];
  return kNone;
}

namespace {

// The first eight bytes, the first byte highest, zero past the end: equal
// keys mean equal first eight bytes, since a pattern holds no zero byte.
uint64_t SortKey(std::string_view part) {
  uint64_t key = 0;
  for (std::size_t i = 0; i < 8; ++i) key = key << 8 | (i < part.size() ? static_cast<uint8_t>(part[i]) : 0u);
  return key;
}

}  // namespace

void CMatchPatternList::Automaton::Build(const std::vector<std::string>& patterns, std::size_t first, std::size_t last) {
  first_ = first;
  last_ = last;
  weight_ = 0;
  const std::size_t count = last - first;
  // Each pattern's parts, non-empty ones as occurrences to be named below.
  std::vector<std::string_view> occurrences;
  parts_begin_.reserve(count + 1);
  for (std::size_t index = first; index < last; ++index) {
    std::string_view pattern = patterns[index];
    weight_ += pattern.size() + 1;
    parts_begin_.push_back(static_cast<uint32_t>(parts_.size()));
    const std::size_t own = parts_.size();
    // The same split as Matches.
    for (;;) {
      const std::size_t dollar = pattern.find('$');
      const bool end = dollar == std::string_view::npos || pattern.substr(dollar + 1, 2) != "1$";
      const std::string_view part = end ? pattern : pattern.substr(0, dollar);
      if (part.empty()) {
        parts_.push_back(-1);
      } else {
        parts_.push_back(static_cast<int32_t>(occurrences.size()));
        occurrences.push_back(part);
      }
      if (end) break;
      pattern.remove_prefix(dollar + 3);
    }
    if (parts_.size() - own == 1 && parts_[own] == -1) empty_pattern_ = true;
  }
  parts_begin_.push_back(static_cast<uint32_t>(parts_.size()));

  // The occurrences sorted; equal ones become one part, numbered in order.
  struct Sorted {
    uint64_t key;
    uint32_t occurrence;
  };
  std::vector<Sorted> sorted(occurrences.size());
  for (std::size_t i = 0; i < occurrences.size(); ++i) sorted[i] = Sorted{SortKey(occurrences[i]), static_cast<uint32_t>(i)};
  std::sort(sorted.begin(), sorted.end(), [&occurrences](const Sorted& a, const Sorted& b) {
    if (a.key != b.key) return a.key < b.key;
    const std::string_view x = occurrences[a.occurrence], y = occurrences[b.occurrence];
    return x.size() > 8 && y.size() > 8 ? x.substr(8) < y.substr(8) : x.size() < y.size();
  });

  // The trie, depth first: the path of the part put in last, and the
  // children found so far of each node on it (one run per node, the
  // deepest on top), which become its edges once the path leaves it.
  std::vector<int32_t> part_of(occurrences.size());
  std::vector<uint32_t> path{0}, open, open_start{0};
  byte_.push_back(0);
  kids_.push_back(0);
  part_.push_back(-1);
  const auto close = [&] {
    const uint32_t node = path.back();
    const uint32_t from = open_start.back();
    const uint32_t kids = static_cast<uint32_t>(open.size()) - from;
    if (node == 0) {
      for (uint32_t i = from; i < open.size(); ++i) root_[byte_[open[i]]] = open[i];
    }
    if (kids <= 1) {
      kids_[node] = kids;  // an only child is the node after it
    } else {
      kids_[node] = static_cast<uint32_t>(branch_begin_.size()) + 2;
      branch_begin_.push_back(static_cast<uint32_t>(edge_byte_.size()));
      for (uint32_t i = from; i < open.size(); ++i) {
        edge_byte_.push_back(byte_[open[i]]);
        edge_child_.push_back(open[i]);
      }
    }
    open.resize(from);
    path.pop_back();
    open_start.pop_back();
  };
  std::string_view previous;
  int32_t parts = -1;
  for (const Sorted& entry : sorted) {
    const std::string_view part = occurrences[entry.occurrence];
    if (parts >= 0 && part == previous) {
      part_of[entry.occurrence] = parts;
      continue;
    }
    std::size_t shared = 0;
    while (shared < previous.size() && shared < part.size() && previous[shared] == part[shared]) ++shared;
    while (path.size() > shared + 1) close();
    for (std::size_t depth = shared; depth < part.size(); ++depth) {
      const uint32_t node = static_cast<uint32_t>(byte_.size());
      byte_.push_back(static_cast<uint8_t>(part[depth]));
      kids_.push_back(0);
      part_.push_back(-1);
      open.push_back(node);
      path.push_back(node);
      open_start.push_back(static_cast<uint32_t>(open.size()));
    }
    part_[path.back()] = ++parts;
    part_length_.push_back(static_cast<uint32_t>(part.size()));
    part_of[entry.occurrence] = parts;
    previous = part;
  }
  while (!path.empty()) close();
  branch_begin_.push_back(static_cast<uint32_t>(edge_byte_.size()));

  // Fail and dictionary links, breadth first.
  const uint32_t nodes = static_cast<uint32_t>(byte_.size());
  fail_.assign(nodes, 0);
  dict_.assign(nodes, 0);
  std::vector<uint32_t> queue;
  queue.reserve(nodes);
  const auto children = [this](uint32_t node, auto&& each) {
    const uint32_t kids = kids_[node];
    if (kids == 1) {
      each(node + 1);
    } else if (kids >= 2) {
      for (uint32_t edge = branch_begin_[kids - 2]; edge < branch_begin_[kids - 1]; ++edge) each(edge_child_[edge]);
    }
  };
  children(0, [&queue](uint32_t child) { queue.push_back(child); });
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const uint32_t node = queue[head];
    const uint32_t fail = fail_[node];
    dict_[node] = part_[fail] >= 0 ? fail : dict_[fail];
    children(node, [&](uint32_t child) {
      const uint8_t byte = byte_[child];
      uint32_t f = fail;
      uint32_t next = Child(f, byte);
      while (next == kNone && f != 0) {
        f = fail_[f];
        next = Child(f, byte);
      }
      fail_[child] = next;
      queue.push_back(child);
    });
  }

  // Who needs which part, counted once per pattern.
  const std::size_t part_count = part_length_.size();
  needs_.assign(count, 0);
  user_begin_.assign(part_count + 1, 0);
  std::vector<uint32_t> seen(part_count, UINT32_MAX);
  for (uint32_t pattern = 0; pattern < count; ++pattern) {
    for (uint32_t i = parts_begin_[pattern]; i < parts_begin_[pattern + 1]; ++i) {
      if (parts_[i] < 0) continue;
      const int32_t part = part_of[static_cast<std::size_t>(parts_[i])];
      parts_[i] = part;
      if (seen[part] == pattern) continue;
      seen[part] = pattern;
      ++needs_[pattern];
      ++user_begin_[part + 1];
    }
  }
  for (std::size_t part = 0; part < part_count; ++part) user_begin_[part + 1] += user_begin_[part];
  users_.resize(user_begin_[part_count]);
  std::vector<uint32_t> cursor(user_begin_.begin(), user_begin_.end() - 1);
  seen.assign(part_count, UINT32_MAX);
  for (uint32_t pattern = 0; pattern < count; ++pattern) {
    for (uint32_t i = parts_begin_[pattern]; i < parts_begin_[pattern + 1]; ++i) {
      const int32_t part = parts_[i];
      if (part < 0 || seen[part] == pattern) continue;
      seen[part] = pattern;
      users_[cursor[part]++] = pattern;
    }
  }
  part_stamp_.assign(part_count, 0);
  part_at_.assign(part_count, 0);
  pattern_stamp_.assign(count, 0);
  pattern_hits_.assign(count, 0);
}

bool CMatchPatternList::Automaton::AnyMatch(std::string_view text) {
  if (empty_pattern_) return true;
  if (++stamp_ == 0) {
    // Wrapped: old stamps could read as current.
    std::fill(part_stamp_.begin(), part_stamp_.end(), 0);
    std::fill(pattern_stamp_.begin(), pattern_stamp_.end(), 0);
    stamp_ = 1;
  }
  // A pattern whose parts are all found is checked against the parts'
  // first positions, an empty part sitting at 0.
  const auto rising = [&](uint32_t pattern) {
    int64_t lower_bound = -1;
    for (uint32_t i = parts_begin_[pattern]; i < parts_begin_[pattern + 1]; ++i) {
      const int32_t part = parts_[i];
      const int64_t at = part < 0 ? 0 : part_at_[part];
      if (at <= lower_bound) return false;
      lower_bound = at;
    }
    return true;
  };
  uint32_t node = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const uint8_t byte = static_cast<uint8_t>(text[i]);
    uint32_t next = Child(node, byte);
    while (next == kNone && node != 0) {
      node = fail_[node];
      next = Child(node, byte);
    }
    node = next;
    // The parts ending here, longest first. Once one was seen before, so
    // were all that are suffixes of it, further down the chain.
    for (uint32_t at = part_[node] >= 0 ? node : dict_[node]; at != 0; at = dict_[at]) {
      const int32_t part = part_[at];
      if (part_stamp_[part] == stamp_) break;
      part_stamp_[part] = stamp_;
      part_at_[part] = static_cast<uint32_t>(i + 1 - part_length_[part]);
      for (uint32_t user = user_begin_[part]; user < user_begin_[part + 1]; ++user) {
        const uint32_t pattern = users_[user];
        if (pattern_stamp_[pattern] != stamp_) {
          pattern_stamp_[pattern] = stamp_;
          pattern_hits_[pattern] = 0;
        }
        if (++pattern_hits_[pattern] == needs_[pattern] && rising(pattern)) return true;
      }
    }
  }
  return false;
}

bool CMatchPatternList::Matches(std::string_view pattern, std::string_view text) {
  // Each part must first occur after the part before it; a loop rather
  // than recursion, so a long chain of wildcards cannot exhaust the stack.
  int64_t lower_bound = -1;
  for (;;) {
    const std::size_t dollar = pattern.find('$');
    if (dollar == std::string_view::npos || pattern.substr(dollar + 1, 2) != "1$") {
      const std::size_t at = text.find(pattern);
      return at != std::string_view::npos && static_cast<int64_t>(at) > lower_bound;
    }
    const std::size_t at = text.find(pattern.substr(0, dollar));
    if (at == std::string_view::npos || static_cast<int64_t>(at) <= lower_bound) return false;
    lower_bound = static_cast<int64_t>(at);
    pattern.remove_prefix(dollar + 3);
  }
}

}  // namespace qz
