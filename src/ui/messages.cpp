#include "ui/messages.h"

#include <string>

#include "text/message_texts.h"
#include "ui/attention.h"
#include "ui/attr.h"
#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

void ShowTimedBox(Toolkit& p, int row, int col, int width, int attr, std::string_view text, double seconds) {
  p.console.Beep();
  OpenWindow(p, {.row = row, .col = col, .height = 3, .width = width}, {.attr = attr});
  CentreInWindow(p, 1, text);
  // What was wrong, or the hint, is what there is to read meanwhile.
  if (const WindowRecord* box = p.windows.Top()) AttendToWindow(p.screen, *box);
  WaitSeconds(p, seconds);
  CloseWindow(p);
}

void ShowMessageBox(Toolkit& p, int row, int width, std::string_view text) {
  ShowTimedBox(p, row, kMessageBoxCol, width, FNattr(kWhite, kBrown), text, 2);
}

void ShowInvalidDate(Toolkit& p) { ShowMessageBox(p, kMessageBoxRow, kMessageBoxWidth, kInvalidDateText.Whole()); }

void ShowInvalidNumber(Toolkit& p) {
  ShowMessageBox(p, kMessageBoxRow, kWideMessageBoxWidth, kInvalidNumberText.Whole());
}

void ShowAncestorMustBeLarger(Toolkit& p) {
  ShowMessageBox(p, kMessageBoxRow, kMessageBoxWidth, kAncestorMustBeLargerText.Whole());
}

void ShowNotDescended(Toolkit& p) {
  ShowMessageBox(p, kNotDescendedRow, kWideMessageBoxWidth,
                 NotDescendedText(p.messages.descendantText, p.messages.ancestorText));
}

void ShowInvalidName(Toolkit& p) { ShowMessageBox(p, kMessageBoxRow, kMessageBoxWidth, kInvalidNameText.Whole()); }

}  // namespace stirps
