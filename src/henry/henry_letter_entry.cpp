#include "henry/henry_letter_entry.h"

#include "henry/henry_equivalency_page.h"
#include "henry/henry_number.h"

namespace stirps {

HenryLetterEntry ReadHenryLetterEntry(std::string_view text) {
  if (text.size() != 1) return {};
  char c = text[0];
  if (c == '0') return {HenryLetterRequest::kTable, 0};
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c < 'A' || c > 'Z') return {};
  return {HenryLetterRequest::kLetter, c};
}

std::array<std::string, 2> HenryEquivalencyAnswer(char letter) {
  namespace page = henry_equivalency_page;
  // Every letter is worth 10 to 35, so plain decimal is already two digits.
  return {std::string(page::kAnswerLetter) + letter,
          std::string(page::kAnswerValue) + std::to_string(HenryLetterValue(letter))};
}

}  // namespace stirps
