// The cousin answer: which numbers have words, and the three lines for them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "relationship/common_ancestor_relationship.h"
#include "relationship/cousin_answer.h"

namespace stirps {
namespace {

struct CousinCase {
  int left, top;
  std::array<std::string, 3> lines;
};

// Above You the chart reads as it always did.
TEST(CousinAnswer, AncestorReadingOfTheWorkedExamples) {
  const CousinCase cases[] = {
      {1, 1, {"Your parent's", "first cousin is your", "first cousin, once removed"}},
      {2, 2, {"Your grandparent's", "second cousin is your", "second cousin, twice removed"}},
      {2, 3, {"Your grandparent's", "third cousin is your", "third cousin, twice removed"}},
      {4, 1, {"Your great great grandparent's", "first cousin is your", "first cousin, four times removed"}},
      {5, 5, {"Your great great great grandparent's", "fifth cousin is your", "fifth cousin, five times removed"}},
      // Five generations away there is only an ancestor on the chart.
      {5, 1, {"Your great great great grandparent's", "first cousin is your", "first cousin, five times removed"}},
      {3, 4, {"Your great grandparent's", "fourth cousin is your", "fourth cousin, three times removed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + ", " + std::to_string(c.top));
    EXPECT_EQ(AncestorReading(c.left, c.top), c.lines);
  }
}

TEST(CousinAnswer, RowsBelowYouAddABlankRowAndTheDescendantReading) {
  const std::vector<std::string> both = {"Your parent's",
                                         "second cousin is your",
                                         "second cousin, once removed",
                                         "",
                                         "Your child's",
                                         "second cousin is your",
                                         "first cousin, once removed"};
  EXPECT_EQ(CousinAnswer(1, 2), both);
  EXPECT_EQ(CousinAnswer(5, 2).size(), 3u);  // no row five below You
}

TEST(CousinAnswer, EveryLineFitsTheAnswerWindow) {
  for (int left = 1; left <= 5; ++left) {
    for (int top = 1; top <= 5; ++top) {
      for (const auto& line : CousinAnswer(left, top)) EXPECT_LE(line.size(), 43u) << line;
    }
  }
}

// What a relationship is, whichever words name it: the kind, the degree of
// cousinship and how many generations lie between the two.
struct Kin {
  std::string kind;  // "cousin", "nephew/niece" or "child"
  int degree = 0;    // cousins only
  int generations = 0;
  bool operator==(const Kin&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Kin& k) {
  return os << k.kind << " degree " << k.degree << " generations " << k.generations;
}

// A count written as a word or as a figure: "second", "4th", "three", "3".
int CountOf(const std::string& word) {
  const char* ordinals[] = {"", "first", "second", "third", "fourth", "fifth"};
  const char* numbers[] = {"", "once", "twice", "three", "four", "five"};
  for (int n = 1; n <= 5; ++n) {
    if (word == ordinals[n] || word == numbers[n]) return n;
  }
  return std::stoi(word);  // "4th", "3"
}

// Reads either calculator's wording: "first cousin, once removed",
// " 4th cousin, 3 times removed", "second great grandnephew/niece",
// "great great grandchild".
Kin KinOf(const std::string& phrase) {
  std::istringstream in(phrase);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  Kin kin;
  if (phrase.find("cousin") != std::string::npos) {
    kin.kind = "cousin";
    kin.degree = CountOf(words.at(0));
    kin.generations = phrase.find("removed") == std::string::npos ? 0 : CountOf(words.at(2));
    return kin;
  }
  kin.kind = phrase.find("nephew/niece") != std::string::npos ? "nephew/niece" : "child";
  kin.generations = 1;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "great") kin.generations += i > 0 && words[i - 1] != "great" ? CountOf(words[i - 1]) : 1;
    if (words[i].rfind("grand", 0) == 0) kin.generations += 1;
  }
  return kin;
}

// The descendant reading agrees with the common-ancestor calculator. Put
// the relative and its cousin on the two lines of that box, one degree plus
// one generations below their shared ancestor, and You on the relative's
// line `left` generations above it; when You are that ancestor or above it,
// You stand at the top of the box and the cousin is your descendant.
TEST(CousinAnswer, DescendantReadingAgreesWithTheCommonAncestorBox) {
  for (int left = 1; left <= 4; ++left) {
    for (int top = 1; top <= 5; ++top) {
      SCOPED_TRACE(std::to_string(left) + ", " + std::to_string(top));
      const int youGeneration = top + 1 - left;
      const std::string you = youGeneration >= 1 ? std::to_string(youGeneration) + "1" : "1";
      const int cousinGeneration = youGeneration >= 1 ? top + 1 : left;
      const std::string cousin = std::to_string(cousinGeneration) + "2";
      const CommonAncestorAnswer box = CommonAncestorRelationship(cousin, you);
      EXPECT_EQ(box.firstLine, "No. " + cousin + " is No. " + you + "'s");
      EXPECT_EQ(KinOf(DescendantReading(left, top)[2]), KinOf(box.phrase)) << box.phrase;
    }
  }
}

TEST(CousinAnswer, ReadingTheWordsOfBothCalculators) {
  EXPECT_EQ(KinOf("first cousin, once removed"), (Kin{"cousin", 1, 1}));
  EXPECT_EQ(KinOf(" 4th cousin, 3 times removed"), (Kin{"cousin", 4, 3}));
  EXPECT_EQ(KinOf("second cousin, three times removed"), (Kin{"cousin", 2, 3}));
  EXPECT_EQ(KinOf("second great grandnephew/niece"), (Kin{"nephew/niece", 0, 4}));
  EXPECT_EQ(KinOf("great great grandnephew/niece"), (Kin{"nephew/niece", 0, 4}));
  EXPECT_EQ(KinOf("nephew/niece"), (Kin{"nephew/niece", 0, 1}));
  EXPECT_EQ(KinOf("great grandchild"), (Kin{"child", 0, 3}));
  EXPECT_EQ(KinOf("grandchild"), (Kin{"child", 0, 2}));
}

TEST(CousinAnswer, OnlyWholeNumbersOneToFiveHaveWords) {
  for (double v : {1.0, 2.0, 3.0, 4.0, 5.0}) EXPECT_TRUE(IsCousinNumber(v)) << v;
  for (double v : {0.0, 6.0, -1.0, 2.5, 0.999, 5.001, std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(IsCousinNumber(v)) << v;
  }
}

}  // namespace
}  // namespace stirps
