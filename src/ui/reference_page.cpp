/*
 * Shows pages of text one at a time, each in its own window: open, title, lines, wait for a key,
 * let go. The page's end value decides whether the window is simply closed or handed to
 * PrepareWorkArea as a result window.
 */
#include "ui/reference_page.h"

#include "ui/attr.h"
#include "ui/pause.h"
#include "ui/toolkit.h"
#include "ui/work_area.h"

namespace stirps {

void PrintPageLines(Toolkit& ui, std::span<const PageLine> lines) {
  for (const PageLine& line : lines) {
    if (line.col == kCentredInWindow) {
      CentreInWindow(ui, line.row, line.text);
    } else {
      PrintInWindow(ui, line.row, line.col, line.text);
    }
  }
}

void ShowReferencePage(Toolkit& ui, const Page& page) {
  OpenWindow(ui, page.place, {.attr = FNattr(kYellow, kBlack), .frame = Frame::Single, .shadow = page.shadow});
  LabelWindow(ui, Label::TopCentre, page.title);
  PrintPageLines(ui, page.lines);
  PauseForKey(ui, page.footer);
  switch (page.end) {
    case PageEnd::Close: CloseWindow(ui); break;
    case PageEnd::AsResultWindow:
      // At -1 PrepareWorkArea closes this window as a leftover result and also blanks the last
      // panel's area, which a plain CloseWindow leaves alone.
      ui.work.resultWindowOpen = -1;
      PrepareWorkArea(ui);
      break;
  }
}

void ShowReferencePages(Toolkit& ui, std::span<const Page> pages) {
  for (const Page& page : pages) ShowReferencePage(ui, page);
}

}  // namespace stirps
