/*
 * Hands the sample list's fixed pages to the shared reference-page routine.
 */
#include "ahnentafel/routines.h"
#include "ahnentafel/sample_list_page.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowSampleList(Toolkit& ui) { ShowReferencePages(ui, sample_list_page::kPages); }

}  // namespace stirps
