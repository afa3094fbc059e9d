// The direct cell writers: they put cells straight on the screen, neither
// using nor moving the text cursor, each call with its own attribute.
// Cells that would fall off the screen are skipped, never written.
#pragma once

#include <span>
#include <string_view>

#include "platform/screen_image.h"

namespace stirps {

class Screen;

// Writes text from (row, col) rightwards; cells run on past column 80 into
// the next row.
void QPRINT(Screen& screen, int row, int col, std::string_view text, int attr);
// As QPRINT, starting at column CentredColumn(left, right, text).
void QPRINTC(Screen& screen, int row, int left, int right, std::string_view text, int attr);
// (left + right) div 2 - LEN(text) div 2: where QPRINTC starts text.
int CentredColumn(int left, int right, std::string_view text);
void QFILL(Screen& screen, int row, int col, int rows, int cols, int code, int attr);
void QATTR(Screen& screen, int row, int col, int rows, int cols, int attr);
// Copy a rectangle, row by row, to and from consecutive buffer cells
// starting at position. Nothing outside the buffer is touched.
void QSAVE(const Screen& screen, int row, int col, int rows, int cols, std::span<Cell> buffer, int position);
void QREST(Screen& screen, int row, int col, int rows, int cols, std::span<const Cell> buffer, int position);

}  // namespace stirps
