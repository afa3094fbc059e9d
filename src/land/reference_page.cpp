/*
 * Shows a fixed page in a framed window and takes it down after a key.
 */
#include "land/reference_page.h"

#include "ui/attr.h"
#include "ui/pause.h"
#include "ui/program.h"
#include "ui/window_stack.h"

namespace stirps {

void ShowReferencePage(Program& p, const ReferencePageWindow& window, std::string_view title,
                       std::span<const std::string_view> rows, std::string_view footer) {
  OpenWindow(p, window.row, window.col, window.height, window.width, FNattr(14, 0), 1, 2, 1);
  LabelWindow(p, 2, title);
  int row = 1;
  for (const std::string_view text : rows) PrintInWindow(p, row++, window.textCol, text);
  // The wait must come before the close, or the page would vanish unread.
  PauseForKey(p, footer);
  CloseWindow(p);
}

}  // namespace stirps
