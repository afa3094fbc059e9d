/*
 * Reports bad input in boxes that close by themselves. The functions for the single errors pick a
 * text and a place, ShowMessageBox adds the colours and the two seconds, and ShowTimedBox does the
 * window work. The box goes on the window stack above whatever is open, so the cells it covers
 * come back when it closes.
 */
#include "ui/messages.h"

#include <string>

#include "text/message_texts.h"
#include "ui/attention.h"
#include "ui/attr.h"
#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

void ShowTimedBox(Toolkit& ui, int row, int col, int width, int attr, std::string_view text, double seconds) {
  ui.console.Beep();
  OpenWindow(ui, {.row = row, .col = col, .height = 3, .width = width}, {.attr = attr});
  CentreInWindow(ui, 1, text);
  // What was wrong, or the hint, is what there is to read meanwhile.
  if (const WindowRecord* box = ui.windows.Top()) AttendToWindow(ui.screen, *box);
  WaitSeconds(ui, seconds);
  // Pairs with the open above even if that was refused: a refused open is counted, and this close
  // then takes back the count.
  CloseWindow(ui);
}

void ShowMessageBox(Toolkit& ui, int row, int width, std::string_view text) {
  ShowTimedBox(ui, row, kMessageBoxCol, width, FNattr(kWhite, kBrown), text, 2);
}

void ShowInvalidDate(Toolkit& ui) { ShowMessageBox(ui, kMessageBoxRow, kMessageBoxWidth, kInvalidDateText.Whole()); }

void ShowInvalidNumber(Toolkit& ui) {
  ShowMessageBox(ui, kMessageBoxRow, kWideMessageBoxWidth, kInvalidNumberText.Whole());
}

void ShowAncestorMustBeLarger(Toolkit& ui) {
  ShowMessageBox(ui, kMessageBoxRow, kMessageBoxWidth, kAncestorMustBeLargerText.Whole());
}

void ShowNotDescended(Toolkit& ui) {
  // Both numbers come from ui.messages, so they must be set before the call.
  ShowMessageBox(ui, kNotDescendedRow, kWideMessageBoxWidth,
                 NotDescendedText(ui.messages.descendantText, ui.messages.ancestorText));
}

void ShowInvalidName(Toolkit& ui) { ShowMessageBox(ui, kMessageBoxRow, kMessageBoxWidth, kInvalidNameText.Whole()); }

}  // namespace stirps
