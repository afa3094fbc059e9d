// A window's fixed text as data: its lines, each where it stands in the
// window, and a whole page (window, title, lines, footer). Page texts are
// read by the screens and, for some, by the cores and the command line, so
// the shapes live below the toolkit.
#pragma once

#include <span>
#include <string_view>

#include "text/window_place.h"

namespace stirps {

// A column of kCentredInWindow centres the text on its row, as
// CentreInWindow does.
inline constexpr int kCentredInWindow = 0;

struct PageLine {
  int row;  // window row, from the top-left frame corner
  int col;  // window column, or kCentredInWindow
  std::string_view text;
};

// How a page goes once its key has been read.
enum class PageEnd {
  Close,           // its window closes
  AsResultWindow,  // PrepareWorkArea closes it, clearing the panel's rows too
};

// A page that waits for one key under its footer: its window, its title on
// the top frame and its lines. A routine of several pages shows them in
// turn, each closed before the next opens.
struct Page {
  WindowPlace place;
  Shadow shadow = Shadow::Right;  // unless the page says otherwise
  std::string_view title;
  std::span<const PageLine> lines;
  std::string_view footer;
  PageEnd end = PageEnd::Close;
};

}  // namespace stirps
