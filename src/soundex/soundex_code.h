// The Soundex code of a surname: the first letter and three digits.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace stirps {

// One entry per letter A..Z: its digit, or a blank for a letter that is not
// coded (vowels, H, W, Y).
inline constexpr std::string_view soundexDigitTable = " 123 12  22455 12623 1 2 2";

struct SoundexResult {
  std::string shownName;  // leading non-letters removed, first character upper-cased
  std::string code;       // code page 437 bytes, always four: a letter and three digits
};

// Only 65..90 and 97..122 are letters; accented characters (code page 437
// codes above 127) are not.
bool IsSoundexLetter(char ch);

// True when the name holds at least one letter to code ("123", "--" and ""
// have none).
bool HasLetter(std::string_view name);

// The code of a name and where its shown part begins, built without
// allocating, for coding long lists. previousDigit is '\0' before its first
// use. For a name without a letter, nameStart is the name's size.
struct SoundexKey {
  std::array<char, 4> code{};
  std::size_t nameStart = 0;  // the first letter: what goes before it is not shown
};
SoundexKey SoundexKeyOf(std::string_view enteredName, char& previousDigit);

// Codes a name that HasLetter accepts. previousDigit is the table entry of
// the last letter examined; it is carried from one name to the next, but the
// first letter always sets it before any digit is appended, so what it held
// never changes the result.
SoundexResult ComputeSoundex(std::string_view enteredName, std::string& previousDigit);
SoundexResult ComputeSoundex(std::string_view enteredName);

}  // namespace stirps
