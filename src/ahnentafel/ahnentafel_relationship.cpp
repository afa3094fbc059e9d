#include "ahnentafel/ahnentafel_relationship.h"

#include "text/number_text.h"
#include "text/readings.h"

namespace stirps {

namespace {

constexpr int kLastGeneration = 14;
// Wider than this together, the two numbers push the relation past the
// result window's 43 columns, so it is split over two rows.
constexpr std::size_t kShortFormNumberWidth = 8;

std::string Text(int n) { return NumberText(n); }

struct RelationWords {
  std::string parentWord, grandWord, greatWord, countPrefix, relationText, possessive;
};

RelationWords WordsFor(int ancestorNo, int genGap) {
  RelationWords w;
  w.parentWord = ancestorNo % 2 == 0 ? "father" : "mother";
  w.grandWord = "grand" + w.parentWord;
  w.greatWord = "great " + w.grandWord;
  w.possessive = "'s ";
  switch (genGap) {
    case 1: w.relationText = w.parentWord; break;
    case 2: w.relationText = w.grandWord; break;
    case 3: w.relationText = w.greatWord; break;
    case 4: w.countPrefix = "2nd "; break;
    case 5: w.countPrefix = "3rd "; break;
    default:
      // The number's own leading blank stands in for the blank after 's.
      w.countPrefix = Text(genGap - 2) + "th ";
      w.possessive = "'s";
      break;
  }
  if (genGap >= 4) w.relationText = w.countPrefix + w.greatWord;
  return w;
}

// The first number of the second half of the descendant's ancestors genGap
// generations back: those from it on are on the mother's side.
int FirstMotherSideNo(int descendantNo, int genGap) {
  int first = descendantNo;
  int counter = 1;
  for (int g = 0; g < genGap; ++g) {
    first *= 2;
    counter *= 2;
  }
  return first + counter / 2;
}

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
  if (ancestorNo <= descendantNo) return PairCheck::AncestorNotLarger;
  if (!IsDescendedFrom(ancestorNo, descendantNo)) return PairCheck::NotDescended;
  return PairCheck::Accepted;
}

std::string OrdinalText(int generation) {
  switch (generation) {
    case 1: return " first";
    case 2: return " second";
    case 3: return " third";
    default: return Text(generation) + "th";
  }
}

RelationshipAnswer DescribeRelationship(int ancestorNo, int descendantNo) {
  RelationshipAnswer a;
  a.ancestorGen = GenerationOf(ancestorNo);
  a.descendantGen = descendantNo == 1 ? 1 : GenerationOf(descendantNo);
  a.genGap = a.ancestorGen - a.descendantGen;
  a.fatherSide = FirstMotherSideNo(descendantNo, a.genGap) > ancestorNo;

  const std::string ancestorText = Text(ancestorNo);
  const std::string descendantText = Text(descendantNo);
  const RelationWords w = WordsFor(ancestorNo, a.genGap);
  const std::string pronounWord = descendantNo == 1 ? "his/her " : descendantNo % 2 == 0 ? "his " : "her ";
  const std::string sideWord = a.fatherSide ? "father's" : "mother's";

  a.lines.push_back("No." + descendantText + " is from the" + OrdinalText(a.descendantGen) + " generation");
  a.lines.push_back("No." + ancestorText + " is from the" + OrdinalText(a.ancestorGen) + " generation");
  const std::string whoIs = "No." + ancestorText + " is No." + descendantText + w.possessive;
  a.longForm = ancestorText.size() + descendantText.size() > kShortFormNumberWidth && a.genGap > 2;
  if (a.longForm) {
    a.lines.push_back(whoIs + w.countPrefix);
    a.lines.push_back(w.greatWord + " on " + pronounWord + sideWord + " side");
  } else {
    a.lines.push_back(whoIs + w.relationText);
    if (a.genGap != 1) a.lines.push_back("on " + pronounWord + sideWord + " side");
  }
  a.windowHeight = static_cast<int>(a.lines.size()) + 2;
  return a;
}

}  // namespace stirps
