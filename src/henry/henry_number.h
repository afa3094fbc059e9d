// Reading a Modified Henry number and the line of descent it encodes.
// Plain text in, facts out: henry_relationship_text.h phrases them.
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

// One person of the line of descent a number stands for.
struct HenryPerson {
  std::string number;   // the person's own Henry number: "112"
  int generation = 0;   // 1 for the progenitor, 2 for a child, 3 for a grandchild, ...
  int childNumber = 0;  // the last character's value: 1 to 35
};

// The line of a number that ParseHenryNumber accepted, from the progenitor
// down, one person a character.
std::vector<HenryPerson> HenryLineOfDescent(std::string_view number);

}  // namespace stirps
