#include "ui/work_area.h"

#include <string>

#include "ui/attr.h"
#include "ui/input_panel.h"
#include "ui/toolkit.h"

namespace stirps {

void PrepareWorkArea(Toolkit& p) {
  WorkArea& w = p.work;
  if (w.resultWindowOpen == -1) {
    CloseWindow(p);
    w.resultWindowOpen = 1;
  }
  if (w.extraWindowOpen == -1) {
    CloseWindow(p);
    w.extraWindowOpen = 1;
  }
  p.screen.SetColours(kWhite, kBlue);
  const std::string blanks(kPanelAreaWidth, ' ');
  for (int row = w.panelTop; row <= w.panelTop + w.panelLines + 4; ++row) {
    p.screen.Locate(row, kPanelLeft);
    p.screen.Print(blanks);
  }
}

}  // namespace stirps
