// The common-ancestor relationship: which entries name a person of the box,
// the exact phrases, and a check of every pair against the family tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "relationship/common_ancestor_relationship.h"

namespace stirps {
namespace {

const std::vector<std::string>& BoxNumbers() {
  static const std::vector<std::string> numbers = [] {
    std::vector<std::string> n{"1"};
    for (int g = 1; g <= 10; ++g) {
      n.push_back(std::to_string(g) + "1");
      n.push_back(std::to_string(g) + "2");
    }
    return n;
  }();
  return numbers;
}

TEST(AcceptBoxNumber, EveryNumberOfTheBoxIsAccepted) {
  for (const auto& n : BoxNumbers()) EXPECT_EQ(AcceptBoxNumber(n), n);
}

TEST(AcceptBoxNumber, BlanksAroundTheNumberAreDropped) {
  EXPECT_EQ(AcceptBoxNumber(" 21"), "21");
  EXPECT_EQ(AcceptBoxNumber("101   "), "101");
  EXPECT_EQ(AcceptBoxNumber("   1 "), "1");
}

TEST(AcceptBoxNumber, AnythingElseIsRefused) {
  for (const char* entry : {"", "   ", "0", "2", "9", "10", "13", "20", "30", "100", "103", "110", "111", "11.1",
                            "11.0", "012", "01", "21x", "x21", "-11", "+11", "1 1", "2 1", "21,5", "\"21\"", "1.", "\t21"}) {
    EXPECT_EQ(AcceptBoxNumber(entry), std::nullopt) << '"' << entry << '"';
  }
}

struct PairCase {
  const char* first;
  const char* second;
  const char* line1;
  const char* line2;
};

TEST(CommonAncestorRelationship, WorkedExamples) {
  const PairCase cases[] = {
      {"11", "12", "No. 11 and No. 12 are", "siblings"},
      {"21", "22", "No. 21 and No. 22 are", "first cousins"},
      {"51", "52", "No. 51 and No. 52 are", " 4th cousins"},
      {"21", "32", "No. 21 is No. 32's", "first cousin, once removed"},
      {"61", "22", "No. 61 is No. 22's", "first cousin, 4 times removed"},
      {"101", "52", "No. 101 is No. 52's", " 4th cousin, 5 times removed"},
      {"11", "42", "No. 11 is No. 42's", "great great uncle/aunt"},
      {"42", "11", "No. 42 is No. 11's", "great grandnephew/niece"},
      {"21", "12", "No. 21 is No. 12's", "nephew/niece"},
      {"71", "12", "No. 71 is No. 12's", "4th great grandnephew/niece"},
      {"1", "32", "No. 1 is No. 32's", "great grandparent"},
      {"101", "1", "No. 101 is No. 1's", "8th great grandchild"},
      {"21", "41", "No. 21 is No. 41's", "grandparent"},
      {"91", "31", "No. 91 is No. 31's", "4th great grandchild"},
      // Neighbouring generations of one line, both ways round.
      {"21", "31", "No. 21 is No. 31's", "parent"},
      {"31", "21", "No. 31 is No. 21's", "child"},
      {"102", "101", "No. 102 and No. 101 are", " 9th cousins"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + ", " + c.second);
    const CommonAncestorAnswer answer = CommonAncestorRelationship(c.first, c.second);
    EXPECT_EQ(answer.firstLine, c.line1);
    EXPECT_EQ(answer.phrase, c.line2);
  }
}

TEST(CommonAncestorPhrases, DirectLine) {
  const char* parent[] = {"parent", "grandparent", "great grandparent", "second great grandparent",
                          "third great grandparent", "4th great grandparent", "5th great grandparent",
                          "6th great grandparent", "7th great grandparent", "8th great grandparent"};
  for (int d = 1; d <= 10; ++d) EXPECT_EQ(DirectLinePhrase("parent", d), parent[d - 1]) << d;
  EXPECT_EQ(DirectLinePhrase("child", 1), "child");
  EXPECT_EQ(DirectLinePhrase("child", 5), "third great grandchild");
  EXPECT_EQ(DirectLinePhrase("child", 10), "8th great grandchild");
}

TEST(CommonAncestorPhrases, SameGeneration) {
  const char* phrase[] = {"siblings",     "first cousins", "second cousins", "third cousins", " 4th cousins",
                          " 5th cousins", " 6th cousins",  " 7th cousins",   " 8th cousins",  " 9th cousins"};
  for (int g = 1; g <= 10; ++g) EXPECT_EQ(SameGenerationPhrase(g), phrase[g - 1]) << g;
}

TEST(CommonAncestorPhrases, UncleAunt) {
  const char* phrase[] = {"uncle/aunt",           "great uncle/aunt",     "great great uncle/aunt",
                          "third great uncle/aunt", "fourth great uncle/aunt", "5th great uncle/aunt",
                          "6th great uncle/aunt", "7th great uncle/aunt", "8th great uncle/aunt"};
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(UncleAuntPhrase(d), phrase[d - 1]) << d;
}

TEST(CommonAncestorPhrases, NephewNiece) {
  const char* phrase[] = {"nephew/niece",
                          "grandnephew/niece",
                          "great grandnephew/niece",
                          "second great grandnephew/niece",
                          "third great grandnephew/niece",
                          "4th great grandnephew/niece",
                          "5th great grandnephew/niece",
                          "6th great grandnephew/niece",
                          "7th great grandnephew/niece"};
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(DirectLinePhrase("nephew/niece", d), phrase[d - 1]) << d;
}

TEST(CommonAncestorPhrases, CousinRemoved) {
  const char* cousin[] = {"first cousin, ", "second cousin, ", "third cousin, ", " 4th cousin, ",
                          " 5th cousin, ",  " 6th cousin, ",   " 7th cousin, ",  " 8th cousin, "};
  const char* removal[] = {"once removed",    "twice removed",   "3 times removed", "4 times removed",
                           "5 times removed", "6 times removed", "7 times removed", "8 times removed"};
  for (int m = 2; m <= 9; ++m) {
    for (int d = 1; m + d <= 10; ++d) {
      EXPECT_EQ(CousinRemovedPhrase(m, d), std::string(cousin[m - 2]) + removal[d - 1]) << m << ", " << d;
    }
  }
}

// What a phrase says, read back from its words.
struct Meaning {
  enum Kind { Direct, Siblings, Cousins, UncleAunt, NephewNiece, CousinRemoved, Unreadable };
  Kind kind = Unreadable;
  std::string word;  // "parent" or "child" for Direct
  int generations = 0;  // Direct, UncleAunt, NephewNiece: generations apart
  int degree = 0;       // Cousins, CousinRemoved
  int removal = 0;      // CousinRemoved
  friend bool operator==(const Meaning&, const Meaning&) = default;
};

std::ostream& operator<<(std::ostream& os, const Meaning& m) {
  return os << "{kind " << m.kind << ", " << m.word << ", generations " << m.generations << ", degree " << m.degree
            << ", removal " << m.removal << "}";
}

// "first" .. "fourth" and "4th" .. "9th"; 0 for any other word.
int OrdinalValue(const std::string& w) {
  const char* words[] = {"first", "second", "third", "fourth"};
  for (int i = 0; i < 4; ++i) {
    if (w == words[i]) return i + 1;
  }
  if (w.size() == 3 && w[0] >= '1' && w[0] <= '9' && w.substr(1) == "th") return w[0] - '0';
  return 0;
}

// "great", "great great", "<ordinal> great": how many greats the words make.
// Consumes them from the front of words.
int TakeGreats(std::vector<std::string>& words) {
  if (words.size() >= 2 && OrdinalValue(words[0]) > 1 && words[1] == "great") {
    const int n = OrdinalValue(words[0]);
    words.erase(words.begin(), words.begin() + 2);
    return n;
  }
  int n = 0;
  while (!words.empty() && words[0] == "great") {
    ++n;
    words.erase(words.begin());
  }
  return n;
}

Meaning Read(std::string phrase) {
  Meaning m;
  if (!phrase.empty() && phrase[0] == ' ') phrase.erase(0, 1);
  std::istringstream in(phrase);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty()) return m;

  if (words.size() == 1 && words[0] == "siblings") {
    m.kind = Meaning::Siblings;
    return m;
  }
  if (words.size() == 2 && words[1] == "cousins" && OrdinalValue(words[0]) > 0) {
    m.kind = Meaning::Cousins;
    m.degree = OrdinalValue(words[0]);
    return m;
  }
  if (words.size() >= 4 && words[1] == "cousin," && words.back() == "removed" && OrdinalValue(words[0]) > 0) {
    m.kind = Meaning::CousinRemoved;
    m.degree = OrdinalValue(words[0]);
    if (words.size() == 4 && words[2] == "once") m.removal = 1;
    if (words.size() == 4 && words[2] == "twice") m.removal = 2;
    if (words.size() == 5 && words[3] == "times" && words[2].size() == 1 && words[2][0] >= '3' && words[2][0] <= '9') {
      m.removal = words[2][0] - '0';
    }
    if (m.removal == 0) m.kind = Meaning::Unreadable;
    return m;
  }

  const int greats = TakeGreats(words);
  if (words.size() != 1) return m;
  std::string last = words[0];
  const bool grand = last.rfind("grand", 0) == 0;
  if (grand) last.erase(0, 5);
  if (last == "uncle/aunt" && !grand) {
    m.kind = Meaning::UncleAunt;
    m.generations = greats + 1;
  } else if (last == "nephew/niece" && (grand || greats == 0)) {
    m.kind = Meaning::NephewNiece;
    m.generations = greats + (grand ? 1 : 0) + 1;
  } else if ((last == "parent" || last == "child") && (grand || greats == 0)) {
    m.kind = Meaning::Direct;
    m.word = last;
    m.generations = greats + (grand ? 1 : 0) + 1;
  }
  return m;
}

struct Person {
  int generation;  // below the common ancestor, who is 0
  int line;        // 1 or 2, 0 for the common ancestor
};

Person PersonOf(const std::string& number) {
  if (number == "1") return {0, 0};
  const int n = std::atoi(number.c_str());
  return {n / 10, n % 10};
}

// What the first person is to the second, from the family tree alone.
Meaning Expected(Person a, Person b) {
  Meaning m;
  if (a.generation == 0 || b.generation == 0 || a.line == b.line) {
    m.kind = Meaning::Direct;
    m.word = a.generation < b.generation ? "parent" : "child";
    m.generations = std::abs(a.generation - b.generation);
    return m;
  }
  const int nearer = std::min(a.generation, b.generation);
  const int apart = std::abs(a.generation - b.generation);
  if (nearer == 1 && apart == 0) {
    m.kind = Meaning::Siblings;
  } else if (nearer == 1) {
    // A child of the ancestor is the sibling of the other's ancestor.
    m.kind = a.generation == 1 ? Meaning::UncleAunt : Meaning::NephewNiece;
    m.generations = apart;
  } else if (apart == 0) {
    m.kind = Meaning::Cousins;
    m.degree = nearer - 1;
  } else {
    m.kind = Meaning::CousinRemoved;
    m.degree = nearer - 1;
    m.removal = apart;
  }
  return m;
}

TEST(CommonAncestorRelationship, EveryPairNamesWhatTheFamilyTreeSays) {
  int pairs = 0;
  for (const auto& first : BoxNumbers()) {
    for (const auto& second : BoxNumbers()) {
      if (first == second) continue;
      ++pairs;
      SCOPED_TRACE(first + ", " + second);
      const CommonAncestorAnswer answer = CommonAncestorRelationship(first, second);
      const Meaning expected = Expected(PersonOf(first), PersonOf(second));
      EXPECT_EQ(Read(answer.phrase), expected) << '"' << answer.phrase << '"';

      const bool together = expected.kind == Meaning::Siblings || expected.kind == Meaning::Cousins;
      EXPECT_EQ(answer.firstLine, together ? "No. " + first + " and No. " + second + " are"
                                           : "No. " + first + " is No. " + second + "'s");
      // Only a cousin degree written in figures stands after a blank.
      const bool figures = (expected.kind == Meaning::Cousins || expected.kind == Meaning::CousinRemoved) &&
                           expected.degree >= 4;
      EXPECT_EQ(answer.phrase.front() == ' ', figures) << '"' << answer.phrase << '"';
      EXPECT_EQ(answer.phrase.find("  "), std::string::npos) << '"' << answer.phrase << '"';
      EXPECT_NE(answer.phrase.back(), ' ');
      // The answer window is 34 columns wide inside.
      EXPECT_LE(answer.firstLine.size(), 34u);
      EXPECT_LE(answer.phrase.size(), 34u);
    }
  }
  EXPECT_EQ(pairs, 21 * 20);
}

}  // namespace
}  // namespace stirps
