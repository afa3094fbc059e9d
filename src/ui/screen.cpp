/*
 * Changes the cell image in memory at a cursor that may stand below the last row; nothing here
 * scrolls or shows the image on the console.
 */
#include "ui/screen.h"

#include "ui/attr.h"

namespace stirps {

// A cell holds its attribute in one byte, so bits above the eighth are dropped.
void Screen::SetColours(int fg, int bg) { currentAttr = FNattr(fg, bg) & 0xFF; }

void Screen::Locate(int row, int col) {
  image.cursorRow = row;
  image.cursorCol = col;
}

void Screen::Print(std::string_view text) {
  for (char c : text) {
    if (ScreenImage::OnScreen(image.cursorRow, image.cursorCol)) {
      image.At(image.cursorRow, image.cursorCol) = {static_cast<std::uint8_t>(c),
                                                    static_cast<std::uint8_t>(currentAttr)};
    }
    // Below the last row the cursor stays put, however long the text: after a full row 25 it rests
    // at row 26, column 1.
    if (image.cursorRow > kScreenRows) continue;  // off the bottom: dropped
    if (++image.cursorCol > kScreenCols) {
      image.cursorCol = 1;
      ++image.cursorRow;
    }
  }
}

void Screen::NewLine() {
  image.cursorCol = 1;
  if (image.cursorRow <= kScreenRows) ++image.cursorRow;
}

void Screen::PlaceAttention(int row, int col) {
  image.attentionRow = row;
  image.attentionCol = col;
}

void Screen::Clear() {
  for (Cell& cell : image.cells) cell = {' ', static_cast<std::uint8_t>(currentAttr)};
  Locate(1, 1);
}

}  // namespace stirps
