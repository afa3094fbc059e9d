// "Relationship Chart": one fixed page, closed by any key.
#include "relationship/relationship_chart_page.h"
#include "relationship/routines.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowRelationshipChart(Toolkit& p) {
  using namespace relationship_chart_page;
  ShowReferencePage(p, {.row = 2, .col = 2, .height = 23, .width = 77, .shadow = Shadow::None}, kTitle, kRows, 2, kFooter);
}

}  // namespace stirps
