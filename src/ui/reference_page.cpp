#include "ui/reference_page.h"

#include "ui/attr.h"
#include "ui/pause.h"
#include "ui/toolkit.h"

namespace stirps {

void OpenReferencePage(Toolkit& p, const PageWindow& window, std::string_view title) {
  OpenWindow(p, {.row = window.row, .col = window.col, .height = window.height, .width = window.width},
             {.attr = FNattr(kYellow, kBlack), .frame = Frame::Single, .shadow = window.shadow});
  LabelWindow(p, Label::TopCentre, title);
}

void PrintPageLines(Toolkit& p, std::span<const PageLine> lines) {
  for (const PageLine& line : lines) {
    if (line.col == kCentredInWindow) {
      CentreInWindow(p, line.row, line.text);
    } else {
      PrintInWindow(p, line.row, line.col, line.text);
    }
  }
}

void DrawReferencePage(Toolkit& p, const ReferencePage& page) {
  OpenReferencePage(p, page.window, page.title);
  PrintPageLines(p, page.lines);
}

void ShowReferencePage(Toolkit& p, const ReferencePage& page) {
  DrawReferencePage(p, page);
  CloseReferencePage(p, page.footer);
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
