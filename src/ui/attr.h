// The attribute byte of a colour pair.
#pragma once

namespace stirps {

// The sixteen text colours in the classic order; 8 to 15 are the bright
// forms of 0 to 7.
enum Colour : int {
  kBlack, kBlue, kGreen, kCyan, kRed, kMagenta, kBrown, kLightGrey,
  kDarkGrey, kLightBlue, kLightGreen, kLightCyan, kLightRed, kLightMagenta, kYellow, kWhite,
};

// fg + 16 x bg; a foreground of 16 to 31 is the blinking form of fg - 16.
constexpr int FNattr(int fg, int bg) { return fg + 16 * bg + (fg > 15 ? 112 : 0); }

}  // namespace stirps
