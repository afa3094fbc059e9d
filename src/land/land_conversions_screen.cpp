#include "land/land_conversions_page.h"
#include "land/reference_page.h"
#include "land/routines.h"

namespace stirps {

void ShowLandConversions(Program& p) {
  using namespace land_conversions_page;
  ShowReferencePage(p, {.row = 2, .col = 7, .height = 21, .width = 65, .textCol = 1}, kTitle, kRows, kFooter);
}

}  // namespace stirps
