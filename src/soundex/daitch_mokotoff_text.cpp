/*
 * Turns a coder result into strings ready to be placed in a window, with the title chosen by the
 * number of codes.
 */
#include "soundex/daitch_mokotoff_text.h"

#include "soundex/daitch_mokotoff_page.h"
#include "soundex/soundex_result_text.h"
#include "text/number_text.h"

namespace stirps {

namespace page = daitch_mokotoff_page;

DmAnswerText DmAnswer(std::string_view shownName, const DaitchMokotoffResult& result, std::size_t width) {
  DmAnswerText answer;
  answer.title = result.codes.size() == 1 ? page::kTitleOneCode : page::kTitleCodes;
  answer.name = NameCutToFit(shownName, width);
  answer.codes.reserve(result.codes.size());
  // A DmCode has no terminating null, so each string is built from the array's bounds.
  for (const DmCode& code : result.codes) answer.codes.emplace_back(code.begin(), code.end());
  return answer;
}

std::string DmMoreCodesText(std::size_t leftOut) {
  // kMoreBefore has no trailing blank; the gap before the number is left to NumberText.
  return std::string(page::kMoreBefore) + NumberText(static_cast<double>(leftOut)) + std::string(page::kMoreAfter);
}

}  // namespace stirps
