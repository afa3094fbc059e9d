/*
 * Shows a list in a window of its own and returns the item chosen. The window is sized from its
 * texts and the room below its top row, then the light bar runs over the items until Enter, a
 * click or Esc.
 */
#include "ui/list_window.h"

#include <algorithm>

#include "platform/screen_image.h"
#include "ui/calculator.h"
#include "ui/light_bar.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

constexpr int kRuleRows = 1;

std::size_t Widest(std::span<const std::string> rows) {
  std::size_t widest = 0;
  for (const std::string& row : rows) widest = std::max(widest, row.size());
  return widest;
}

void PrintRows(Toolkit& ui, std::span<const std::string> rows, int firstRow) {
  for (std::size_t i = 0; i < rows.size(); ++i) PrintInWindow(ui, firstRow + static_cast<int>(i), 1, rows[i]);
}

}  // namespace

int ChooseFromList(Toolkit& ui, const ListWindow& list, int first) {
  // The list looks as the menus look, whatever they are set to.
  const MenuSettings& m = ui.menu;
  const int width =
      static_cast<int>(std::max({Widest(list.heading), Widest(list.items), Widest(list.notes)})) + kFrameColumns;
  // A rule under the heading and another above the notes, where there are any.
  const int headingRows = static_cast<int>(list.heading.size()) + (list.heading.empty() ? 0 : kRuleRows);
  const int notesRows = static_cast<int>(list.notes.size()) + (list.notes.empty() ? 0 : kRuleRows);
  const int fixedRows = headingRows + notesRows + kFrameRows;
  // On a screen of 25 rows, list.row 4 and 7 fixed rows leave 14 for items: the window ends on row
  // 24 and its shadow on 25. Further items scroll.
  const int room = kScreenRows - list.row + 1 - kShadowRows - fixedRows;
  const int itemsShown = std::min(static_cast<int>(list.items.size()), room);
  const int height = fixedRows + itemsShown;
  // Centres the window together with its shadow: on 80 columns a width of 40 starts at 20, leaving
  // 19 columns free on either side.
  const int col = (kScreenCols - width - kShadowColumns) / 2 + 1;
  OpenWindow(ui, {.row = list.row, .col = col, .height = height, .width = width}, m.Look());
  LabelWindow(ui, Label::TopCentre, list.title);
  LabelWindow(ui, Label::BottomCentre, list.footer);
  PrintRows(ui, list.heading, 1);
  if (!list.heading.empty()) RuleInWindow(ui, headingRows);
  if (!list.notes.empty()) RuleInWindow(ui, headingRows + itemsShown + 1);
  PrintRows(ui, list.notes, headingRows + itemsShown + 1 + kRuleRows);

  const LightBar bar{.items = list.items,
                     .firstRow = list.row + 1 + headingRows,
                     .col = col,
                     .width = width,
                     .rowsShown = itemsShown,
                     .attr = m.menuAttr,
                     .barAttr = m.menuBarAttr,
                     .frame = m.menuFrame,
                     .place = ItemPlace::FromLeft};
  // Items count from 1, which keeps 0 free to mean that nothing was chosen. The starting item must
  // exist, as MoveLightBar reads it before any key.
  int chosen = first;
  const bool entered = MoveLightBar(ui, bar, chosen);
  CloseWindow(ui);
  return entered ? chosen : 0;
}

}  // namespace stirps
