/*
 * Shows the Tiny Tafel example and its explanation as reference pages.
 */
#include "ahnentafel/routines.h"
#include "ahnentafel/tiny_tafel_page.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowTinyTafelExample(Toolkit& ui) { ShowReferencePages(ui, tiny_tafel_page::kPages); }

}  // namespace stirps
