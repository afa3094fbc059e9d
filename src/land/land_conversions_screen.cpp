#include "land/land_conversions_page.h"
#include "land/routines.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowLandConversions(Toolkit& p) {
  using namespace land_conversions_page;
  ShowReferencePage(p, {.row = 2, .col = 7, .height = 21, .width = 65}, kTitle, kRows, 1, kFooter);
}

}  // namespace stirps
