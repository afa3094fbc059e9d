// The sentence the result window shows, phrased from a SoundexResult.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "soundex/soundex_code.h"

namespace stirps {

// "Soundex code for " + shown name + " is " + code, at most `width`
// characters: a name too long for it is cut and ends in "..." instead. The
// width leaves room for the words, the code and the "..." of a cut name.
std::string SoundexResultText(const SoundexResult& result, std::size_t width);

// The name whole when it fits in `room` characters, otherwise its start
// and "...", `room` characters in all (room is at least 3).
std::string NameCutToFit(std::string_view name, std::size_t room);

}  // namespace stirps
