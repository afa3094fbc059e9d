// Reference pages: fixed rows in a yellow-on-black window with a single
// frame that grows open, a title on the top frame and a footer that waits
// for any key before the window closes again.
#pragma once

#include <span>
#include <string_view>

#include "text/page_line.h"
#include "ui/window_stack.h"

namespace stirps {

struct Toolkit;

struct PageWindow {
  int row, col, height, width;  // screen position and size, frame included
  Shadow shadow = Shadow::Right;  // unless the page says otherwise
};

// A page given whole as data: its window, title, lines and footer.
struct ReferencePage {
  PageWindow window;
  std::string_view title;
  std::span<const PageLine> lines;
  std::string_view footer;
};

// Writes each line in the top window at its row and column.
void PrintPageLines(Toolkit& p, std::span<const PageLine> lines);

// Opens the page's window and writes its title.
void OpenReferencePage(Toolkit& p, const PageWindow& window, std::string_view title);
// Waits for one key under the footer, then closes the page.
void CloseReferencePage(Toolkit& p, std::string_view footer);

// Opens the page's window with its title and lines.
void DrawReferencePage(Toolkit& p, const ReferencePage& page);
// Draws the page, waits for one key under its footer and closes it.
void ShowReferencePage(Toolkit& p, const ReferencePage& page);

// A whole page of consecutive rows from window row 1.
void ShowReferencePage(Toolkit& p, const PageWindow& window, std::string_view title,
                       std::span<const std::string_view> rows, int col, std::string_view footer);

}  // namespace stirps
