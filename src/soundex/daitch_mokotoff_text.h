// The Daitch-Mokotoff answer in the program's words, phrased from a name's
// codes: a title, the name as shown, then the codes, which the screen sets
// several to a row.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "soundex/daitch_mokotoff.h"

namespace stirps {

struct DmAnswerText {
  std::string_view title;          // " Daitch-Mokotoff Codes ", or "Code" for one
  std::string name;                // at most the width asked for
  std::vector<std::string> codes;  // six digits each, ascending
};

// The answer for a name that has letters. A shown name longer than `width`
// is cut and ends in "...".
DmAnswerText DmAnswer(std::string_view shownName, const DaitchMokotoffResult& result, std::size_t width);

// Stands for the codes left out where not all can be shown: "and 12 more".
std::string DmMoreCodesText(std::size_t leftOut);

}  // namespace stirps
