/*
 * Shows the land conversion table by passing its page to ShowReferencePage.
 */
#include "land/land_conversions_page.h"
#include "land/routines.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowLandConversions(Toolkit& ui) { ShowReferencePage(ui, land_conversions_page::kPage); }

}  // namespace stirps
