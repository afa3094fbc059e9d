// Where the user's attention is while no entry is being typed: the
// terminal's cursor is placed there (hidden, or shown with --cursor), so
// that screen readers and braille displays that follow it read what the
// user is looking at. Each place is the first character of a text: a
// menu item's, a footer's, an answer's first line.
#pragma once

#include <string_view>

#include "ui/window_stack.h"

namespace stirps {

class Screen;

// The first character of text written from (row, col): its first cell
// that is not a blank (col itself for a text of blanks).
void AttendToText(Screen& s, int row, int col, std::string_view text);
// The first character written inside window w, row by row: its first
// line's (the first cell inside when it holds nothing).
void AttendToWindow(Screen& s, const WindowRecord& w);

}  // namespace stirps
