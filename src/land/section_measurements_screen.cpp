/*
 * Shows the section diagram by passing its page to ShowReferencePage.
 */
#include "land/routines.h"
#include "land/section_measurements_page.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowSectionMeasurements(Toolkit& ui) { ShowReferencePage(ui, section_measurements_page::kPage); }

}  // namespace stirps
