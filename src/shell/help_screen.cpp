#include "shell/help_screen.h"

#include "shell/help_page.h"
#include "shell/menus.h"
#include "shell/quit_page.h"
#include "ui/attr.h"
#include "ui/pause.h"
#include "ui/reference_page.h"
#include "ui/toolkit.h"

namespace stirps {

void ShowHelp(Toolkit& p) {
  OpenWindow(p, {.row = 1, .col = 2, .height = 24, .width = 79},
             {.attr = FNattr(kYellow, kBlack), .frame = Frame::Single, .shadow = Shadow::None});
  LabelWindow(p, Label::TopCentre, help_page::kTitle);
  PrintPageLines(p, help_page::kLines);
  PauseForKey(p, help_page::kFooter);
  CloseWindow(p);
  p.menu.menuChoice = main_menu::kQuit;
}

void ShowQuit(Toolkit& p) {
  OpenWindow(p, {.row = 9, .col = 11, .height = 11, .width = 60}, {.attr = FNattr(kWhite, kRed), .frame = Frame::Single});
  PrintRowsInWindow(p, quit_page::kLines, 2);
  p.screen.Locate(22, 1);
  p.screen.SetColours(kWhite, kBlue);
  // The window stays: the notice is what the user sees after the program ends.
}

}  // namespace stirps
