/*
 * Turns the facts of an AncestorRelationship into English. Small helpers each build one piece
 * (ordinal, kin word, count, side), and the two public functions join them: AncestorRelationName
 * into one phrase, RelationshipRows into three or four rows. BreaksAfterCount decides which of two
 * row layouts is used. The facts are taken as given, so they should come from RelationshipOf.
 */
#include "ahnentafel/ahnentafel_relationship_text.h"

#include "text/number_text.h"

namespace stirps {

namespace {

// "first", "second", "third", "4th", ... "14th".
std::string GenerationOrdinal(int generation) {
  switch (generation) {
    case 1: return "first";
    case 2: return "second";
    case 3: return "third";
    // A plain "th" suits 4 to 14, with 11th, 12th and 13th among them; a 21st generation would
    // need a case of its own.
    default: return std::to_string(generation) + "th";
  }
}

std::string GenerationSentence(int number, int generation) {
  return "No." + NumberText(number) + " is from the " + GenerationOrdinal(generation) + " generation";
}

// "No. 27 is No. 3's"
std::string Whose(const AncestorRelationship& r) {
  return "No." + NumberText(r.ancestorNo) + " is No." + NumberText(r.descendantNo) + "'s";
}

// The parent, grandparent or great grandparent the relation names, before
// any count: "father", "grandmother", "great grandfather".
std::string KinWord(const AncestorRelationship& r) {
  const std::string parent = r.ancestorSex == Sex::Male ? "father" : "mother";
  if (r.genGap == 1) return parent;
  if (r.genGap == 2) return "grand" + parent;
  return "great grand" + parent;
}

// How many greats beyond the first: "2nd" for a 2nd great grandparent, up
// to "11th"; empty up to a great grandparent.
std::string CountWord(int genGap) {
  // A gap of 3 is the plain great grandparent, count 1, which gets no number; a gap of 13 gives
  // 11, the "11th".
  const int count = genGap - 2;
  if (count < 2) return "";
  if (count == 2) return "2nd";
  if (count == 3) return "3rd";
  return std::to_string(count) + "th";
}

std::string KinName(const AncestorRelationship& r) {
  const std::string count = CountWord(r.genGap);
  return count.empty() ? KinWord(r) : count + " " + KinWord(r);
}

std::string SidePhrase(const AncestorRelationship& r) {
  if (r.genGap == 1) return "";
  const char* pronoun = r.descendantSex == Sex::Male ? "his" : r.descendantSex == Sex::Female ? "her" : "his/her";
  return std::string("on ") + pronoun + (r.side == Side::Father ? " father's" : " mother's") + " side";
}

constexpr int kGreatGrandparentGap = 3;

bool BreaksAfterCount(const AncestorRelationship& r, std::size_t width) {
  if (r.genGap < kGreatGrandparentGap) return false;
  AncestorRelationship farthest = r;
  // The gap from generation 1 to 14 is 13. Measuring this longest name instead of the actual one
  // makes the layout depend on the two numbers, not on the relation. At width 43, Nos. 27 and 3
  // need 17 + 1 + 22 = 40 columns and stay whole, while Nos. 16383 and 1023 need 23 + 1 + 22 = 46
  // and break.
  farthest.genGap = GenerationOf(kHighestAncestorNo) - GenerationOf(kLowestDescendantNo);
  return Whose(r).size() + 1 + KinName(farthest).size() > width;
}

}  // namespace

std::string AncestorRelationName(const AncestorRelationship& r) {
  const std::string side = SidePhrase(r);
  return side.empty() ? KinName(r) : KinName(r) + " " + side;
}

std::vector<std::string> RelationshipRows(const AncestorRelationship& r, std::size_t width) {
  std::vector<std::string> rows = {GenerationSentence(r.descendantNo, r.descendantGen),
                                   GenerationSentence(r.ancestorNo, r.ancestorGen)};
  const std::string side = SidePhrase(r);
  if (BreaksAfterCount(r, width)) {
    const std::string count = CountWord(r.genGap);
    rows.push_back(Whose(r) + " " + (count.empty() ? "" : count + " "));
    // The side is not empty here, since a break needs a gap of at least 3 and only a parent has no
    // side phrase.
    rows.push_back(KinWord(r) + " " + side);
  } else {
    rows.push_back(Whose(r) + " " + KinName(r));
    if (!side.empty()) rows.push_back(side);
  }
  return rows;
}

}  // namespace stirps
