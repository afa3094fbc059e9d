#include "ui/pause.h"

#include "ui/attention.h"
#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

void PauseForKey(Toolkit& p, std::string_view footer) {
  LabelWindow(p, Label::BottomCentre, footer);
  if (const WindowRecord* top = p.windows.Top()) {
    if (const std::optional<CellPlace> at = LabelPlace(*top, Label::BottomCentre, footer)) {
      AttendToText(p.screen, at->row, at->col, footer);
    }
  }
  WaitForAnyKey(p);
}

}  // namespace stirps
