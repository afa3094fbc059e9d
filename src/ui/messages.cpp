#include "ui/messages.h"

#include <string>

#include "platform/cp437.h"
#include "ui/attr.h"
#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

void ShowMessageBox(Toolkit& p, int row, int width, std::string_view text) {
  ShowTimedBox(p, row, 21, width, FNattr(15, 6), text, 2);
}

}  // namespace

void ShowTimedBox(Toolkit& p, int row, int col, int width, int attr, std::string_view text, double seconds) {
  p.console.Beep();
  OpenWindow(p, {.row = row, .col = col, .height = 3, .width = width}, {.attr = attr});
  CentreInWindow(p, 1, text);
  WaitSeconds(p, seconds);
  CloseWindow(p);
}

void ShowInvalidDate(Toolkit& p) { ShowMessageBox(p, 21, 38, "That is an invalid date. Try again."_cp); }

void ShowInvalidNumber(Toolkit& p) { ShowMessageBox(p, 21, 40, "That is an invalid number. Try again."_cp); }

void ShowAncestorMustBeLarger(Toolkit& p) { ShowMessageBox(p, 21, 38, "Ancestor No. must be larger."_cp); }

void ShowNotDescended(Toolkit& p) {
  const std::string text = std::string("No."_cp) + p.messages.descendantText +
                           std::string(" is not descended from"_cp) + p.messages.ancestorText + ".";
  ShowMessageBox(p, 19, 40, text);
}

void ShowInvalidName(Toolkit& p) { ShowMessageBox(p, 21, 38, "Not a valid name. Please re-enter."_cp); }

}  // namespace stirps
