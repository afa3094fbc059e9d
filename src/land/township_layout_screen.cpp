/*
 * Shows the township grid by passing its page to ShowReferencePage.
 */
#include "land/routines.h"
#include "land/township_layout_page.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowTownshipLayout(Toolkit& ui) { ShowReferencePage(ui, township_layout_page::kPage); }

}  // namespace stirps
