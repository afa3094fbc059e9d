#include "shell/help_screen.h"

#include "shell/help_page.h"
#include "shell/menus.h"
#include "shell/quit_page.h"
#include "ui/attr.h"
#include "ui/reference_page.h"
#include "ui/toolkit.h"

namespace stirps {

void ShowHelp(Toolkit& ui) {
  ShowReferencePages(ui, help_page::kPages);
  ui.menu.menuChoice = main_menu::kQuit;
}

void ShowQuit(Toolkit& ui) {
  OpenWindow(ui, quit_page::kPlace, {.attr = FNattr(kWhite, kRed), .frame = Frame::Single});
  PrintPageLines(ui, quit_page::kLines);
  ui.screen.Locate(22, 1);
  ui.screen.SetColours(kWhite, kBlue);
  // The window stays: the notice is what the user sees after the program ends.
}

}  // namespace stirps
