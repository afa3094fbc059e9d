// What a cousin of a relative in one's direct line is to oneself.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace stirps {

// The chart has rows 1 to 5 above You and 1 to 4 below.
inline constexpr int kDeepestDescendantRow = 4;

// The chart has words for the whole numbers 1 to 5 only, at both prompts.
bool IsCousinNumber(double value);

// One reading of the chart: the relative, whose cousin is meant, and what
// that cousin is to You.
using CousinReading = std::array<std::string, 3>;

// A row number names a relative `left` generations above You (1 to 5) and
// one as far below (1 to 4); `top` is the degree of cousinship (1 to 5).
// Above You, the relative's cousin is your cousin of the same degree, `left`
// times removed.
CousinReading AncestorReading(int left, int top);
// Below You the relationship is counted through the ancestor the relative
// and the cousin share: a cousin, a nephew or niece, or your own descendant.
CousinReading DescendantReading(int left, int top);

// The rows of the answer window, top to bottom: the ancestor reading, and,
// where the chart has a row below You, a blank row and the descendant
// reading.
std::vector<std::string> CousinAnswer(int left, int top);

}  // namespace stirps
