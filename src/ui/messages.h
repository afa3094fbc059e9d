// The timed message boxes that report bad input, and the general timed box
// they are made of.
#pragma once

#include <string_view>

namespace stirps {

struct Toolkit;

// Beeps, grows a double-framed box with right shadow, centres the text on
// its middle row, waits, closes it: the screen is as before.
void ShowTimedBox(Toolkit& ui, int row, int col, int width, int attr, std::string_view text, double seconds);

// Where the message boxes stand: three rows from kMessageBoxRow (from
// kNotDescendedRow for ShowNotDescended), from column kMessageBoxCol, one
// of two widths.
inline constexpr int kMessageBoxRow = 21;
inline constexpr int kNotDescendedRow = 19;
inline constexpr int kMessageBoxCol = 21;
inline constexpr int kMessageBoxWidth = 38;
inline constexpr int kWideMessageBoxWidth = 40;

// A timed box in the message boxes' look, white on brown for two seconds.
void ShowMessageBox(Toolkit& ui, int row, int width, std::string_view text);

void ShowInvalidDate(Toolkit& ui);
void ShowInvalidNumber(Toolkit& ui);
void ShowAncestorMustBeLarger(Toolkit& ui);
// "No." + descendantText + " is not descended from" + ancestorText + "."
void ShowNotDescended(Toolkit& ui);
void ShowInvalidName(Toolkit& ui);

}  // namespace stirps
