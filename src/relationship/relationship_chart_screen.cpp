// "Relationship Chart": one fixed page, closed by any key.
#include "relationship/relationship_chart_page.h"
#include "relationship/routines.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowRelationshipChart(Toolkit& ui) { ShowReferencePage(ui, relationship_chart_page::kPage); }

}  // namespace stirps
