// The rectangle writers clip to the screen and to the buffer cell by cell,
// whatever part of a rectangle lies outside either: checked against a plain
// cell-at-a-time model on rectangles across every edge.
#include <gtest/gtest.h>

#include <vector>

#include "ui/direct_writers.h"
#include "ui/screen.h"

namespace stirps::testing {
namespace {

struct Rect {
  int row, col, rows, cols;
};

// Every edge and corner crossed, rectangles wholly off the screen, and
// empty ones.
const Rect kRects[] = {{1, 1, 25, 80}, {-2, -3, 6, 8},  {23, 77, 5, 7}, {0, 40, 3, 3}, {10, 79, 2, 5},
                       {10, -5, 2, 7}, {26, 1, 2, 80},  {5, 81, 3, 3},  {5, 5, 0, 10}, {5, 5, 10, 0},
                       {3, 2, 4, 200}, {-10, 1, 40, 1}, {24, 1, 2, 80}};

Screen Patterned() {
  Screen s;
  for (int i = 0; i < kScreenCells; ++i) {
    s.image.cells[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(33 + i % 90),
                                                  static_cast<std::uint8_t>(i % 251)};
  }
  return s;
}

bool On(int r, int c) { return ScreenImage::OnScreen(r, c); }

TEST(DirectWriters, FillAndAttrTouchOnlyTheCellsOnTheScreen) {
  for (const Rect& q : kRects) {
    SCOPED_TRACE(::testing::Message() << q.row << "," << q.col << " " << q.rows << "x" << q.cols);
    Screen filled = Patterned(), coloured = Patterned();
    Screen wantFilled = Patterned(), wantColoured = Patterned();
    QFILL(filled, q.row, q.col, q.rows, q.cols, '#', 0x4E);
    QATTR(coloured, q.row, q.col, q.rows, q.cols, 0x4E);
    for (int r = q.row; r < q.row + q.rows; ++r) {
      for (int c = q.col; c < q.col + q.cols; ++c) {
        if (!On(r, c)) continue;
        wantFilled.image.At(r, c) = {'#', 0x4E};
        wantColoured.image.At(r, c).attr = 0x4E;
      }
    }
    EXPECT_TRUE(filled.image.cells == wantFilled.image.cells);
    EXPECT_TRUE(coloured.image.cells == wantColoured.image.cells);
  }
}

TEST(DirectWriters, SaveAndRestoreKeepToTheScreenAndTheBuffer) {
  // The buffer's room and the position in it: ample, cut short at the end,
  // and starting before it.
  struct Room {
    std::size_t size;
    int position;
  } rooms[] = {{4000, 7}, {30, 5}, {50, -12}};
  for (const Rect& q : kRects) {
    for (const Room& room : rooms) {
      SCOPED_TRACE(::testing::Message() << q.row << "," << q.col << " " << q.rows << "x" << q.cols << " in "
                                        << room.size << " at " << room.position);
      const Screen source = Patterned();
      const Cell untouched{'~', 0x07};
      std::vector<Cell> saved(room.size, untouched), want(room.size, untouched);
      QSAVE(source, q.row, q.col, q.rows, q.cols, saved, room.position);

      Screen restored;
      Screen wantRestored;
      restored.image.cells.fill({'.', 0x17});
      wantRestored.image.cells.fill({'.', 0x17});
      QREST(restored, q.row, q.col, q.rows, q.cols, saved, room.position);

      long at = room.position;
      for (int r = q.row; r < q.row + q.rows; ++r) {
        for (int c = q.col; c < q.col + q.cols; ++c, ++at) {
          if (at < 0 || at >= static_cast<long>(room.size)) continue;
          const Cell cell = On(r, c) ? source.image.At(r, c) : Cell{};
          want[static_cast<std::size_t>(at)] = cell;
          if (On(r, c)) wantRestored.image.At(r, c) = cell;
        }
      }
      EXPECT_TRUE(saved == want);
      EXPECT_TRUE(restored.image.cells == wantRestored.image.cells);
    }
  }
}

}  // namespace
}  // namespace stirps::testing
