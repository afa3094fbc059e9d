#include "ui/direct_writers.h"

#include <algorithm>
#include <utility>

#include "ui/screen.h"

namespace stirps {

namespace {

// Where one row of a rectangle meets the screen: the offsets into the row,
// from first up to (not including) last, of the cells that lie on it.
struct RowPart {
  int row;
  int first, last;
};

// Visits each row of the rectangle with the part of it on the screen (for a
// row off the screen, an empty part). Whole rows at a time, as a window's
// save and restore are most of the program's cell work.
template <typename F>
void ForEachRow(int row, int col, int rows, int cols, F&& f) {
  if (cols <= 0) return;
  const int first = std::clamp(1 - col, 0, cols);
  const int last = std::clamp(kScreenCols + 1 - col, first, cols);
  for (int i = 0; i < rows; ++i) {
    const int r = row + i;
    const bool onScreen = r >= 1 && r <= kScreenRows;
    f(i, RowPart{r, onScreen ? first : 0, onScreen ? last : 0});
  }
}

// The offsets of a row's cells that have a place in the buffer, whose
// position the row's first cell takes.
std::pair<long, long> InBuffer(long position, int cols, std::size_t size) {
  const long lo = std::max(0L, -position);
  const long hi = std::min(static_cast<long>(cols), static_cast<long>(size) - position);
  return {lo, std::max(lo, hi)};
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

int CentredColumn(int left, int right, std::string_view text) {
  return (left + right) / 2 - static_cast<int>(text.size()) / 2;
}

void QPRINTC(Screen& screen, int row, int left, int right, std::string_view text, int attr) {
  QPRINT(screen, row, CentredColumn(left, right, text), text, attr);
}

void QFILL(Screen& screen, int row, int col, int rows, int cols, int code, int attr) {
  const Cell fill{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(attr)};
  ForEachRow(row, col, rows, cols, [&](int, RowPart part) {
    if (part.first == part.last) return;
    Cell* start = &screen.image.At(part.row, col + part.first);
    std::fill(start, start + (part.last - part.first), fill);
  });
}

void QATTR(Screen& screen, int row, int col, int rows, int cols, int attr) {
  ForEachRow(row, col, rows, cols, [&](int, RowPart part) {
    for (int k = part.first; k < part.last; ++k)
      screen.image.At(part.row, col + k).attr = static_cast<std::uint8_t>(attr);
  });
}

void QSAVE(const Screen& screen, int row, int col, int rows, int cols, std::span<Cell> buffer, int position) {
  ForEachRow(row, col, rows, cols, [&](int i, RowPart part) {
    const long base = static_cast<long>(position) + static_cast<long>(i) * cols;
    const auto [lo, hi] = InBuffer(base, cols, buffer.size());
    if (lo == hi) return;
    Cell* out = &buffer[static_cast<std::size_t>(base + lo)];
    // What lies off the screen is saved as a blank cell.
    std::fill(out, out + (hi - lo), Cell{});
    const long from = std::max<long>(lo, part.first), to = std::min<long>(hi, part.last);
    if (from < to) {
      const Cell* in = &screen.image.At(part.row, col + static_cast<int>(from));
      std::copy(in, in + (to - from), out + (from - lo));
    }
  });
}

void QREST(Screen& screen, int row, int col, int rows, int cols, std::span<const Cell> buffer, int position) {
  ForEachRow(row, col, rows, cols, [&](int i, RowPart part) {
    const long base = static_cast<long>(position) + static_cast<long>(i) * cols;
    const auto [lo, hi] = InBuffer(base, cols, buffer.size());
    const long from = std::max<long>(lo, part.first), to = std::min<long>(hi, part.last);
    if (from < to) {
      const Cell* in = &buffer[static_cast<std::size_t>(base + from)];
      std::copy(in, in + (to - from), &screen.image.At(part.row, col + static_cast<int>(from)));
    }
  });
}

}  // namespace stirps
