// The screen as text, in the replay tool's form: 25 lines of 80 characters
// in UTF-8, and on request 25 lines of attribute bytes in hex. The golden
// screens under tests/screens are files of this form.
#pragma once

#include <string>

#include "platform/screen_image.h"

namespace stirps {

// One row of 80 cells as UTF-8, without a line break.
std::string ScreenRowText(const ScreenImage& image, int row);
// One row's 80 attribute bytes as 160 hex digits, without a line break.
std::string ScreenRowAttrs(const ScreenImage& image, int row);
// The 25 rows of text, each ending in a line break; with `attrs`, followed
// by the 25 rows of attributes.
std::string ScreenText(const ScreenImage& image, bool attrs);

}  // namespace stirps
