// How an ancestor is related to a descendant, from their two ahnentafel
// numbers: No. 1 is the subject, the father of No. n is 2n, the mother 2n + 1.
// Plain inputs and facts; ahnentafel_relationship_text.h phrases them.
#pragma once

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

// Who an ancestor is to a descendant: the facts the answer is phrased from.
enum class Sex { Male, Female, Unknown };
enum class Side { Father, Mother };  // of the descendant's family

struct AncestorRelationship {
  int ancestorNo = 0;
  int descendantNo = 0;
  int ancestorGen = 0;
  int descendantGen = 0;
  int genGap = 0;                    // 1 for a parent, 2 for a grandparent, ...
  Sex ancestorSex = Sex::Male;       // even numbers are men, odd ones women
  Sex descendantSex = Sex::Unknown;  // No. 1, the subject, may be either
  Side side = Side::Father;          // where the ancestor stands in the descendant's family
};

// The relationship of a pair that CheckPair accepts.
AncestorRelationship RelationshipOf(int ancestorNo, int descendantNo);

}  // namespace stirps
