/*
 * Checks a typed Modified Henry number and splits it into the people it names. Parsing must come
 * first, because the later functions turn characters into values without checking them.
 */
#include "henry/henry_number.h"

namespace stirps {

namespace {

bool IsDigit1To9(char c) { return c >= '1' && c <= '9'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

HenryParse ParseHenryNumber(std::string_view text) {
  HenryParse result;
  result.number.assign(text);
  bool allAllowed = true;
  // Runs to the end even after a bad character, so the returned number is fully capitalised
  // whether valid or not.
  for (char& c : result.number) {
    if (IsSmall(c)) c = static_cast<char>(c - 'a' + 'A');
    if (!IsDigit1To9(c) && !IsCapital(c)) allAllowed = false;
  }
  const auto length = static_cast<int>(result.number.size());
  result.valid = allAllowed && length >= kHenryMinLength && length <= kHenryMaxLength;
  return result;
}

// Holds for capitals only: 'P' gives 10 + 15 = 25.
int HenryLetterValue(char letter) { return 10 + (letter - 'A'); }

int HenryChildNumber(char character) { return IsDigit1To9(character) ? character - '0' : HenryLetterValue(character); }

// Each prefix is one person: "112" gives "1", "11" and "112", with child numbers 1, 1 and 2. An
// empty number gives an empty line.
std::vector<HenryPerson> HenryLineOfDescent(std::string_view number) {
  std::vector<HenryPerson> line;
  for (std::size_t i = 1; i <= number.size(); ++i) {
    line.push_back({.number = std::string(number.substr(0, i)),
                    .generation = static_cast<int>(i),
                    .childNumber = HenryChildNumber(number[i - 1])});
  }
  return line;
}

}  // namespace stirps
