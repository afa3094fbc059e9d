// Reading a Modified Henry number and describing the line of descent it
// encodes. Plain text in, plain text out: no screen here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stirps {

// A number names the progenitor and then one generation per character.
inline constexpr int kHenryMinLength = 2;
inline constexpr int kHenryMaxLength = 12;

struct HenryParse {
  bool valid = false;
  std::string number;  // the text with a to z turned into A to Z
};

// Valid when the text has 2 to 12 characters, each a digit 1 to 9 or a
// letter. Anything else (0, a blank, "-", ".") makes it invalid.
HenryParse ParseHenryNumber(std::string_view text);

// A to Z stand for the child numbers 10 to 35.
int HenryLetterValue(char letter);

// The child number of one character of a parsed number: 1 to 35.
int HenryChildNumber(char character);

// " 1st", " 11th", " 22nd", " 35th": the blank parts it from the "'s".
std::string HenryOrdinalText(int childNumber);

// How the person at position 3 or later relates to the progenitor:
// " grandchild", " great grandchild", " 2nd great grandchild", ...
std::string HenryGenerationPhrase(int position);

// One answer row per position: the line, and for the grandchildren on the
// "and ..." text that goes one blank after it.
struct HenryAnswerRow {
  std::string line;
  std::string andText;  // empty on the first two rows
};

// The rows for a number that ParseHenryNumber accepted.
std::vector<HenryAnswerRow> HenryAnswerRows(std::string_view number);

}  // namespace stirps
