#include "ui/work_area.h"

#include <string>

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
  p.screen.SetColours(15, 1);
  const std::string blanks(46, ' ');
  for (int row = w.panelTop; row <= w.panelTop + w.panelLines + 4; ++row) {
    p.screen.Locate(row, 18);
    p.screen.Print(blanks);
  }
}

}  // namespace stirps
