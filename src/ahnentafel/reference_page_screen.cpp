/*
 * Shows a reference page through the shared ui calls: the window is opened with its title, the
 * lines are printed at their own places, and the footer goes to the closing call.
 */
#include "ahnentafel/reference_page.h"

#include "ui/program.h"
#include "ui/reference_page.h"

namespace stirps {

void DrawReferencePage(Program& p, const ReferencePage& page) {
  OpenReferencePage(p, {.row = page.row, .col = page.col, .height = page.height, .width = page.width}, page.title);
  for (const PageLine& line : page.lines) PrintInWindow(p, line.row, line.col, line.text);
}

void ShowReferencePage(Program& p, const ReferencePage& page) {
  DrawReferencePage(p, page);
  CloseReferencePage(p, page.footer);
}

}  // namespace stirps
