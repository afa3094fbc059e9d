// The relationship of an ancestor to a descendant: the facts from their two
// ahnentafel numbers, and the sentences phrased from those facts.
#include "ahnentafel/ahnentafel_relationship.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ahnentafel/ahnentafel_relationship_text.h"

namespace stirps {
namespace {

// The inside of the result window the rows are laid out for.
constexpr std::size_t kWindowInside = 43;

// One pair and the rows expected for it: the descendant's generation, the ancestor's, then the
// relation. A parent takes three rows; a farther relation takes a fourth, for the side or for the
// rest of a split sentence.
struct WorkedExample {
  int ancestorNo;
  int descendantNo;
  std::vector<std::string> rows;
};

class RelationshipExamples : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(RelationshipExamples, GiveTheirRows) {
  const WorkedExample& e = GetParam();
  // Ends the example here on a refused pair, so no rows are compared for two numbers without a
  // line between them.
  ASSERT_EQ(CheckPair(e.ancestorNo, e.descendantNo), PairCheck::Accepted);
  EXPECT_EQ(RelationshipRows(RelationshipOf(e.ancestorNo, e.descendantNo), kWindowInside), e.rows);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    AllOfThem, RelationshipExamples,
    ::testing::Values(
        WorkedExample{2, 1,
                      {"No. 1 is from the first generation", "No. 2 is from the second generation",
                       "No. 2 is No. 1's father"}},
        WorkedExample{3, 1,
                      {"No. 1 is from the first generation", "No. 3 is from the second generation",
                       "No. 3 is No. 1's mother"}},
        WorkedExample{5, 1,
                      {"No. 1 is from the first generation", "No. 5 is from the third generation",
                       "No. 5 is No. 1's grandmother", "on his/her father's side"}},
        WorkedExample{12, 1,
                      {"No. 1 is from the first generation", "No. 12 is from the 4th generation",
                       "No. 12 is No. 1's great grandfather", "on his/her mother's side"}},
        WorkedExample{27, 1,
                      {"No. 1 is from the first generation", "No. 27 is from the 5th generation",
                       "No. 27 is No. 1's 2nd great grandmother", "on his/her mother's side"}},
        WorkedExample{27, 3,
                      {"No. 3 is from the second generation", "No. 27 is from the 5th generation",
                       "No. 27 is No. 3's great grandmother", "on her father's side"}},
        WorkedExample{100, 25,
                      {"No. 25 is from the 5th generation", "No. 100 is from the 7th generation",
                       "No. 100 is No. 25's grandfather", "on her father's side"}},
        WorkedExample{1000, 62,
                      {"No. 62 is from the 6th generation", "No. 1000 is from the 10th generation",
                       "No. 1000 is No. 62's 2nd great grandfather", "on his mother's side"}},
        WorkedExample{16383, 1,
                      {"No. 1 is from the first generation", "No. 16383 is from the 14th generation",
                       "No. 16383 is No. 1's 11th great grandmother", "on his/her mother's side"}},
        // Long form: the row-3 text ends with its blank.
        WorkedExample{16383, 1023,
                      {"No. 1023 is from the 10th generation", "No. 16383 is from the 14th generation",
                       "No. 16383 is No. 1023's 2nd ", "great grandmother on her mother's side"}},
        WorkedExample{16383, 63,
                      {"No. 63 is from the 6th generation", "No. 16383 is from the 14th generation",
                       "No. 16383 is No. 63's 6th ", "great grandmother on her mother's side"}},
        WorkedExample{16383, 8191,
                      {"No. 8191 is from the 13th generation", "No. 16383 is from the 14th generation",
                       "No. 16383 is No. 8191's mother"}},
        // Long numbers with a gap of 2 keep the short form.
        WorkedExample{16383, 4095,
                      {"No. 4095 is from the 12th generation", "No. 16383 is from the 14th generation",
                       "No. 16383 is No. 4095's grandmother", "on her mother's side"}},
        // The long form with a gap of 3 has no count: row 3 ends after 's.
        WorkedExample{16382, 2047,
                      {"No. 2047 is from the 11th generation", "No. 16382 is from the 14th generation",
                       "No. 16382 is No. 2047's ", "great grandfather on her mother's side"}},
        // Seven digits together: the long form.
        WorkedExample{1000, 125,
                      {"No. 125 is from the 7th generation", "No. 1000 is from the 10th generation",
                       "No. 1000 is No. 125's ", "great grandfather on her father's side"}},
        // Six digits together: still the short form.
        WorkedExample{999, 124,
                      {"No. 124 is from the 7th generation", "No. 999 is from the 10th generation",
                       "No. 999 is No. 124's great grandmother", "on his mother's side"}}));
// clang-format on

TEST(RelationshipRows, TheBreakFollowsTheWidthTheyAreLaidOutFor) {
  // 1023 is four halvings below 16383 (8191, 4095, 2047, 1023), which makes the ancestor a 2nd
  // great grandmother.
  const AncestorRelationship r = RelationshipOf(16383, 1023);
  // Room for "No. 16383 is No. 1023's 11th great grandmother", the farthest
  // relation these numbers could have: the relation goes on one row.
  EXPECT_EQ(RelationshipRows(r, 46),
            (std::vector<std::string>{"No. 1023 is from the 10th generation", "No. 16383 is from the 14th generation",
                                      "No. 16383 is No. 1023's 2nd great grandmother", "on her mother's side"}));
  // The actual sentence with "2nd" is 45 characters long and would fit, yet a split is expected:
  // what counts is the 46 of the "11th" form. The row keeps its closing blank.
  EXPECT_EQ(RelationshipRows(r, 45)[2], "No. 16383 is No. 1023's 2nd ");
}

// No width is passed, so nothing is split here. Count and side follow from the halvings: 1000,
// 500, 250, 125, 62 is a gap of 4, hence "2nd great", and 125, the child of 62 on that line, is
// odd, hence the mother's side. No. 62 is even, hence "his"; the sex of No. 1 is unknown, hence
// "his/her".
TEST(AncestorRelationName, TheRelationAndItsSideWithoutTheNumbers) {
  EXPECT_EQ(AncestorRelationName(RelationshipOf(2, 1)), "father");
  EXPECT_EQ(AncestorRelationName(RelationshipOf(8191, 4095)), "mother");
  EXPECT_EQ(AncestorRelationName(RelationshipOf(5, 1)), "grandmother on his/her father's side");
  EXPECT_EQ(AncestorRelationName(RelationshipOf(1000, 62)), "2nd great grandfather on his mother's side");
  EXPECT_EQ(AncestorRelationName(RelationshipOf(16383, 1023)), "2nd great grandmother on her mother's side");
  EXPECT_EQ(AncestorRelationName(RelationshipOf(16382, 2047)), "great grandfather on her mother's side");
  // 12288 is 3 * 4096, twelve halvings above 3, and 12 - 2 gives the 10th. The last number before
  // 3 is 6, which is even, so it is the father's side.
  EXPECT_EQ(AncestorRelationName(RelationshipOf(12288, 3)), "10th great grandfather on her father's side");
}

// Size takes precedence over descent: 4 is neither larger than 5 nor on a line with it, and is
// reported as not larger. 12 is larger than 5, but halves to 6, 3 and 1 and passes it by.
TEST(RelationshipChecks, NotDescendedAndNotLarger) {
  EXPECT_EQ(CheckPair(12, 5), PairCheck::NotDescended);
  EXPECT_EQ(CheckPair(5, 5), PairCheck::AncestorNotLarger);
  EXPECT_EQ(CheckPair(4, 5), PairCheck::AncestorNotLarger);
  EXPECT_EQ(CheckPair(16383, 1), PairCheck::Accepted);
  // Being larger is not enough: 8192 halves to 4096 and on down the powers of two, never meeting
  // 8191.
  EXPECT_EQ(CheckPair(8192, 8191), PairCheck::NotDescended);
}

// The entries are doubles, so fractions must be refused as well as numbers out of range. The two
// ranges lie one generation apart: ancestors run from 2 to 16383, descendants from 1 to 8191,
// which is 16383 halved and rounded down. So 1 is accepted as a descendant only, and 8192 as an
// ancestor only.
TEST(RelationshipEntries, RangesAndFractions) {
  struct Case {
    double number;
    bool ancestor, descendant;
  };
  for (const Case& c :
       {Case{0, false, false}, Case{1, false, true}, Case{2, true, true}, Case{8191, true, true},
        Case{8192, true, false}, Case{16383, true, false}, Case{16384, false, false}, Case{-3, false, false},
        Case{2.5, false, false}, Case{16382.5, false, false}, Case{1.0001, false, false}}) {
    EXPECT_EQ(IsAcceptedAncestorNo(c.number), c.ancestor) << c.number;
    EXPECT_EQ(IsAcceptedDescendantNo(c.number), c.descendant) << c.number;
  }
}

// The generation is the number of binary digits: 4 to 7 are the third, and 8191, which is 2^13 -
// 1, closes the 13th. The cases sit on both sides of such steps; 16384 is past the last generation
// handled and gives 0.
TEST(RelationshipFacts, GenerationsOfTheRanges) {
  EXPECT_EQ(GenerationOf(1), 1);
  EXPECT_EQ(GenerationOf(2), 2);
  EXPECT_EQ(GenerationOf(3), 2);
  EXPECT_EQ(GenerationOf(4), 3);
  EXPECT_EQ(GenerationOf(8191), 13);
  EXPECT_EQ(GenerationOf(8192), 14);
  EXPECT_EQ(GenerationOf(16383), 14);
  EXPECT_EQ(GenerationOf(16384), 0);
}

// The ordinal of the relation count, as a reader would write it.
std::string CountWord(int n) {
  // No "1st" is needed: the count starts at gap 4 with 4 - 2 = 2, and the farthest pair, 16383 and
  // 1, has gap 13 and gives 11, which takes "th".
  if (n == 2) return "2nd";
  if (n == 3) return "3rd";
  return std::to_string(n) + "th";
}

std::string GenerationWord(int g) {
  // The unused first entry lets g index the names directly; from 4 on the number is written in
  // digits.
  static const char* const kNames[] = {"", "first", "second", "third"};
  return g <= 3 ? kNames[g] : std::to_string(g) + "th";
}

// Walks the tree by halving from every ancestor and compares each pair's
// check with what the walk found. For the pairs on a line of descent the
// facts, and the whole answer, are rebuilt independently.
TEST(RelationshipByHalving, EveryAncestorAgainstEveryDescendant) {
  std::vector<int> halvings(kHighestDescendantNo + 1, 0);  // 0: not reached by this ancestor
  // The child through which the walk came to each number. It is not cleared between ancestors, as
  // it is read just for the numbers in `reached`, which the current walk has written.
  std::vector<int> reachedFrom(kHighestDescendantNo + 1, 0);
  std::vector<int> reached;
  long mismatches = 0;
  std::string firstMismatch;
  long describedPairs = 0;

  for (int a = kLowestAncestorNo; a <= kHighestAncestorNo; ++a) {
    // Undoes the entries of the previous walk alone, at most 13, instead of clearing the whole
    // array for each ancestor.
    for (int d : reached) halvings[d] = 0;
    reached.clear();
    int steps = 0;
    // Steps down the line of descent while `child` keeps the number from before the halving. For a
    // = 12: 6 is reached from 12 after 1 step, 3 from 6 after 2, and 1 from 3 after 3, so the
    // ancestor is of generation 4.
    for (int t = a, child = a; t > 1; child = t) {
      t /= 2;
      ++steps;
      if (t <= kHighestDescendantNo) {
        halvings[t] = steps;
        reachedFrom[t] = child;
        reached.push_back(t);
      }
    }
    const int ancestorGen = steps + 1;

    const int* onLine = halvings.data();  // plain indexing: this loop runs 134 million times
    for (int d = kLowestDescendantNo; d <= kHighestDescendantNo; ++d) {
      // The walk starts with the half of a, so a itself stays 0 in the array; d >= a has to be
      // tested first for equal numbers to come out as not larger.
      const PairCheck expected = d >= a           ? PairCheck::AncestorNotLarger
                                 : onLine[d] != 0 ? PairCheck::Accepted
                                                  : PairCheck::NotDescended;
      // Mismatches are counted and the first is kept as text, which spares an assertion for each
      // pair. Because of the &&, the counter moves on a mismatch alone.
      if (CheckPair(a, d) != expected && mismatches++ == 0) {
        firstMismatch = std::to_string(a) + " / " + std::to_string(d);
      }
    }

    for (int d : reached) {
      ++describedPairs;
      const int gap = halvings[d];
      const AncestorRelationship r = RelationshipOf(a, d);
      ASSERT_EQ(r.ancestorNo, a);
      ASSERT_EQ(r.descendantNo, d);
      ASSERT_EQ(r.ancestorGen, ancestorGen) << a;
      ASSERT_EQ(r.descendantGen, ancestorGen - gap) << a << " / " << d;
      ASSERT_EQ(r.genGap, gap) << a << " / " << d;
      ASSERT_EQ(r.ancestorSex, a % 2 == 0 ? Sex::Male : Sex::Female) << a;
      ASSERT_EQ(r.descendantSex, d == 1 ? Sex::Unknown : d % 2 == 0 ? Sex::Male : Sex::Female) << d;
      // The child of d on the ancestor's line: a son puts a on the father's side.
      const bool fatherSide = reachedFrom[d] % 2 == 0;
      // At gap 1 the child on the line is a itself, so a father counts as the father's side
      // although the sentence names no side.
      ASSERT_EQ(r.side, fatherSide ? Side::Father : Side::Mother) << a << " / " << d;

      const std::string parent = a % 2 == 0 ? "father" : "mother";
      std::string relation = gap == 1 ? parent : gap == 2 ? "grand" + parent : "great grand" + parent;
      // Gap 3 is a plain great grandparent; gap 4 gives "2nd".
      if (gap >= 4) relation = CountWord(gap - 2) + " " + relation;
      std::string sentence = "No. " + std::to_string(a) + " is No. " + std::to_string(d) + "'s " + relation;
      if (gap > 1) {
        const std::string pronoun = d == 1 ? "his/her" : d % 2 == 0 ? "his" : "her";
        sentence += std::string(" on ") + pronoun + (fatherSide ? " father's" : " mother's") + " side";
      }
      // Seven digits or more together would let an 11th great grandparent
      // pass the window; then a great grandparent or further is split.
      const bool longForm = std::to_string(a).size() + std::to_string(d).size() > 6 && gap > 2;
      const std::vector<std::string> rows = RelationshipRows(r, kWindowInside);
      ASSERT_EQ(rows.size(), gap == 1 ? 3u : 4u) << a << " / " << d;
      ASSERT_EQ(rows[0],
                "No. " + std::to_string(d) + " is from the " + GenerationWord(ancestorGen - gap) + " generation");
      ASSERT_EQ(rows[1], "No. " + std::to_string(a) + " is from the " + GenerationWord(ancestorGen) + " generation");
      // A split third row ends with its own blank; the short form needs one put between the rows.
      const std::string joined = gap == 1 ? rows[2] : longForm ? rows[2] + rows[3] : rows[2] + " " + rows[3];
      ASSERT_EQ(joined, sentence);
      // The joined text cannot show where the split falls, so the start of the last row is
      // checked. rfind with position 0 matches at the very beginning alone.
      if (longForm) {
        ASSERT_EQ(rows[3].rfind("great grand" + parent, 0), 0u) << rows[3];
      }
      for (const std::string& row : rows) ASSERT_LE(row.size(), kWindowInside) << row;
    }
  }
  EXPECT_EQ(mismatches, 0) << "first at " << firstMismatch;
  // Catches a walk that reached too little, which would let the loop over `reached` pass without
  // testing much. With the ranges 2 to 16383 and 1 to 8191 the pairs number 1 * 2 + 2 * 4 + ... +
  // 13 * 8192 = 196610.
  EXPECT_GT(describedPairs, 150000);
}

}  // namespace
}  // namespace stirps
