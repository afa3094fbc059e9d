/*
 * Finds the first cell that is not blank, in a text or inside a window, and places the attention
 * there.
 */
#include "ui/attention.h"

#include "ui/screen.h"

namespace stirps {

void AttendToText(Screen& s, int row, int col, std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  s.PlaceAttention(row, col + (first == std::string_view::npos ? 0 : static_cast<int>(first)));
}

void AttendToWindow(Screen& s, const WindowRecord& w) {
  // The frame is left out: height 5 at row 2 searches rows 3 to 5.
  for (int row = w.row + 1; row < w.row + w.height - 1; ++row) {
    for (int col = w.col + 1; col < w.col + w.width - 1; ++col) {
      if (ScreenImage::OnScreen(row, col) && s.image.At(row, col).ch != ' ') {
        s.PlaceAttention(row, col);
        return;
      }
    }
  }
  s.PlaceAttention(w.row + 1, w.col + 1);
}

}  // namespace stirps
