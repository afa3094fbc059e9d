#include "ui/messages.h"

#include <string>

#include "text/message_texts.h"
#include "ui/attr.h"
#include "ui/key_input.h"
#include "ui/program.h"

namespace stirps {

namespace {

void ShowMessageBox(Program& p, int row, int width, std::string_view text) {
  ShowTimedBox(p, row, 21, width, FNattr(15, 6), text, 2);
}

}  // namespace

void ShowTimedBox(Program& p, int row, int col, int width, int attr, std::string_view text, double seconds) {
  p.console.Beep();
  OpenWindow(p, row, col, 3, width, attr, 2, 2, 1);
  CentreInWindow(p, 1, text);
  WaitSeconds(p, seconds);
  CloseWindow(p);
}

void ShowInvalidDate(Program& p) { ShowMessageBox(p, 21, 38, kInvalidDateText.Whole()); }

void ShowInvalidNumber(Program& p) { ShowMessageBox(p, 21, 40, kInvalidNumberText.Whole()); }

void ShowAncestorMustBeLarger(Program& p) { ShowMessageBox(p, 21, 38, kAncestorMustBeLargerText.Whole()); }

void ShowNotDescended(Program& p) {
  ShowMessageBox(p, 19, 40, NotDescendedText(p.messages.descendantText, p.messages.ancestorText));
}

void ShowInvalidName(Program& p) { ShowMessageBox(p, 21, 38, kInvalidNameText.Whole()); }

}  // namespace stirps
