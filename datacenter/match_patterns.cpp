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
    const std::string lowered_value = Lowered(value);
    // Rewritten copies of only the patterns that hold the name, swapped in
    // once all are made, so that running out of memory leaves every pattern
    // and the variables as they were. Finding them still reads every
    // pattern: a rewrite may touch any of them.
    std::vector<std::pair<std::size_t, std::string>> rewritten;
    if (!lowered_name.empty()) {
      for (std::size_t i = 0; i < patterns_.size(); ++i) {
        if (patterns_[i].find(lowered_name) == std::string::npos) continue;
        rewritten.emplace_back(i, patterns_[i]);
        Substitute(rewritten.back().second, lowered_name, lowered_value);
      }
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

void CMatchPatternList::Invalidate() noexcept {
  automaton_ = Automaton();
  automaton_ok_ = false;
}

bool CMatchPatternList::IsMatch(const char* text) noexcept {
  if (text == nullptr || patterns_.empty()) return false;
  try {
    const std::string lowered = Lowered(text);
    std::size_t pending = patterns_.size() - (automaton_ok_ ? automaton_.covered : 0);
    if (pending * pending > patterns_.size()) {
      automaton_ok_ = false;
      try {
        automaton_.Build(patterns_);
        automaton_ok_ = true;
      } catch (const std::bad_alloc&) {
        automaton_ = Automaton();
      }
    }
    const std::size_t indexed = automaton_ok_ ? automaton_.covered : 0;
    for (std::size_t i = indexed; i < patterns_.size(); ++i)
      if (Matches(patterns_[i], lowered)) return true;
    return indexed != 0 && automaton_.AnyMatch(lowered);
  } catch (const std::bad_alloc&) {
    // A text we cannot copy matches nothing.
  }
  return false;
}

uint32_t CMatchPatternList::Automaton::Child(uint32_t node, uint8_t byte) const {
  const auto edge = edges.find(uint64_t{node} * 256 + byte);
  return edge != edges.end() ? edge->second : 0;
}

void CMatchPatternList::Automaton::Build(const std::vector<std::string>& patterns) {
  *this = Automaton();
  nodes.emplace_back();  // the root
  std::unordered_map<std::string_view, int32_t> part_ids;
  pattern_parts.resize(patterns.size());
  pattern_needs.resize(patterns.size());
  for (std::size_t index = 0; index < patterns.size(); ++index) {
    std::string_view pattern = patterns[index];
    std::vector<int32_t>& parts = pattern_parts[index];
    // The same split as Matches.
    for (;;) {
      const std::size_t dollar = pattern.find('$');
      const bool last = dollar == std::string_view::npos || pattern.substr(dollar + 1, 2) != "1$";
      const std::string_view part = last ? pattern : pattern.substr(0, dollar);
      int32_t id = -1;
      if (!part.empty()) {
        const auto known = part_ids.find(part);
        if (known != part_ids.end()) {
          id = known->second;
        } else {
          id = static_cast<int32_t>(part_users.size());
          part_ids.emplace(part, id);
          part_users.emplace_back();
          uint32_t node = 0;
          for (const char c : part) {
            const uint8_t byte = static_cast<uint8_t>(c);
            uint32_t child = Child(node, byte);
            if (child == 0) {
              child = static_cast<uint32_t>(nodes.size());
              Node added;
              added.depth = nodes[node].depth + 1;
              added.byte = byte;
              added.next_sibling = nodes[node].first_child;
              nodes.push_back(added);
              nodes[node].first_child = child;
              edges.emplace(uint64_t{node} * 256 + byte, child);
            }
            node = child;
          }
          nodes[node].part = id;
        }
        if (std::find(parts.begin(), parts.end(), id) == parts.end()) {
          ++pattern_needs[index];
          part_users[id].push_back(static_cast<uint32_t>(index));
        }
      }
      parts.push_back(id);
      if (last) break;
      pattern.remove_prefix(dollar + 3);
    }
    if (parts.size() == 1 && parts[0] == -1) empty_pattern = true;
  }
  // Fail and dictionary links, breadth first.
  std::vector<uint32_t> queue;
  queue.reserve(nodes.size());
  for (uint32_t child = nodes[0].first_child; child != 0; child = nodes[child].next_sibling) queue.push_back(child);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const uint32_t node = queue[head];
    const uint32_t fail = nodes[node].fail;
    nodes[node].dict = nodes[fail].part >= 0 ? fail : nodes[fail].dict;
    for (uint32_t child = nodes[node].first_child; child != 0; child = nodes[child].next_sibling) {
      const uint8_t byte = nodes[child].byte;
      uint32_t f = fail;
      uint32_t next = Child(f, byte);
      while (next == 0 && f != 0) {
        f = nodes[f].fail;
        next = Child(f, byte);
      }
      nodes[child].fail = next;
      queue.push_back(child);
    }
  }
  part_stamp.assign(part_users.size(), 0);
  part_at.assign(part_users.size(), 0);
  pattern_stamp.assign(patterns.size(), 0);
  pattern_hits.assign(patterns.size(), 0);
  covered = patterns.size();
}

bool CMatchPatternList::Automaton::AnyMatch(std::string_view text) {
  if (empty_pattern) return true;
  if (++stamp == 0) {
    // Wrapped: old stamps could read as current.
    std::fill(part_stamp.begin(), part_stamp.end(), 0);
    std::fill(pattern_stamp.begin(), pattern_stamp.end(), 0);
    stamp = 1;
  }
  // A pattern whose parts are all found is checked against the parts'
  // first positions, an empty part sitting at 0.
  const auto rising = [&](uint32_t pattern) {
    int64_t lower_bound = -1;
    for (const int32_t part : pattern_parts[pattern]) {
      const int64_t at = part < 0 ? 0 : part_at[part];
      if (at <= lower_bound) return false;
      lower_bound = at;
    }
    return true;
  };
  uint32_t node = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const uint8_t byte = static_cast<uint8_t>(text[i]);
    uint32_t next = Child(node, byte);
    while (next == 0 && node != 0) {
      node = nodes[node].fail;
      next = Child(node, byte);
    }
    node = next;
    // The parts ending here, longest first. Once one was seen before, so
    // were all that are suffixes of it, further down the chain.
    for (uint32_t at = nodes[node].part >= 0 ? node : nodes[node].dict; at != 0; at = nodes[at].dict) {
      const int32_t part = nodes[at].part;
      if (part_stamp[part] == stamp) break;
      part_stamp[part] = stamp;
      part_at[part] = static_cast<uint32_t>(i + 1 - nodes[at].depth);
      for (const uint32_t pattern : part_users[part]) {
        if (pattern_stamp[pattern] != stamp) {
          pattern_stamp[pattern] = stamp;
          pattern_hits[pattern] = 0;
        }
        if (++pattern_hits[pattern] == pattern_needs[pattern] && rising(pattern)) return true;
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
