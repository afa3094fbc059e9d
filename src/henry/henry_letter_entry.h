// What an entry at the letter prompt asks for, and the answer to it. Plain
// text in, plain text out: no screen here.
#pragma once

#include <array>
#include <string>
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

// The two centred answer lines for a capital letter, the value written
// with two digits: "... letter K" / "... system is 20".
std::array<std::string, 2> HenryEquivalencyAnswer(char letter);

}  // namespace stirps
