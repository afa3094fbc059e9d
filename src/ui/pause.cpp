/*
 * Labels the top window, puts the attention on that footer and then waits for a key.
 */
#include "ui/pause.h"

#include "ui/attention.h"
#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

void PauseForKey(Toolkit& ui, std::string_view footer) {
  LabelWindow(ui, Label::BottomCentre, footer);
  // LabelPlace gives the cell where LabelWindow started the text. With no window there is nothing
  // to point at, and the wait still happens.
  if (const WindowRecord* top = ui.windows.Top()) {
    if (const std::optional<CellPlace> at = LabelPlace(*top, Label::BottomCentre, footer)) {
      AttendToText(ui.screen, at->row, at->col, footer);
    }
  }
  WaitForAnyKey(ui);
}

}  // namespace stirps
