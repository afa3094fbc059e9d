// How an ancestor is related to a descendant, from their two ahnentafel
// numbers: No. 1 is the subject, the father of No. n is 2n, the mother 2n + 1.
// Plain inputs and results; the screen routine only asks and shows.
#pragma once

#include <string>
#include <vector>

namespace stirps {

inline constexpr int kLowestAncestorNo = 2;
inline constexpr int kHighestAncestorNo = 16383;  // the last of generation 14
inline constexpr int kLowestDescendantNo = 1;
inline constexpr int kHighestDescendantNo = 8191;  // the last of generation 13

// Whether a typed number may stand as the ancestor or the descendant: in
// range and whole (a fraction names nobody in the ahnentafel).
bool IsAcceptedAncestorNo(double number);
bool IsAcceptedDescendantNo(double number);

// The generation g with 2^(g-1) <= n <= 2^g - 1, for n from 1 to 16383;
// 0 for any other n.
int GenerationOf(int n);

// True when the descendant is the ancestor with some of its last binary
// digits removed, i.e. when halving the ancestor's number (rounding down)
// reaches the descendant. Everyone descends to No. 1.
bool IsDescendedFrom(int ancestorNo, int descendantNo);

enum class PairCheck { Accepted, AncestorNotLarger, NotDescended };

// The checks made on two accepted entries, in the order the user is told.
PairCheck CheckPair(int ancestorNo, int descendantNo);

// " first", " second", " third", " 4th", " 11th": every ordinal begins
// with a blank.
std::string OrdinalText(int generation);

struct RelationshipAnswer {
  int ancestorGen = 0;
  int descendantGen = 0;
  int genGap = 0;
  bool fatherSide = false;  // the ancestor stands on the descendant's father's side
  bool longForm = false;    // the relation is split over rows 3 and 4
  std::vector<std::string> lines;  // the result window's rows 1 to 3 or 4
  int windowHeight = 0;            // the lines plus the two frame rows
};

// The answer for a pair that CheckPair accepts.
RelationshipAnswer DescribeRelationship(int ancestorNo, int descendantNo);

}  // namespace stirps
