// The cousin answer: which numbers have words, the facts of each reading,
// and the phrases for them.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "kinship_printing.h"
#include "relationship/common_ancestor_relationship.h"
#include "relationship/cousin_answer.h"
#include "relationship/cousin_answer_text.h"

namespace stirps {
namespace {

// Above You the relative's cousin is yours of the same degree, removed as
// many generations as the relative stands above you.
TEST(CousinAnswer, AboveYouTheCousinIsRemovedByTheRow) {
  for (int left = 1; left <= 5; ++left) {
    for (int top = 1; top <= 5; ++top) {
      const CousinReading r = AncestorReading(left, top);
      EXPECT_EQ(r.relative, (Kinship{.kind = KinKind::Ancestor, .generations = left}));
      EXPECT_EQ(r.cousinDegree, top);
      EXPECT_EQ(r.toYou, (Kinship{.kind = KinKind::Cousin, .degree = top, .removed = left}));
    }
  }
}

TEST(CousinAnswer, RowsBelowYouAddTheDescendantReading) {
  for (int left = 1; left <= 5; ++left) {
    const CousinAnswer answer = CousinAnswerOf(left, 2);
    EXPECT_EQ(answer.above.relative.kind, KinKind::Ancestor);
    EXPECT_EQ(answer.below.has_value(), left <= 4) << left;  // no row five below You
    EXPECT_EQ(answer.Readings().size(), left <= 4 ? 2u : 1u);
    if (answer.below) {
      EXPECT_EQ(answer.below->relative, (Kinship{.kind = KinKind::Descendant, .generations = left}));
    }
  }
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
      EXPECT_EQ(DescendantReading(left, top).toYou, CommonAncestorRelationship(cousin, you).kinship);
    }
  }
}

struct PhrasesCase {
  CousinReading reading;
  std::array<std::string, 3> phrases;
};

TEST(CousinReadingPhrases, TheWorkedExamplesAndTheReadingsBelowYou) {
  const PhrasesCase cases[] = {
      {AncestorReading(1, 1), {"Your parent's", "first cousin is your", "first cousin, once removed"}},
      {AncestorReading(2, 2), {"Your grandparent's", "second cousin is your", "second cousin, twice removed"}},
      {AncestorReading(2, 3), {"Your grandparent's", "third cousin is your", "third cousin, twice removed"}},
      {AncestorReading(4, 1),
       {"Your great great grandparent's", "first cousin is your", "first cousin, four times removed"}},
      {AncestorReading(5, 5),
       {"Your great great great grandparent's", "fifth cousin is your", "fifth cousin, five times removed"}},
      {AncestorReading(3, 4),
       {"Your great grandparent's", "fourth cousin is your", "fourth cousin, three times removed"}},
      {DescendantReading(1, 2), {"Your child's", "second cousin is your", "first cousin, once removed"}},
      {DescendantReading(2, 2), {"Your grandchild's", "second cousin is your", "grandnephew/niece"}},
      {DescendantReading(4, 4),
       {"Your great great grandchild's", "fourth cousin is your", "great great grandnephew/niece"}},
      {DescendantReading(3, 1), {"Your great grandchild's", "first cousin is your", "great grandchild"}},
      {DescendantReading(1, 5), {"Your child's", "fifth cousin is your", "fourth cousin, once removed"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CousinReadingPhrases(c.reading), c.phrases) << c.phrases[0] << " " << c.phrases[1];
  }
}

TEST(CousinKinName, EachKindTheChartGives) {
  EXPECT_EQ(CousinKinName({.kind = KinKind::Cousin, .degree = 2, .removed = 3}), "second cousin, three times removed");
  EXPECT_EQ(CousinKinName({.kind = KinKind::NephewNiece, .generations = 1}), "nephew/niece");
  EXPECT_EQ(CousinKinName({.kind = KinKind::NephewNiece, .generations = 3}), "great grandnephew/niece");
  EXPECT_EQ(CousinKinName({.kind = KinKind::Descendant, .generations = 1}), "child");
  EXPECT_EQ(CousinKinName({.kind = KinKind::Descendant, .generations = 4}), "great great grandchild");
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
