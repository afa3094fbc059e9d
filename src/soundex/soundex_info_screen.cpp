#include "soundex/routines.h"
#include "soundex/soundex_info_page.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowSoundexInfo(Program& p) {
  using namespace soundex_info_page;
  OpenReferencePage(p, {.row = 2, .col = 3, .height = 20, .width = 75}, kTitle);
  PrintPageRows(p, kProse, 2);
  PrintPageRows(p, kExample, 2, kExampleFirstRow);
  CloseReferencePage(p, kFooter);
}

}  // namespace stirps
