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

SoundexKey SoundexKeyOf(std::string_view enteredName, char& previousDigit) {
  SoundexKey key;
  std::size_t start = 0;
  while (start < enteredName.size() && !IsSoundexLetter(enteredName[start])) ++start;
  key.nameStart = start;
  if (start == enteredName.size()) return key;  // nothing to code; callers refuse such names first
  const std::string_view name = enteredName.substr(start);

  key.code = {UpperCase(name.front()), '0', '0', '0'};  // padded with zeros when the digits run out
  int digitCount = 1;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Anything but a letter is passed over and does not separate letters.
    if (!IsSoundexLetter(name[i])) continue;
    const char digit = soundexDigitTable[static_cast<std::size_t>(UpperCase(name[i]) - 'A')];
    // Equal digits side by side are coded once; a blank entry in between
    // (a vowel, H, W or Y) has replaced previousDigit and so separates them.
    if (digit == previousDigit) continue;
    previousDigit = digit;
    if (i == 0) continue;  // the first letter stands as itself
    if (digit == ' ') continue;
    if (digitCount == 4) break;  // a fourth digit ends the coding
    key.code[static_cast<std::size_t>(digitCount++)] = digit;
  }
  return key;
}

SoundexResult ComputeSoundex(std::string_view enteredName, std::string& previousDigit) {
  char previous = previousDigit.empty() ? '\0' : previousDigit.front();
  const SoundexKey key = SoundexKeyOf(enteredName, previous);
  if (previous != '\0') previousDigit.assign(1, previous);
  if (key.nameStart == enteredName.size()) return {};

  std::string shownName(enteredName.substr(key.nameStart));
  shownName.front() = UpperCase(shownName.front());
  return {shownName, std::string(key.code.data(), key.code.size())};
}

SoundexResult ComputeSoundex(std::string_view enteredName) {
  std::string previousDigit;
  return ComputeSoundex(enteredName, previousDigit);
}

}  // namespace stirps
