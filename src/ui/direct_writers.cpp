#include "ui/direct_writers.h"

#include "ui/screen.h"

namespace stirps {

namespace {

Cell* CellAt(Screen& screen, int row, int col) {
  return ScreenImage::OnScreen(row, col) ? &screen.image.At(row, col) : nullptr;
}

// Visits every cell of the rectangle in row order with its running index.
template <typename F>
void ForEachCell(int row, int col, int rows, int cols, F&& f) {
  int index = 0;
  for (int r = row; r < row + rows; ++r) {
    for (int c = col; c < col + cols; ++c) f(r, c, index++);
  }
}

}  // namespace

void QPRINT(Screen& screen, int row, int col, std::string_view text, int attr) {
  // Columns past 80 carry on in the next row, as the screen's cell memory does.
  int linear = (row - 1) * kScreenCols + (col - 1);
  const bool startOnScreen = col >= 1 && col <= kScreenCols;
  for (char ch : text) {
    if (startOnScreen && linear >= 0 && linear < kScreenCells) {
      screen.image.cells[static_cast<std::size_t>(linear)] = {static_cast<std::uint8_t>(ch),
                                                              static_cast<std::uint8_t>(attr)};
    }
    ++linear;
  }
}

void QPRINTC(Screen& screen, int row, int left, int right, std::string_view text, int attr) {
  QPRINT(screen, row, (left + right) / 2 - static_cast<int>(text.size()) / 2, text, attr);
}

void QFILL(Screen& screen, int row, int col, int rows, int cols, int code, int attr) {
  ForEachCell(row, col, rows, cols, [&](int r, int c, int) {
    if (Cell* cell = CellAt(screen, r, c)) *cell = {static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(attr)};
  });
}

void QATTR(Screen& screen, int row, int col, int rows, int cols, int attr) {
  ForEachCell(row, col, rows, cols, [&](int r, int c, int) {
    if (Cell* cell = CellAt(screen, r, c)) cell->attr = static_cast<std::uint8_t>(attr);
  });
}

void QSAVE(const Screen& screen, int row, int col, int rows, int cols, std::span<Cell> buffer, int position) {
  ForEachCell(row, col, rows, cols, [&](int r, int c, int index) {
    const long at = static_cast<long>(position) + index;
    if (at < 0 || at >= static_cast<long>(buffer.size())) return;
    buffer[static_cast<std::size_t>(at)] = ScreenImage::OnScreen(r, c) ? screen.image.At(r, c) : Cell{};
  });
}

void QREST(Screen& screen, int row, int col, int rows, int cols, std::span<const Cell> buffer, int position) {
  ForEachCell(row, col, rows, cols, [&](int r, int c, int index) {
    const long at = static_cast<long>(position) + index;
    if (at < 0 || at >= static_cast<long>(buffer.size())) return;
    if (Cell* cell = CellAt(screen, r, c)) *cell = buffer[static_cast<std::size_t>(at)];
  });
}

}  // namespace stirps
