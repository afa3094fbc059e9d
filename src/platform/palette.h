// The sixteen text colours: their names in the classic order, in which 8 to
// 15 are the bright forms of 0 to 7, and their classic look as 24-bit RGB.
// Colour 6 is brown (#AA5500), not dark yellow.
#pragma once

#include <array>

namespace stirps {

// clang-format off
enum Colour : int {
  kBlack, kBlue, kGreen, kCyan, kRed, kMagenta, kBrown, kLightGrey,
  kDarkGrey, kLightBlue, kLightGreen, kLightCyan, kLightRed, kLightMagenta, kYellow, kWhite,
};
// clang-format on

inline constexpr std::array<unsigned, 16> kClassicPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The 256-colour index nearest brown (#AF5F00), for terminals that show
// ANSI colour 3 as yellow or olive.
inline constexpr int k256ColourBrown = 130;

}  // namespace stirps
