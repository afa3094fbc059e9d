// The words of the cousin calculator's answer, phrased from the facts of a
// CousinReading for the screen and the command line alike.
#pragma once

#include <array>
#include <string>

#include "relationship/cousin_answer.h"

namespace stirps {

// What the cousin is to You: "second cousin, once removed",
// "grandnephew/niece", "great grandchild".
std::string CousinKinName(const Kinship& kin);

// The reading's three phrases, which read as one sentence: "Your parent's"
// "second cousin is your" "second cousin, once removed".
std::array<std::string, 3> CousinReadingPhrases(const CousinReading& reading);

}  // namespace stirps
