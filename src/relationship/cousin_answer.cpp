#include "relationship/cousin_answer.h"

#include "text/readings.h"

namespace stirps {

bool IsCousinNumber(double value) { return IsWholeNumber(value) && value >= 1 && value <= 5; }

CousinReading AncestorReading(int left, int top) {
  return {.relative = {.kind = KinKind::Ancestor, .generations = left},
          .cousinDegree = top,
          .toYou = {.kind = KinKind::Cousin, .degree = top, .removed = left}};
}

CousinReading DescendantReading(int left, int top) {
  // The relative and its cousin of degree `top` share an ancestor top + 1
  // generations above them, which is this many generations above You.
  const int sharedAbove = top + 1 - left;
  Kinship toYou;
  if (sharedAbove >= 2) {
    toYou = {.kind = KinKind::Cousin, .degree = sharedAbove - 1, .removed = left};
  } else if (sharedAbove == 1) {
    toYou = {.kind = KinKind::NephewNiece, .generations = left};
  } else {
    toYou = {.kind = KinKind::Descendant, .generations = left};  // of the relative's own generation
  }
  return {.relative = {.kind = KinKind::Descendant, .generations = left}, .cousinDegree = top, .toYou = toYou};
}

std::vector<CousinReading> CousinAnswer::Readings() const {
  std::vector<CousinReading> readings = {above};
  if (below) readings.push_back(*below);
  return readings;
}

CousinAnswer CousinAnswerOf(int left, int top) {
  CousinAnswer answer{.above = AncestorReading(left, top), .below = std::nullopt};
  if (left <= kDeepestDescendantRow) answer.below = DescendantReading(left, top);
  return answer;
}

}  // namespace stirps
