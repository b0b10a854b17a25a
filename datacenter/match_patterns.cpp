#include "datacenter/match_patterns.h"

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
    // Rewrite a copy so that running out of memory leaves every pattern
    // and the variables as they were.
    std::vector<std::string> rewritten = patterns_;
    for (std::string& pattern : rewritten) Substitute(pattern, lowered_name, lowered_value);
    variables_.emplace(lowered_name, lowered_value);
    patterns_.swap(rewritten);
  } catch (const std::bad_alloc&) {
    // Nothing changed.
  }
}

bool CMatchPatternList::IsMatch(const char* text) const noexcept {
  if (text == nullptr || patterns_.empty()) return false;
  try {
    const std::string lowered = Lowered(text);
    for (const std::string& pattern : patterns_)
      if (Matches(pattern, lowered)) return true;
  } catch (const std::bad_alloc&) {
    // A text we cannot copy matches nothing.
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
