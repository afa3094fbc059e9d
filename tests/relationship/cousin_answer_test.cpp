// The cousin answer: which numbers have words, and the three lines for them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "relationship/cousin_answer.h"

namespace stirps {
namespace {

struct CousinCase {
  int left, top;
  std::array<std::string, 3> lines;
};

TEST(CousinAnswer, WorkedExamples) {
  const CousinCase cases[] = {
      {1, 1, {"Your child/parent's", "first cousin is your", "first cousin, once removed"}},
      {2, 2, {"Your grandchild/grandparent's", "second cousin is your", "second cousin, twice removed"}},
      {2, 3, {"Your grandchild/grandparent's", "third cousin is your", "third cousin, twice removed"}},
      {4, 1, {"Your great great grandchild/grandparent's", "first cousin is your", "first cousin, four times removed"}},
      {5, 5, {"Your great great great grandparent's", "fifth cousin is your", "fifth cousin, five times removed"}},
      // Five generations away there is only an ancestor on the chart.
      {5, 1, {"Your great great great grandparent's", "first cousin is your", "first cousin, five times removed"}},
      {3, 4, {"Your great grandchild/grandparent's", "fourth cousin is your", "fourth cousin, three times removed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + ", " + std::to_string(c.top));
    EXPECT_EQ(CousinAnswer(c.left, c.top), c.lines);
  }
}

TEST(CousinAnswer, EveryLineFitsTheAnswerWindow) {
  for (int left = 1; left <= 5; ++left) {
    for (int top = 1; top <= 5; ++top) {
      for (const auto& line : CousinAnswer(left, top)) EXPECT_LE(line.size(), 43u) << line;
    }
  }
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
