#include "land/routines.h"
#include "ui/reference_page.h"
#include "land/township_layout_page.h"

namespace stirps {

void ShowTownshipLayout(Toolkit& p) {
  using namespace township_layout_page;
  ShowReferencePage(p, {.row = 2, .col = 3, .height = 15, .width = 74}, kTitle, kRows, 2, kFooter);
}

}  // namespace stirps
