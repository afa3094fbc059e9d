// What a cousin of a relative in one's direct line is to oneself.
#pragma once

#include <optional>
#include <vector>

#include "relationship/kinship.h"

namespace stirps {

// The chart has rows 1 to 5 above You and 1 to 4 below.
inline constexpr int kDeepestDescendantRow = 4;

// The chart has words for the whole numbers 1 to 5 only, at both prompts.
bool IsCousinNumber(double value);

// One reading of the chart: a relative of your direct line, the degree of
// that relative's cousin, and what the cousin is to You.
struct CousinReading {
  Kinship relative;  // your ancestor or descendant
  int cousinDegree = 0;
  Kinship toYou;
};

// A row number names a relative `left` generations above You (1 to 5) and
// one as far below (1 to 4); `top` is the degree of cousinship (1 to 5).
// Above You, the relative's cousin is your cousin of the same degree, `left`
// times removed.
CousinReading AncestorReading(int left, int top);
// Below You the relationship is counted through the ancestor the relative
// and the cousin share: a cousin, a nephew or niece, or your own descendant.
CousinReading DescendantReading(int left, int top);

// Both readings of a row number, where the chart has a row below You.
struct CousinAnswer {
  CousinReading above;
  std::optional<CousinReading> below;
  // The readings in the order they are given: above You, then below.
  std::vector<CousinReading> Readings() const;
};
CousinAnswer CousinAnswerOf(int left, int top);

}  // namespace stirps
