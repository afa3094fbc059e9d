#include "shell/startup.h"
#include "shell/welcome_page.h"
#include "ui/attr.h"
#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

void ShowWelcome(Toolkit& p) {
  p.screen.SetColours(kWhite, kBlue);
  p.screen.Clear();
  p.work.panelTop = 2;
  OpenWindow(p, {.row = 2, .col = 2, .height = 23, .width = 78},
             {.attr = FNattr(kWhite, kRed), .shadow = Shadow::None, .opening = Opening::AtOnce});
  CentreInWindow(p, 5, welcome_page::kWelcome);
  for (std::size_t i = 0; i < welcome_page::kBanner.size(); ++i) {
    CentreInWindow(p, 7 + static_cast<int>(i), welcome_page::kBanner[i]);
  }
  CentreInWindow(p, 15, welcome_page::kSubtitle);
  CentreInWindow(p, 17, welcome_page::kVersion);
  // A key pressed meanwhile is not read here; it reaches the main menu.
  WaitSeconds(p, 1);
  CloseWindow(p);
}

}  // namespace stirps
