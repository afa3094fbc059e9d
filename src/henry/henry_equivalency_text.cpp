#include "henry/henry_equivalency_text.h"

#include "henry/henry_equivalency_page.h"
#include "henry/henry_number.h"

namespace stirps {

HenryEquivalencyWording PhraseHenryEquivalency(char letter) {
  namespace page = henry_equivalency_page;
  // Every letter is worth 10 to 35, so plain decimal is already two digits.
  return {std::string(page::kAnswerLetter) + letter,
          std::string(page::kAnswerValue) + std::to_string(HenryLetterValue(letter))};
}

}  // namespace stirps
