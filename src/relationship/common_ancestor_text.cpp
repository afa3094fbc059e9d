#include "relationship/common_ancestor_text.h"

#include <string_view>

#include "text/cp437.h"

namespace stirps {

namespace {

std::string Text(std::string_view s) { return std::string(s); }

// The numbers these tables count with are single digits wherever they are
// spelt as figures.
std::string Figure(int n) { return std::to_string(n); }

// word "parent", "child" or "nephew/niece"; d, the generations between
// them, 1 to 10.
std::string DirectLinePhrase(std::string_view word, int d) {
  switch (d) {
    case 1: return Text(word);
    case 2: return Text("grand"_cp) + Text(word);
    case 3: return Text("great grand"_cp) + Text(word);
    case 4: return Text("second great grand"_cp) + Text(word);
    case 5: return Text("third great grand"_cp) + Text(word);
    default: return Figure(d - 2) + Text("th great grand"_cp) + Text(word);
  }
}

// Two persons of generation g (1 to 10) on different lines.
std::string SameGenerationPhrase(int g) {
  switch (g) {
    case 1: return Text("siblings"_cp);
    case 2: return Text("first cousins"_cp);
    case 3: return Text("second cousins"_cp);
    case 4: return Text("third cousins"_cp);
    default: return " " + Figure(g - 1) + Text("th cousins"_cp);
  }
}

// A child of the ancestor and a descendant d generations further down the
// other line (d 1 to 9), seen from the child.
std::string UncleAuntPhrase(int d) {
  const std::string uncle(Text("uncle/aunt"_cp));
  switch (d) {
    case 1: return uncle;
    case 2: return Text("great "_cp) + uncle;
    case 3: return Text("great great "_cp) + uncle;
    case 4: return Text("third great "_cp) + uncle;
    case 5: return Text("fourth great "_cp) + uncle;
    default: return Figure(d - 1) + Text("th great "_cp) + uncle;
  }
}

// Different lines, the nearer person in generation m (2 to 9), the other d
// generations further down (1 to 8).
std::string CousinRemovedPhrase(int m, int d) {
  std::string cousin;
  switch (m) {
    case 2: cousin = Text("first cousin, "_cp); break;
    case 3: cousin = Text("second cousin, "_cp); break;
    case 4: cousin = Text("third cousin, "_cp); break;
    default: cousin = " " + Figure(m - 1) + Text("th cousin, "_cp); break;
  }
  switch (d) {
    case 1: return cousin + Text("once removed"_cp);
    case 2: return cousin + Text("twice removed"_cp);
    default: return cousin + Figure(d) + Text(" times removed"_cp);
  }
}

bool OfOneGeneration(const Kinship& kin) {
  return kin.kind == KinKind::Sibling || (kin.kind == KinKind::Cousin && kin.removed == 0);
}

}  // namespace

std::string CommonAncestorKinName(const Kinship& kin) {
  switch (kin.kind) {
    case KinKind::Ancestor: return DirectLinePhrase("parent"_cp, kin.generations);
    case KinKind::Descendant: return DirectLinePhrase("child"_cp, kin.generations);
    case KinKind::NephewNiece: return DirectLinePhrase("nephew/niece"_cp, kin.generations);
    case KinKind::UncleAunt: return UncleAuntPhrase(kin.generations);
    case KinKind::Sibling: return SameGenerationPhrase(1);
    case KinKind::Cousin:
      // The box counts generations below the ancestor, one more than the degree.
      return kin.removed == 0 ? SameGenerationPhrase(kin.degree + 1) : CousinRemovedPhrase(kin.degree + 1, kin.removed);
  }
  return {};
}

CommonAncestorWording PhraseCommonAncestor(const CommonAncestorAnswer& answer) {
  const std::string no = Text("No. "_cp);
  const std::string subject = OfOneGeneration(answer.kinship)
                                  ? no + answer.first + Text(" and No. "_cp) + answer.second + Text(" are"_cp)
                                  : no + answer.first + Text(" is No. "_cp) + answer.second + Text("'s"_cp);
  return {subject, CommonAncestorKinName(answer.kinship)};
}

}  // namespace stirps
