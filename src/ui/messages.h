// The timed message boxes that report bad input, and the general timed box
// they are made of.
#pragma once

#include <string_view>

namespace stirps {

struct Program;

// Beeps, grows a double-framed box with right shadow, centres the text on
// its middle row, waits, closes it: the screen is as before.
void ShowTimedBox(Program& p, int row, int col, int width, int attr, std::string_view text, double seconds);

void ShowInvalidDate(Program& p);
void ShowInvalidNumber(Program& p);
void ShowAncestorMustBeLarger(Program& p);
// "No." + descendantText + " is not descended from" + ancestorText + "."
void ShowNotDescended(Program& p);
void ShowInvalidName(Program& p);

}  // namespace stirps
