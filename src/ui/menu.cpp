#include "ui/menu.h"

#include <span>

#include "ui/light_bar.h"
#include "ui/toolkit.h"

namespace stirps {

void LightBarMenu(Toolkit& ui) {
  MenuSettings& m = ui.menu;
  // A menu stands only on the answer a routine left beside it: the user
  // has just asked for it, so the cursor shows that answer's first line
  // until the bar first moves, and follows the bar from then on.
  const WindowRecord* answer = ui.windows.Top();
  OpenWindow(ui, {.row = m.menuRow, .col = m.menuCol, .height = m.menuCount + 2, .width = m.menuWidth}, m.Look());
  LabelWindow(ui, Label::TopCentre, m.menuTitle);
  if (m.menuChoice == 0) m.menuChoice = m.menuDefault == 0 ? 1 : m.menuDefault;

  const LightBar bar{.items = std::span(m.menuItems).subspan(1, static_cast<std::size_t>(m.menuCount)),
                     .firstRow = m.menuRow + 1,
                     .col = m.menuCol,
                     .width = m.menuWidth,
                     .rowsShown = m.menuCount,
                     .attr = m.menuAttr,
                     .barAttr = m.menuBarAttr,
                     .frame = m.menuFrame,
                     .place = ItemPlace::Centred,
                     .answer = answer};
  const bool chosen = MoveLightBar(ui, bar, m.menuChoice);
  m.menuBarLast = m.menuChoice;
  if (!chosen) m.menuChoice = 0;
  CloseWindow(ui);
}

}  // namespace stirps
