// The ahnentafel menu's reference pages as data: each line with its own
// window row and column, shown as the toolkit shows every reference page.
#pragma once

#include <span>
#include <string_view>

namespace stirps {

struct Toolkit;

struct PageLine {
  int row;  // window row
  int col;  // window column
  std::string_view text;
};

struct ReferencePage {
  int row, col, height, width;  // the window
  std::string_view title;
  std::span<const PageLine> lines;
  std::string_view footer;
};

// Opens the page's window with its title and lines.
void DrawReferencePage(Toolkit& p, const ReferencePage& page);

// Draws the page, waits for one key under its footer and closes it.
void ShowReferencePage(Toolkit& p, const ReferencePage& page);

}  // namespace stirps
