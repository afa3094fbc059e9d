// The common-ancestor relationship: which entries name a person of the box,
// every pair's facts against the family tree, and the phrases for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "kinship_printing.h"
#include "relationship/common_ancestor_relationship.h"
#include "relationship/common_ancestor_text.h"

namespace stirps {
namespace {

// The box holds 21 numbers: 1 for the common ancestor, then 11 and 12 down to 101 and 102, where
// the last digit is the line and the digits before it the generation. The list is built once and
// shared by the test of accepted entries and the test of all pairs. That last test compares the
// calculator's facts with a second derivation, made below from generation and line alone. The
// wording is checked separately against tables written out by hand, so a failure shows whether the
// facts or the phrases are off.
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
  // The refused entries cover a line digit other than 1 or 2 (13, 20, 103), a generation past ten
  // (110, 111), leading zeros, signs, decimals, and blanks inside the number. The tab before 21 is
  // refused too, although spaces there are dropped.
  for (const char* entry :
       {"",     "   ", "0",  "2",   "9",   "10",  "13",  "20",  "30",  "100",  "103",    "110", "111", "11.1",
        "11.0", "012", "01", "21x", "x21", "-11", "+11", "1 1", "2 1", "21,5", "\"21\"", "1.",  "\t21"}) {
    EXPECT_EQ(AcceptBoxNumber(entry), std::nullopt) << '"' << entry << '"';
  }
}

struct PairCase {
  const char* first;
  const char* second;
  const char* subject;
  const char* kin;
};

TEST(PhraseCommonAncestor, WorkedExamples) {
  // Same-generation pairs on different lines read "are"; the others read "is" with a possessive.
  // The leading blank in " 4th cousins" is part of the expected phrase, so it must not be trimmed
  // from the table.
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
    // The whole path is run: two numbers give the kinship facts, and the facts give both halves of
    // the sentence.
    const CommonAncestorWording wording = PhraseCommonAncestor(CommonAncestorRelationship(c.first, c.second));
    EXPECT_EQ(wording.subject, c.subject);
    EXPECT_EQ(wording.kin, c.kin);
  }
}

// Serves the kinds described by a generation count alone; degree and removed keep their defaults.
std::string KinName(KinKind kind, int generations) {
  return CommonAncestorKinName({.kind = kind, .generations = generations});
}

TEST(CommonAncestorKinName, DirectLine) {
  // Index d - 1 holds the phrase for d generations. The ordinal lags two behind the distance,
  // since parent and grandparent come first: 6 generations give "4th great grandparent". Digits
  // replace words from 4th on.
  const char* parent[] = {"parent",
                          "grandparent",
                          "great grandparent",
                          "second great grandparent",
                          "third great grandparent",
                          "4th great grandparent",
                          "5th great grandparent",
                          "6th great grandparent",
                          "7th great grandparent",
                          "8th great grandparent"};
  for (int d = 1; d <= 10; ++d) EXPECT_EQ(KinName(KinKind::Ancestor, d), parent[d - 1]) << d;
  EXPECT_EQ(KinName(KinKind::Descendant, 1), "child");
  EXPECT_EQ(KinName(KinKind::Descendant, 5), "third great grandchild");
  EXPECT_EQ(KinName(KinKind::Descendant, 10), "8th great grandchild");
}

TEST(CommonAncestorKinName, SameGeneration) {
  EXPECT_EQ(CommonAncestorKinName({.kind = KinKind::Sibling}), "siblings");
  // Unlike the direct line, cousin degrees written with digits carry a leading blank.
  const char* phrase[] = {"first cousins", "second cousins", "third cousins", " 4th cousins", " 5th cousins",
                          " 6th cousins",  " 7th cousins",   " 8th cousins",  " 9th cousins"};
  // Degree 9 is the limit because cousins of degree n stand in generation n + 1, and the box ends
  // at generation 10.
  for (int degree = 1; degree <= 9; ++degree) {
    EXPECT_EQ(CommonAncestorKinName({.kind = KinKind::Cousin, .degree = degree, .removed = 0}), phrase[degree - 1])
        << degree;
  }
}

TEST(CommonAncestorKinName, UncleAunt) {
  // This series has its own spelling: "great great" where the direct line says "second great", and
  // "fourth" still in words. The ordinal lags the distance by one, so 9 generations give "8th
  // great uncle/aunt".
  const char* phrase[] = {"uncle/aunt",
                          "great uncle/aunt",
                          "great great uncle/aunt",
                          "third great uncle/aunt",
                          "fourth great uncle/aunt",
                          "5th great uncle/aunt",
                          "6th great uncle/aunt",
                          "7th great uncle/aunt",
                          "8th great uncle/aunt"};
  // Nine is the greatest distance, from an uncle or aunt in generation 1 to a person in generation
  // 10.
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(KinName(KinKind::UncleAunt, d), phrase[d - 1]) << d;
}

TEST(CommonAncestorKinName, NephewNiece) {
  // The "grand" step takes up one generation, so the ordinal lags by two, not by one as for uncles
  // and aunts: 71 and 12 are 6 generations apart, which gives "4th great grandnephew/niece".
  const char* phrase[] = {"nephew/niece",
                          "grandnephew/niece",
                          "great grandnephew/niece",
                          "second great grandnephew/niece",
                          "third great grandnephew/niece",
                          "4th great grandnephew/niece",
                          "5th great grandnephew/niece",
                          "6th great grandnephew/niece",
                          "7th great grandnephew/niece"};
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(KinName(KinKind::NephewNiece, d), phrase[d - 1]) << d;
}

TEST(CommonAncestorKinName, CousinRemoved) {
  const char* cousin[] = {"first cousin, ", "second cousin, ", "third cousin, ", " 4th cousin, ",
                          " 5th cousin, ",  " 6th cousin, ",   " 7th cousin, ",  " 8th cousin, "};
  // Only the first two removals are words; from 3 on they are digits.
  const char* removal[] = {"once removed",    "twice removed",   "3 times removed", "4 times removed",
                           "5 times removed", "6 times removed", "7 times removed", "8 times removed"};
  for (int degree = 1; degree <= 8; ++degree) {
    // The farther cousin stands in generation degree + 1 + removed, which may not pass 10. Degree
    // 1 therefore allows up to 8 removals and degree 8 just one.
    for (int removed = 1; degree + removed <= 9; ++removed) {
      EXPECT_EQ(CommonAncestorKinName({.kind = KinKind::Cousin, .degree = degree, .removed = removed}),
                std::string(cousin[degree - 1]) + removal[removed - 1])
          << degree << ", " << removed;
    }
  }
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
Kinship Expected(Person a, Person b) {
  const int apart = std::abs(a.generation - b.generation);
  // One of the two descends from the other when either is the common ancestor or both share a
  // line. The two must be different people; equal ones would come out as a descendant at distance
  // 0.
  if (a.generation == 0 || b.generation == 0 || a.line == b.line) {
    return {.kind = a.generation < b.generation ? KinKind::Ancestor : KinKind::Descendant, .generations = apart};
  }
  const int nearer = std::min(a.generation, b.generation);
  if (nearer == 1 && apart == 0) return {.kind = KinKind::Sibling};
  // A child of the ancestor is the sibling of the other's ancestor.
  if (nearer == 1) return {.kind = a.generation == 1 ? KinKind::UncleAunt : KinKind::NephewNiece, .generations = apart};
  // For 101 and 52 the nearer generation is 5 and the distance 5, so they are 4th cousins, 5 times
  // removed.
  return {.kind = KinKind::Cousin, .degree = nearer - 1, .removed = apart};
}

TEST(CommonAncestorRelationship, EveryPairIsWhatTheFamilyTreeSays) {
  int pairs = 0;
  for (const auto& first : BoxNumbers()) {
    for (const auto& second : BoxNumbers()) {
      // A person paired with themselves has no kinship for Expected to give.
      if (first == second) continue;
      ++pairs;
      SCOPED_TRACE(first + ", " + second);
      const CommonAncestorAnswer answer = CommonAncestorRelationship(first, second);
      EXPECT_EQ(answer.first, first);
      EXPECT_EQ(answer.second, second);
      // Both orders of each pair come up in the loops, so the direction is checked as well, such
      // as ancestor against descendant.
      EXPECT_EQ(answer.kinship, Expected(PersonOf(first), PersonOf(second)));
    }
  }
  // Each of the 21 numbers meets the 20 others, 420 ordered pairs; the count fails if the list of
  // numbers loses or gains an entry.
  EXPECT_EQ(pairs, 21 * 20);
}

}  // namespace
}  // namespace stirps
