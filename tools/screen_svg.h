// The screen as an SVG picture: the 80 x 25 cell grid in a monospace font
// and the classic sixteen text colours, for documentation.
#pragma once

#include <string>

#include "platform/screen_image.h"

namespace stirps {

// Size of one cell in the picture, in SVG user units (pixels).
inline constexpr int kSvgCellWidth = 10;
inline constexpr int kSvgCellHeight = 19;

// A complete SVG document (UTF-8). Backgrounds are rectangles, characters
// are text runs placed on the grid; blinking cells are drawn steady, and a
// visible text cursor is drawn as an underline.
std::string ScreenSvg(const ScreenImage& image);

}  // namespace stirps
