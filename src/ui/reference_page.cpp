#include "ui/reference_page.h"

#include "ui/attr.h"
#include "ui/pause.h"
#include "ui/toolkit.h"

namespace stirps {

void OpenReferencePage(Toolkit& p, const PageWindow& window, std::string_view title) {
  OpenWindow(p, {.row = window.row, .col = window.col, .height = window.height, .width = window.width},
             {.attr = FNattr(14, 0), .frame = Frame::Single, .shadow = window.shadow});
  LabelWindow(p, Label::TopCentre, title);
}

void CloseReferencePage(Toolkit& p, std::string_view footer) {
  PauseForKey(p, footer);
  CloseWindow(p);
}

void ShowReferencePage(Toolkit& p, const PageWindow& window, std::string_view title,
                       std::span<const std::string_view> rows, int col, std::string_view footer) {
  OpenReferencePage(p, window, title);
  PrintRowsInWindow(p, rows, col);
  CloseReferencePage(p, footer);
}

}  // namespace stirps
