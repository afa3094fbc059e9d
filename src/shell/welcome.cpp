/*
 * Paints the blue background, centres the product's name and version in a red window, and closes
 * that window after a second's wait.
 */
#include "shell/startup.h"
#include "shell/welcome_page.h"
#include "ui/attr.h"
#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

void ShowWelcome(Toolkit& ui) {
  ui.screen.SetColours(kWhite, kBlue);
  ui.screen.Clear();
  ui.work.panelTop = 2;
  OpenWindow(ui, {.row = 2, .col = 2, .height = 23, .width = 78},
             {.attr = FNattr(kWhite, kRed), .shadow = Shadow::None, .opening = Opening::AtOnce});
  CentreInWindow(ui, 5, welcome_page::kWelcome);
  // The seven banner rows take window rows 7 to 13, leaving row 14 blank above the subtitle.
  for (std::size_t i = 0; i < welcome_page::kBanner.size(); ++i) {
    CentreInWindow(ui, 7 + static_cast<int>(i), welcome_page::kBanner[i]);
  }
  CentreInWindow(ui, 15, welcome_page::kSubtitle);
  CentreInWindow(ui, 17, welcome_page::kVersion);
  // A key pressed meanwhile is not read here; it reaches the main menu.
  WaitSeconds(ui, 1);
  CloseWindow(ui);
}

}  // namespace stirps
