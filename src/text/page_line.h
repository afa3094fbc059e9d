// One line of a window's fixed text, where it stands in the window. Page
// texts are data, read by the screens and, for some, by the cores and the
// command line, so the shape lives below the toolkit.
#pragma once

#include <string_view>

namespace stirps {

// A column of kCentredInWindow centres the text on its row, as
// CentreInWindow does.
inline constexpr int kCentredInWindow = 0;

struct PageLine {
  int row;  // window row, from the top-left frame corner
  int col;  // window column, or kCentredInWindow
  std::string_view text;
};

}  // namespace stirps
