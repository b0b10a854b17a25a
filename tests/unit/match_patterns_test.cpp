// The match-pattern list: the wildcard rule and the variable rewriting.
#include "datacenter/match_patterns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

using qz::CMatchPatternList;

TEST(MatchPatterns, WildcardRule) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matches;
  } const cases[] = {
      {"abcde", "xxabcdexx", true},
      {"abcde", "abcd", false},
      {"abc$1$xyz", "abc123xyz", true},
      {"abc$1$xyz", "xyzabc", false},
      {"abc$1$xyz", "xyzabcxyz", false},  // only the first xyz is looked at
      {"abc$1$", "abc", false},           // the empty rest is at 0, never after abc
      {"abc$1$", "zzabczz", false},
      {"$1$abcde", "abcde", false},       // the empty prefix sits at 0
      {"$1$abcde", "zabcde", true},
      {"$1$abcde", "abcdeabcde", false},
      {"a$1$b$1$c", "abc", true},
      {"a$1$b$1$c", "acb", false},
      {"a$1$b$1$c", "xaxbxc", true},
      {"abcd$1", "abcd$1", true},         // "$1" at the end is literal
      {"abcd$1", "abcd", false},
      {"ab$2$cd", "ab$2$cd", true},       // only "$1$" is a wildcard
      {"ab$2$cd", "abzcd", false},
      {"a$b$1$c", "a$b$1$c", true},       // the first "$" decides: literal
      {"a$b$1$c", "a$bzc", false},
      {"", "anything", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CMatchPatternList::Matches(c.pattern, c.text), c.matches) << '"' << c.pattern << "\" on \"" << c.text << '"';
}

TEST(MatchPatterns, VariablesApplyInNameOrderAndOnlyOnce) {
  CMatchPatternList list;
  list.SetVariable("AB", "x");
  list.SetVariable("A", "y");
  list.Add("zABAz!");
  ASSERT_EQ(list.size(), 1u);
  // "a" before "ab": every "a" is gone before "ab" is looked for.
  EXPECT_EQ(list.pattern(0), "zybyz!");

  // A value holding its own name is not rewritten again.
  CMatchPatternList self;
  self.Add("--hh--");
  self.SetVariable("h", "hh");
  EXPECT_EQ(self.pattern(0), "--hhhh--");
  self.Add("xhhhx");
  EXPECT_EQ(self.pattern(1), "xhhhhhhx");

  // An empty name names nothing, even with an empty value.
  CMatchPatternList empty;
  empty.Add("abcdef");
  empty.SetVariable("", "");
  empty.SetVariable("", "q");
  empty.Add("ghijkl");
  EXPECT_EQ(empty.pattern(0), "abcdef");
  EXPECT_EQ(empty.pattern(1), "ghijkl");
  // Nor is it kept: a saved state refuses an empty name.
  EXPECT_TRUE(empty.variables().empty());
}

TEST(MatchPatterns, AKeptNameKeepsItsFirstValue) {
  CMatchPatternList list;
  list.Add("<v>1234");
  list.SetVariable("<v>", "one");
  list.SetVariable("<v>", "two");
  list.Add("<v>5678");
  EXPECT_EQ(list.pattern(0), "one1234");
  EXPECT_EQ(list.pattern(1), "one5678");
  list.Clear();
  EXPECT_EQ(list.size(), 0u);
  list.Add("<V>9999");
  EXPECT_EQ(list.pattern(0), "one9999");
  EXPECT_TRUE(list.IsMatch("ONE9999"));
  EXPECT_FALSE(list.IsMatch(nullptr));
}

// The list answers from automata over runs of the patterns' parts, built
// and merged as patterns come between look-ups and dropped on a rewrite:
// it must agree with trying every pattern by the rule, whatever the mix.
TEST(MatchPatterns, ListAgreesWithTheRuleOverEveryPattern) {
  std::mt19937 random(15);
  const auto word = [&](std::size_t low, std::size_t high, const char* alphabet) {
    std::string text(std::uniform_int_distribution<std::size_t>(low, high)(random), 'a');
    for (char& c : text) c = alphabet[std::uniform_int_distribution<int>(0, static_cast<int>(std::strlen(alphabet)) - 1)(random)];
    return text;
  };
  for (int round = 0; round < 40; ++round) {
    CMatchPatternList list;
    for (int step = 0; step < 300; ++step) {
      const int action = std::uniform_int_distribution<int>(0, 19)(random);
      if (action < 6) {
        list.Add(word(4, 10, "ab$1B").c_str());
      } else if (action == 6) {
        list.SetVariable(word(1, 2, "ab").c_str(), word(0, 3, "ab$1").c_str());
      } else if (action == 7 && step % 50 == 0) {
        list.Clear();
      } else {
        const std::string text = word(0, 14, "abAB$1");
        std::string lowered = text;
        for (char& c : lowered)
          if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        bool expected = false;
        for (std::size_t i = 0; i < list.size() && !expected; ++i) expected = CMatchPatternList::Matches(list.pattern(i), lowered);
        ASSERT_EQ(list.IsMatch(text.c_str()), expected) << "round " << round << " step " << step << " text " << text;
      }
    }
  }
}

// What a saved list restores: the stored patterns and variables exactly,
// answering as before, and later patterns still rewritten.
TEST(MatchPatterns, RefillGivesBackTheSameList) {
  CMatchPatternList saved;
  saved.SetVariable("{name}", "bob");
  saved.Add("hello-{NAME}$1$-bye");
  saved.Add("abcde");
  CMatchPatternList restored;
  ASSERT_TRUE(restored.Refill(saved.patterns(), saved.variables()));
  EXPECT_EQ(restored.patterns(), saved.patterns());
  EXPECT_EQ(restored.variables(), saved.variables());
  EXPECT_TRUE(restored.IsMatch("HELLO-BOB and -bye"));
  EXPECT_FALSE(restored.IsMatch("hello-{name} -bye"));
  restored.Add("see-{name}");
  EXPECT_TRUE(restored.IsMatch("see-bob"));

  EXPECT_FALSE(restored.Refill(saved.patterns(), saved.variables()));  // not empty
  EXPECT_EQ(restored.size(), 3u);
}

}  // namespace
