#include "land/routines.h"
#include "ui/reference_page.h"
#include "land/section_measurements_page.h"

namespace stirps {

// The diagram needs the whole screen: rows 1 to 24, its shadow on row 25.
void ShowSectionMeasurements(Toolkit& p) {
  using namespace section_measurements_page;
  ShowReferencePage(p, {.row = 1, .col = 1, .height = 24, .width = 78}, kTitle, kRows, 2, kFooter);
}

}  // namespace stirps
