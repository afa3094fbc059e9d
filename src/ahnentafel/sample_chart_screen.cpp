/*
 * Shows the sample ancestor chart by handing its page to ShowReferencePage.
 */
#include "ahnentafel/routines.h"
#include "ahnentafel/sample_chart_page.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowSampleChart(Toolkit& ui) { ShowReferencePage(ui, sample_chart_page::kPage); }

}  // namespace stirps
