/*
 * Tries a name against both prefix lists; the first match settles it, and an empty or shorter name
 * matches none.
 */
#include "soundex/surname_prefix.h"

namespace stirps {

bool HasSurnamePrefix(std::string_view shownName) {
  for (std::string_view prefix : kTwoLetterPrefixes) {
    if (shownName.starts_with(prefix)) return true;
  }
  for (std::string_view prefix : kThreeLetterPrefixes) {
    if (shownName.starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace stirps
