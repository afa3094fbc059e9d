/*
 * Shows the ahnentafel information page by handing its constant data to ShowReferencePage.
 */
#include "ahnentafel/ahnentafel_info_page.h"
#include "ahnentafel/routines.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowAhnentafelInfo(Toolkit& ui) { ShowReferencePage(ui, ahnentafel_info_page::kPage); }

}  // namespace stirps
