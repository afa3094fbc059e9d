// The line and block characters drawn by code rather than written in a
// text: each frame style's eight characters, and the full block that shows
// as shadow when drawn black.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "text/cp437.h"

namespace stirps {

// A frame's characters, as code page 437 codes.
struct FrameChars {
  std::uint8_t topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight;
};

// The frame whose eight characters are written in that order.
constexpr FrameChars FrameCharsOf(std::string_view eight) {
  auto code = [&](std::size_t i) { return static_cast<std::uint8_t>(eight[i]); };
  return {code(0), code(1), code(2), code(3), code(4), code(5), code(6), code(7)};
}

// By frame style: 1 single, 2 double, 3 double sides, 4 double top and
// bottom, 5 double with a pointer at the top-left corner; 0 has none.
inline constexpr std::array<FrameChars, 6> kFrameChars = {
    FrameChars{},
    FrameCharsOf("┌─┐││└─┘"_cp),
    FrameCharsOf("╔═╗║║╚═╝"_cp),
    FrameCharsOf("╓─╖║║╙─╜"_cp),
    FrameCharsOf("╒═╕││╘═╛"_cp),
    FrameCharsOf("◄═╗║║╚═╝"_cp),
};

// A single rule across a window, joined to the sides of each frame style:
// its left joint, line and right joint, by frame style as kFrameChars.
struct RuleChars {
  std::uint8_t left, line, right;
};
constexpr RuleChars RuleCharsOf(std::string_view three) {
  return {static_cast<std::uint8_t>(three[0]), static_cast<std::uint8_t>(three[1]),
          static_cast<std::uint8_t>(three[2])};
}
inline constexpr std::array<RuleChars, 6> kRuleChars = {
    RuleChars{' ', ' ', ' '}, RuleCharsOf("├─┤"_cp), RuleCharsOf("╟─╢"_cp),
    RuleCharsOf("╟─╢"_cp),    RuleCharsOf("├─┤"_cp), RuleCharsOf("╟─╢"_cp),
};

inline constexpr std::uint8_t kFullBlock = "█"_cp[0];

}  // namespace stirps
