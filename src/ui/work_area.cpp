/*
 * Closes leftover windows first and blanks the panel's rows afterwards, as closing puts back the
 * cells those windows covered. Setting the flags to 1 keeps a second call from closing other
 * windows.
 */
#include "ui/work_area.h"

#include <string>

#include "ui/attr.h"
#include "ui/input_panel.h"
#include "ui/toolkit.h"

namespace stirps {

void PrepareWorkArea(Toolkit& ui) {
  WorkArea& w = ui.work;
  if (w.resultWindowOpen == -1) {
    CloseWindow(ui);
    w.resultWindowOpen = 1;
  }
  if (w.extraWindowOpen == -1) {
    CloseWindow(ui);
    w.extraWindowOpen = 1;
  }
  ui.screen.SetColours(kWhite, kBlue);
  const std::string blanks(kPanelAreaWidth, ' ');
  // The last row is included: panelTop 2 with panelLines 0 blanks rows 2 to 6.
  for (int row = w.panelTop; row <= w.panelTop + w.panelLines + 4; ++row) {
    ui.screen.Locate(row, kPanelLeft);
    ui.screen.Print(blanks);
  }
}

}  // namespace stirps
