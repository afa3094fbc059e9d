#include "shell/help_screen.h"

#include "shell/help_page.h"
#include "shell/quit_page.h"
#include "ui/attr.h"
#include "ui/pause.h"
#include "ui/toolkit.h"

namespace stirps {

void ShowHelp(Toolkit& p) {
  OpenWindow(p, 1, 2, 24, 79, FNattr(14, 0), 1, 0, 1);
  LabelWindow(p, 2, help_page::kTitle);
  for (const auto& line : help_page::kLines) PrintInWindow(p, line.row, line.col, line.text);
  PauseForKey(p, help_page::kFooter);
  CloseWindow(p);
  p.menu.menuChoice = 8;
}

void ShowQuit(Toolkit& p) {
  OpenWindow(p, 9, 11, 11, 60, FNattr(15, 4), 1, 2, 1);
  PrintRowsInWindow(p, quit_page::kLines, 2);
  p.screen.Locate(22, 1);
  p.screen.SetColours(15, 1);
  // The window stays: the notice is what the user sees after the program ends.
}

}  // namespace stirps
