#include "soundex/soundex_result_text.h"

#include "soundex/soundex_coder_page.h"

namespace stirps {

std::string SoundexResultText(const SoundexResult& result, std::size_t width) {
  namespace page = soundex_coder_page;
  constexpr std::string_view kCut = "...";
  const std::size_t room =
      width - page::kResultBefore.size() - page::kResultBetween.size() - result.code.size();
  std::string name = result.shownName;
  if (name.size() > room) name = name.substr(0, room - kCut.size()) + std::string(kCut);
  return std::string(page::kResultBefore) + name + std::string(page::kResultBetween) + result.code;
}

}  // namespace stirps
