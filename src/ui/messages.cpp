#include "ui/messages.h"

#include <string>

#include "text/message_texts.h"
#include "ui/attention.h"
#include "ui/attr.h"
#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

void ShowMessageBox(Toolkit& p, int row, int width, std::string_view text) {
  ShowTimedBox(p, row, 21, width, FNattr(kWhite, kBrown), text, 2);
}

}  // namespace

void ShowTimedBox(Toolkit& p, int row, int col, int width, int attr, std::string_view text, double seconds) {
  p.console.Beep();
  OpenWindow(p, {.row = row, .col = col, .height = 3, .width = width}, {.attr = attr});
  CentreInWindow(p, 1, text);
  // What was wrong, or the hint, is what there is to read meanwhile.
  if (const WindowRecord* box = p.windows.Top()) AttendToWindow(p.screen, *box);
  WaitSeconds(p, seconds);
  CloseWindow(p);
}

void ShowInvalidDate(Toolkit& p) { ShowMessageBox(p, 21, 38, kInvalidDateText.Whole()); }

void ShowInvalidNumber(Toolkit& p) { ShowMessageBox(p, 21, 40, kInvalidNumberText.Whole()); }

void ShowAncestorMustBeLarger(Toolkit& p) { ShowMessageBox(p, 21, 38, kAncestorMustBeLargerText.Whole()); }

void ShowNotDescended(Toolkit& p) {
  ShowMessageBox(p, 19, 40, NotDescendedText(p.messages.descendantText, p.messages.ancestorText));
}

void ShowInvalidName(Toolkit& p) { ShowMessageBox(p, 21, 38, kInvalidNameText.Whole()); }

}  // namespace stirps
