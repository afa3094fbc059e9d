#include "soundex/routines.h"
#include "soundex/soundex_info_page.h"
#include "ui/toolkit.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowSoundexInfo(Toolkit& p) {
  using namespace soundex_info_page;
  OpenReferencePage(p, {.row = 2, .col = 3, .height = 20, .width = 75}, kTitle);
  PrintRowsInWindow(p, kProse, 2);
  PrintRowsInWindow(p, kExample, 2, kExampleFirstRow);
  CloseReferencePage(p, kFooter);
}

}  // namespace stirps
