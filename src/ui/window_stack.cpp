/*
 * Keeps windows as a stack of records over one shared pool of saved cells. OpenWindow stores the
 * cells under the window and its shadow before it draws; CloseWindow puts them back and frees
 * their stretch of the pool, so windows must close in reverse order of opening. The label, rule
 * and print functions work on Top(), in that window's own attribute. While a refused open is
 * outstanding Top() is null, so writing meant for the refused window is dropped instead of landing
 * on the one below.
 */
#include "ui/window_stack.h"

#include <algorithm>

#include "text/box_chars.h"
#include "text/cp437.h"
#include "ui/attr.h"
#include "ui/direct_writers.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

// Shadows are blanks in solid black.
constexpr int kShadowAttr = FNattr(kBlack, kBlack);

// The rectangle a window saves: itself, widened by its shadow.
struct SavedRect {
  int row, col, rows, cols;
};

// OpenWindow and CloseWindow both call this with the same values, so the cells put back are the
// ones saved. A change here must still cover the shadow cells OpenWindow fills. A left shadow
// moves the start column as well; a right one just adds width.
SavedRect SavedRectOf(int row, int col, int height, int width, Shadow shadow) {
  if (shadow == Shadow::Left) return {row, col - kShadowColumns, height + kShadowRows, width + kShadowColumns};
  if (shadow == Shadow::Right) return {row, col, height + kShadowRows, width + kShadowColumns};
  return {row, col, height, width};
}

// Grows the box from its centre until all four edges arrive; bottom and right are one past the
// last cell. Each turn moves top and bottom one row and the sides `step` columns, more for a wide
// box. With height 10 and width 40 the step is min(40 / 10 + 1, 4) = 4, so the 5 rows and the 20
// columns on each side both take five turns.
void Animate(Toolkit& ui, int row, int col, int height, int width, int attr, Frame frame) {
  int top = row + height / 2;
  int bottom = row + height - height / 2;
  int left = col + width / 2;
  int right = col + width - width / 2;
  const int step = std::min(width / std::max(height, 1) + 1, 4);
  const bool everyStep = ui.console.ShowsAnimation();
  bool finished = false;
  do {
    if (top > row) --top;
    if (bottom < row + height) ++bottom;
    // Clamped to the target edge, since the loop ends on exact equality and an overshoot would
    // never meet it.
    if (left > col) left = std::max(left - step, col);
    if (right < col + width) right = std::min(right + step, col + width);
    finished = top == row && bottom == row + height && left == col && right == col + width;
    // Without animation the turns still run, but just the full-size box is drawn and shown.
    if (everyStep || finished) {
      DrawBox(ui.screen, top, left, bottom - top, right - left, attr, frame);
      ui.console.Show(ui.screen.image, FrameKind::Animation);
    }
  } while (!finished);
}

}  // namespace

void DrawBox(Screen& s, int row, int col, int height, int width, int attr, Frame frame) {
  // A box this small has no cell inside its frame, so nothing is drawn; the first turns of Animate
  // can end here.
  if (height <= 2 || width <= 2) return;
  const int style = static_cast<int>(frame);
  if (frame >= Frame::Single && frame <= Frame::Arrow) {
    const FrameChars& f = kFrameChars[static_cast<std::size_t>(style)];
    QFILL(s, row, col, 1, 1, f.topLeft, attr);
    QFILL(s, row, col + 1, 1, width - 2, f.top, attr);
    QFILL(s, row, col + width - 1, 1, 1, f.topRight, attr);
    QFILL(s, row + 1, col, height - 2, 1, f.left, attr);
    QFILL(s, row + 1, col + width - 1, height - 2, 1, f.right, attr);
    QFILL(s, row + height - 1, col, 1, 1, f.bottomLeft, attr);
    QFILL(s, row + height - 1, col + 1, 1, width - 2, f.bottom, attr);
    QFILL(s, row + height - 1, col + width - 1, 1, 1, f.bottomRight, attr);
    QFILL(s, row + 1, col + 1, height - 2, width - 2, ' ', attr);
  } else {
    QFILL(s, row, col, height, width, ' ', attr);
  }
}

bool OpenWindow(Toolkit& ui, const WindowPlace& place, const WindowLook& look) {
  const auto [row, col, height, width] = place;
  const auto [attr, frame, shadow, opening] = look;
  WindowStack& w = ui.windows;
  const SavedRect rect = SavedRectOf(row, col, height, width, shadow);
  const long cells = static_cast<long>(std::max(rect.rows, 0)) * std::max(rect.cols, 0);
  // Once one open is refused, later ones are refused too, even with room: CloseWindow takes back
  // refusals first, so a real window opened above a refused one would still stand after its own
  // close. The pool may be filled exactly: four 25 by 80 windows without shadow take 4 * 2000 =
  // 8000 cells.
  if (w.refusedCount > 0 || w.windowCount >= kMaxWindows || w.poolUsed + cells > kSavePoolCells) {
    ++w.refusedCount;
    return false;
  }
  const int n = ++w.windowCount;
  w.records[static_cast<std::size_t>(n)] = {row, col, height, width, attr, frame, shadow, w.poolUsed};
  // A window opening or closing takes the eye from wherever it was; what
  // the program waits for next says where it goes.
  ui.screen.ClearAttention();
  // Must come before the drawing, shadow included, or the window would save its own cells.
  QSAVE(ui.screen, rect.row, rect.col, rect.rows, rect.cols, w.savePool, w.poolUsed);
  w.poolUsed += static_cast<int>(cells);

  if (opening == Opening::Explode) {
    Animate(ui, row, col, height, width, attr, frame);
  } else {
    DrawBox(ui.screen, row, col, height, width, attr, frame);
  }
  if (shadow == Shadow::Right) {
    QFILL(ui.screen, row + 1, col + width, height - 1, 2, ' ', kShadowAttr);
    QFILL(ui.screen, row + height, col + 2, 1, width, ' ', kShadowAttr);
  } else if (shadow == Shadow::Left) {
    QFILL(ui.screen, row + 1, col - 2, height - 1, 2, ' ', kShadowAttr);
    QFILL(ui.screen, row + height, col - 2, 1, width, ' ', kShadowAttr);
  }
  return true;
}

void CloseWindow(Toolkit& ui) {
  WindowStack& w = ui.windows;
  if (w.refusedCount > 0) {
    --w.refusedCount;
    return;
  }
  if (w.windowCount == 0) {
    ui.screen.Print("NO WINDOW TO REMOVE"_cp);
    ui.screen.NewLine();
    return;
  }
  const WindowRecord& r = w.records[static_cast<std::size_t>(w.windowCount)];
  const SavedRect rect = SavedRectOf(r.row, r.col, r.height, r.width, r.shadow);
  ui.screen.ClearAttention();
  QREST(ui.screen, rect.row, rect.col, rect.rows, rect.cols, w.savePool, r.saveStart);
  w.poolUsed = r.saveStart;
  --w.windowCount;
}

std::optional<CellPlace> LabelPlace(const WindowRecord& w, Label position, std::string_view text) {
  const int r = w.row, c = w.col, h = w.height, wd = w.width;
  const int len = static_cast<int>(text.size());
  switch (position) {
    case Label::TopLeft: return CellPlace{r, c + 2};
    case Label::TopCentre: return CellPlace{r, CentredColumn(c, c + wd - 1, text)};
    // Leaves one frame cell before the corner, as the left labels do: column 10, width 30 and 6
    // characters give columns 32 to 37, with the corner at 39.
    case Label::TopRight: return CellPlace{r, c + wd - len - 2};
    case Label::BottomLeft: return CellPlace{r + h - 1, c + 2};
    case Label::BottomCentre: return CellPlace{r + h - 1, CentredColumn(c, c + wd - 1, text)};
    case Label::BottomRight: return CellPlace{r + h - 1, c + wd - len - 2};
  }
  return std::nullopt;
}

void LabelWindow(Toolkit& ui, Label position, std::string_view text) {
  const WindowRecord* top = ui.windows.Top();
  if (top == nullptr) return;
  if (const std::optional<CellPlace> at = LabelPlace(*top, position, text)) {
    QPRINT(ui.screen, at->row, at->col, text, top->attr);
  }
}

void RuleInWindow(Toolkit& ui, int row) {
  const WindowRecord* top = ui.windows.Top();
  if (top == nullptr || top->frame < Frame::None || top->frame > Frame::Arrow) return;
  const RuleChars& rule = kRuleChars[static_cast<std::size_t>(top->frame)];
  const int r = top->row + row;
  QFILL(ui.screen, r, top->col, 1, 1, rule.left, top->attr);
  QFILL(ui.screen, r, top->col + 1, 1, top->width - 2, rule.line, top->attr);
  QFILL(ui.screen, r, top->col + top->width - 1, 1, 1, rule.right, top->attr);
}

void PrintInWindow(Toolkit& ui, int row, int col, std::string_view text) {
  const WindowRecord* top = ui.windows.Top();
  if (top == nullptr) return;
  QPRINT(ui.screen, top->row + row, top->col + col, text, top->attr);
}

void PrintRowsInWindow(Toolkit& ui, std::span<const std::string_view> rows, int col, int firstRow) {
  int row = firstRow;
  for (const std::string_view text : rows) PrintInWindow(ui, row++, col, text);
}

void CentreInWindow(Toolkit& ui, int row, std::string_view text) {
  const WindowRecord* top = ui.windows.Top();
  if (top == nullptr) return;
  QPRINTC(ui.screen, top->row + row, top->col, top->col + top->width, text, top->attr);
}

}  // namespace stirps
