// The 80 x 25 cell screen as the console shows it.
#pragma once

#include <array>
#include <cstdint>

namespace stirps {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;
inline constexpr int kScreenCells = kScreenRows * kScreenCols;

// One character cell: a code page 437 code and an attribute byte
// (bits 0-3 foreground, 4-6 background, 7 blink).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The parts of an attribute byte.
inline constexpr int kBlinkBit = 0x80;
constexpr int ForegroundOf(int attr) { return attr & 0x0F; }
constexpr int BackgroundOf(int attr) { return (attr >> 4) & 7; }
constexpr bool Blinks(int attr) { return (attr & kBlinkBit) != 0; }

struct ScreenImage {
  std::array<Cell, kScreenCells> cells{};
  int cursorRow = 1;  // 1-based; may stand one row below the screen after a line ends on row 25
  int cursorCol = 1;
  bool cursorVisible = false;
  // While no entry is being typed (the text cursor hidden): the cell where
  // the user's attention is, for screen readers and braille displays that
  // follow the terminal's cursor, which is placed there hidden (or shown,
  // with --cursor). 0, 0: nowhere in particular.
  int attentionRow = 0, attentionCol = 0;

  // Rows and columns are 1-based and must lie on the screen.
  Cell& At(int row, int col) { return cells[static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1))]; }
  const Cell& At(int row, int col) const {
    return cells[static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1))];
  }
  static bool OnScreen(int row, int col) { return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols; }
};

}  // namespace stirps
