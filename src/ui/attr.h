// The attribute byte of a colour pair. The colours' names are the
// platform's (platform/palette.h), which draws them.
#pragma once

#include "platform/palette.h"

namespace stirps {

// fg + 16 x bg; a foreground of 16 to 31 is the blinking form of fg - 16.
constexpr int FNattr(int fg, int bg) { return fg + 16 * bg + (fg > 15 ? 112 : 0); }

}  // namespace stirps
