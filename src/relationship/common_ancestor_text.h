// The words of the common-ancestor calculator's answer, phrased from the
// facts of a CommonAncestorAnswer for the screen and the command line alike.
#pragma once

#include <string>

#include "relationship/common_ancestor_relationship.h"

namespace stirps {

// The relationship named alone: "first cousin, once removed", "siblings",
// "great grandnephew/niece", "8th great grandchild". A cousin degree in
// figures keeps the blank in front of it: " 4th cousins".
std::string CommonAncestorKinName(const Kinship& kin);

// The answer's two phrases, which read as one sentence: "No. 21 is No.
// 32's" "first cousin, once removed", or for two of one generation "No. 21
// and No. 22 are" "first cousins".
struct CommonAncestorWording {
  std::string subject;
  std::string kin;
};
CommonAncestorWording PhraseCommonAncestor(const CommonAncestorAnswer& answer);

}  // namespace stirps
