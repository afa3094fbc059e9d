// The cell screen with its text cursor and current colours, and the line
// output that prompts, the input panel and typed entries use.
#pragma once

#include <string_view>

#include "platform/screen_image.h"

namespace stirps {

class Screen {
 public:
  ScreenImage image;
  int currentAttr = 0x07;  // the current colours of line output

  void SetColours(int fg, int bg);
  // Places the text cursor (1-based row and column).
  void Locate(int row, int col);
  // Writes at the cursor in the current colours and moves it on; past
  // column 80 it goes on at column 1 of the next row. It never scrolls:
  // nothing is written below row 25.
  void Print(std::string_view text);
  // Moves the cursor to column 1 of the next row.
  void NewLine();
  // Clears every cell to blanks in the current colours; cursor to 1, 1.
  void Clear();
  // Where the user's attention is while no entry is being typed (see
  // ScreenImage); row 0: nowhere in particular.
  void PlaceAttention(int row, int col);
  void ClearAttention() { PlaceAttention(0, 0); }

  int cursorRow() const { return image.cursorRow; }
  int cursorCol() const { return image.cursorCol; }
};

}  // namespace stirps
