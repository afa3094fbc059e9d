// Characters a user may type that code page 437 lacks, and what each is
// stored as: the same on the screen, typed or pasted, and on the command
// line. Both sides in UTF-8; the stored side is read as the glyphs shown.
#pragma once

#include <array>
#include <string_view>

namespace stirps::testing {

struct MarkedLetterCase {
  std::string_view typed;
  std::string_view stored;
};

// clang-format off
inline constexpr std::array<MarkedLetterCase, 30> kMarkedLetterCases = {{
    // Letters with marks: their base letters, in their case.
    {"Ł", "L"}, {"ł", "l"}, {"Š", "S"}, {"ž", "z"}, {"Ř", "R"}, {"ő", "o"},
    {"Ą", "A"}, {"ę", "e"}, {"Ţ", "T"}, {"ț", "t"}, {"Ø", "O"}, {"ø", "o"},
    {"Č", "C"}, {"ğ", "g"}, {"ı", "i"}, {"Đ", "D"}, {"ð", "d"}, {"ễ", "e"},
    // Ligatures: both letters; a mark on Æ keeps the page's Æ.
    {"Œ", "OE"}, {"ĳ", "ij"}, {"Ǣ", "Æ"},
    // The page's own letters stay as they are.
    {"ä", "ä"}, {"É", "É"}, {"ñ", "ñ"}, {"ß", "ß"},
    // No Latin base letter: the stand-in.
    {"Þ", "■"}, {"ж", "■"}, {"€", "■"}, {"\xCC\x81", "■"},  // a combining acute on its own
    {"\xC5", "■"},  // ill-formed UTF-8
}};
// clang-format on

}  // namespace stirps::testing
