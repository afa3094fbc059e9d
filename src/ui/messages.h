// The timed message boxes that report bad input, and the general timed box
// they are made of.
#pragma once

#include <string_view>

namespace stirps {

struct Toolkit;

// Beeps, grows a double-framed box with right shadow, centres the text on
// its middle row, waits, closes it: the screen is as before.
void ShowTimedBox(Toolkit& p, int row, int col, int width, int attr, std::string_view text, double seconds);

void ShowInvalidDate(Toolkit& p);
void ShowInvalidNumber(Toolkit& p);
void ShowAncestorMustBeLarger(Toolkit& p);
// "No." + descendantText + " is not descended from" + ancestorText + "."
void ShowNotDescended(Toolkit& p);
void ShowInvalidName(Toolkit& p);

}  // namespace stirps
