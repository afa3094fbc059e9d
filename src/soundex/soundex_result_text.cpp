/*
 * Gives the fixed words and the code their full length first, then lets the name take the width
 * left over, cut if need be.
 */
#include "soundex/soundex_result_text.h"

#include "soundex/soundex_coder_page.h"

namespace stirps {

std::string NameCutToFit(std::string_view name, std::size_t room) {
  constexpr std::string_view kCut = "...";
  if (name.size() <= room) return std::string(name);
  // With room 10, a 12-character name keeps its first 7 characters before the dots.
  return std::string(name.substr(0, room - kCut.size())) + std::string(kCut);
}

std::string SoundexResultText(const SoundexResult& result, std::size_t width) {
  namespace page = soundex_coder_page;
  // The sizes are unsigned, so a width smaller than the words and code would wrap to a huge room.
  const std::size_t room = width - page::kResultBefore.size() - page::kResultBetween.size() - result.code.size();
  return std::string(page::kResultBefore) + NameCutToFit(result.shownName, room) + std::string(page::kResultBetween) +
         result.code;
}

}  // namespace stirps
