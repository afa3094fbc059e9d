/*
 * Shows the table of ahnentafel numbers by generation through ShowReferencePage.
 */
#include "ahnentafel/generation_table_page.h"
#include "ahnentafel/routines.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowGenerationTable(Toolkit& ui) { ShowReferencePage(ui, generation_table_page::kPage); }

}  // namespace stirps
