// The sentence the result window shows.
#pragma once

#include <string>

#include "soundex/soundex_code.h"

namespace stirps {

// The result window's inside is 43 cells wide and already reaches the right
// edge of the screen (with its shadow), so it cannot grow; a name too long
// for it is cut and ends in "..." instead, and the sentence always fits.
inline constexpr int kResultTextWidth = 43;

// "Soundex code for " + shown name + " is " + code, at most
// kResultTextWidth characters.
std::string SoundexResultText(const SoundexResult& result);

}  // namespace stirps
