// The screen as text, in the replay tool's form: 25 lines of 80 characters
// in UTF-8, on request 25 lines of attribute bytes in hex, and on request
// a line that says where the terminal's cursor stands. The golden screens
// under tests/screens are files of this form, with both.
#pragma once

#include <string>

#include "platform/screen_image.h"

namespace stirps {

// One row of 80 cells as UTF-8, without a line break.
std::string ScreenRowText(const ScreenImage& image, int row);
// One row's 80 attribute bytes as 160 hex digits, without a line break.
std::string ScreenRowAttrs(const ScreenImage& image, int row);
// Where the cursor stands, without a line break: "cursor shown at row R,
// column C" at an entry; "cursor at row R, column C", hidden there, where
// the user's attention is; "cursor nowhere" when there is no such place.
std::string ScreenCursorText(const ScreenImage& image);
// The 25 rows of text, each ending in a line break; with `attrs`, followed
// by the 25 rows of attributes; with `cursor`, then the cursor's line.
std::string ScreenText(const ScreenImage& image, bool attrs, bool cursor = false);

}  // namespace stirps
