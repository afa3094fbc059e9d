#include "relationship/common_ancestor_text.h"

#include <string_view>

#include "text/cp437.h"

namespace stirps {

namespace {

// The numbers these tables count with are single digits wherever they are
// spelt as figures.
std::string Figure(int n) { return std::to_string(n); }

// word "parent", "child" or "nephew/niece"; d, the generations between
// them, 1 to 10.
std::string DirectLinePhrase(std::string_view word, int d) {
  switch (d) {
    case 1: return std::string(word);
    case 2: return "grand" + std::string(word);
    case 3: return "great grand" + std::string(word);
    case 4: return "second great grand" + std::string(word);
    case 5: return "third great grand" + std::string(word);
    default: return Figure(d - 2) + "th great grand" + std::string(word);
  }
}

// Two persons of generation g (1 to 10) on different lines.
std::string SameGenerationPhrase(int g) {
  switch (g) {
    case 1: return "siblings";
    case 2: return "first cousins";
    case 3: return "second cousins";
    case 4: return "third cousins";
    default: return " " + Figure(g - 1) + "th cousins";
  }
}

// A child of the ancestor and a descendant d generations further down the
// other line (d 1 to 9), seen from the child.
std::string UncleAuntPhrase(int d) {
  const std::string uncle("uncle/aunt");
  switch (d) {
    case 1: return uncle;
    case 2: return "great " + uncle;
    case 3: return "great great " + uncle;
    case 4: return "third great " + uncle;
    case 5: return "fourth great " + uncle;
    default: return Figure(d - 1) + "th great " + uncle;
  }
}

// Different lines, the nearer person in generation m (2 to 9), the other d
// generations further down (1 to 8).
std::string CousinRemovedPhrase(int m, int d) {
  std::string cousin;
  switch (m) {
    case 2: cousin = "first cousin, "; break;
    case 3: cousin = "second cousin, "; break;
    case 4: cousin = "third cousin, "; break;
    default: cousin = " " + Figure(m - 1) + "th cousin, "; break;
  }
  switch (d) {
    case 1: return cousin + "once removed";
    case 2: return cousin + "twice removed";
    default: return cousin + Figure(d) + " times removed";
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
  const std::string no = "No. ";
  const std::string subject = OfOneGeneration(answer.kinship) ? no + answer.first + " and No. " + answer.second + " are"
                                                              : no + answer.first + " is No. " + answer.second + "'s";
  return {subject, CommonAncestorKinName(answer.kinship)};
}

}  // namespace stirps
