// The sentences of "Henry No. Relationships", phrased from a line of descent
// for the screen and the command line alike.
#pragma once

#include <string>
#include <vector>

#include "henry/henry_number.h"

namespace stirps {

// " 1st", " 11th", " 22nd", " 35th": the blank parts it from the "'s".
std::string HenryOrdinalText(int childNumber);

// How the person of generation 3 or later relates to the progenitor:
// " grandchild", " great grandchild", " 2nd great grandchild", ...
std::string HenryGenerationPhrase(int generation);

// A sentence for each person, from the progenitor down: "No. 1 is the
// progenitor", "No. 12 is 1's 2nd child", and from the grandchildren on
// "No. 112 is 11's 2nd child and 1's grandchild".
std::vector<std::string> HenryLineSentences(const std::vector<HenryPerson>& line);

}  // namespace stirps
