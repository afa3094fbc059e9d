/*
 * Shows a reference page in a window of its own: DrawReferencePage opens, titles and fills it,
 * then ShowReferencePage waits for a key and closes it.
 */
#include "ahnentafel/reference_page.h"

#include "ui/attr.h"
#include "ui/pause.h"
#include "ui/program.h"

namespace stirps {

void DrawReferencePage(Program& p, const ReferencePage& page) {
  OpenWindow(p, page.row, page.col, page.height, page.width, FNattr(14, 0), 1, 2, 1);
  LabelWindow(p, 2, page.title);
  for (const PageLine& line : page.lines) PrintInWindow(p, line.row, line.col, line.text);
}

void ShowReferencePage(Program& p, const ReferencePage& page) {
  DrawReferencePage(p, page);
  PauseForKey(p, page.footer);
  CloseWindow(p);
}

}  // namespace stirps
