// What an entry at the letter prompt asks for. Plain text in, facts out: the
// letter, whose value is HenryLetterValue's (henry_number.h).
#pragma once

#include <string_view>

namespace stirps {

enum class HenryLetterRequest { kInvalid, kTable, kLetter };

struct HenryLetterEntry {
  HenryLetterRequest request = HenryLetterRequest::kInvalid;
  char letter = 0;  // the capital, for kLetter
};

// Exactly one character: "0" for the table, or a letter a to z / A to Z.
// Checked in that order: empty, too long, "0", not a letter.
HenryLetterEntry ReadHenryLetterEntry(std::string_view text);

}  // namespace stirps
