#include "soundex/soundex_code.h"

namespace stirps {

namespace {

char UpperCase(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

}  // namespace

bool IsSoundexLetter(char ch) {
  const auto code = static_cast<unsigned char>(ch);
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

bool HasLetter(std::string_view name) {
  for (char ch : name) {
    if (IsSoundexLetter(ch)) return true;
  }
  return false;
}

SoundexResult ComputeSoundex(std::string_view enteredName, std::string& previousDigit) {
  std::string_view name = enteredName;
  while (!name.empty() && !IsSoundexLetter(name.front())) name.remove_prefix(1);
  if (name.empty()) return {};  // nothing to code; callers refuse such names first

  std::string code(1, UpperCase(name.front()));
  int digitCount = 1;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Anything but a letter is passed over and does not separate letters.
    if (!IsSoundexLetter(name[i])) continue;
    const std::string digit(1, soundexDigitTable[static_cast<std::size_t>(UpperCase(name[i]) - 'A')]);
    // Equal digits side by side are coded once; a blank entry in between
    // (a vowel, H, W or Y) has replaced previousDigit and so separates them.
    if (digit == previousDigit) continue;
    previousDigit = digit;
    if (i == 0) continue;  // the first letter stands as itself
    if (digit == " ") continue;
    if (++digitCount > 4) break;
    code += digit;
  }
  if (code.size() < 4) code += "000";
  code.resize(4);

  std::string shownName(name);
  shownName.front() = UpperCase(shownName.front());
  return {shownName, code};
}

SoundexResult ComputeSoundex(std::string_view enteredName) {
  std::string previousDigit;
  return ComputeSoundex(enteredName, previousDigit);
}

}  // namespace stirps
