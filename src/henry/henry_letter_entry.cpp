/*
 * Reads one typed character as a request for the table, for one letter, or as invalid.
 */
#include "henry/henry_letter_entry.h"

namespace stirps {

HenryLetterEntry ReadHenryLetterEntry(std::string_view text) {
  if (text.size() != 1) return {};
  char c = text[0];
  if (c == '0') return {HenryLetterRequest::kTable, 0};
  // Folded before the range check, so 'k' is accepted as 'K'.
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c < 'A' || c > 'Z') return {};
  return {HenryLetterRequest::kLetter, c};
}

}  // namespace stirps
