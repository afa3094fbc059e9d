/*
 * Works out how two people in an ahnentafel are related by integer arithmetic on their numbers
 * alone. Typed values pass the two range checks first and then CheckPair; RelationshipOf relies on
 * that and does not check again. It draws its facts from GenerationOf, SexOf and
 * FirstMotherSideNo, and no state is kept between calls.
 */
#include "ahnentafel/ahnentafel_relationship.h"

#include "text/readings.h"

namespace stirps {

namespace {

constexpr int kLastGeneration = 14;

// The first number of the second half of the descendant's ancestors genGap
// generations back: those from it on are on the mother's side.
int FirstMotherSideNo(int descendantNo, int genGap) {
  int first = descendantNo;
  int counter = 1;
  for (int g = 0; g < genGap; ++g) {
    first *= 2;
    counter *= 2;
  }
  // For No. 3 and a gap of 3, first is 24 and counter 8: the ancestors are Nos. 24 to 31 and the
  // mother's half begins at 24 + 4 = 28, so No. 27 is on the father's side.
  return first + counter / 2;
}

Sex SexOf(int number) { return number % 2 == 0 ? Sex::Male : Sex::Female; }

}  // namespace

bool IsAcceptedAncestorNo(double number) {
  return IsWholeNumber(number) && number >= kLowestAncestorNo && number <= kHighestAncestorNo;
}

bool IsAcceptedDescendantNo(double number) {
  return IsWholeNumber(number) && number >= kLowestDescendantNo && number <= kHighestDescendantNo;
}

int GenerationOf(int n) {
  int first = 1;
  int last = 1;
  for (int g = 1; g <= kLastGeneration; ++g) {
    if (n >= first && n <= last) return g;
    first = last + 1;
    last = 2 * first - 1;
  }
  return 0;
}

bool IsDescendedFrom(int ancestorNo, int descendantNo) {
  int t = ancestorNo;
  while (t > descendantNo) t /= 2;
  return t == descendantNo && ancestorNo > descendantNo;
}

PairCheck CheckPair(int ancestorNo, int descendantNo) {
  // This test comes first because IsDescendedFrom is also false for an equal or smaller ancestor,
  // which would otherwise be reported as NotDescended.
  if (ancestorNo <= descendantNo) return PairCheck::AncestorNotLarger;
  if (!IsDescendedFrom(ancestorNo, descendantNo)) return PairCheck::NotDescended;
  return PairCheck::Accepted;
}

AncestorRelationship RelationshipOf(int ancestorNo, int descendantNo) {
  AncestorRelationship r;
  r.ancestorNo = ancestorNo;
  r.descendantNo = descendantNo;
  r.ancestorGen = GenerationOf(ancestorNo);
  r.descendantGen = descendantNo == 1 ? 1 : GenerationOf(descendantNo);
  r.genGap = r.ancestorGen - r.descendantGen;
  r.ancestorSex = SexOf(ancestorNo);
  // SexOf would make the odd No. 1 female, so the subject is set apart here.
  r.descendantSex = descendantNo == 1 ? Sex::Unknown : SexOf(descendantNo);
  r.side = FirstMotherSideNo(descendantNo, r.genGap) > ancestorNo ? Side::Father : Side::Mother;
  return r;
}

}  // namespace stirps
