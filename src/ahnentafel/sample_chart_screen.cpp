#include "ahnentafel/routines.h"
#include "ahnentafel/sample_chart_page.h"

namespace stirps {

void ShowSampleChart(Toolkit& p) { ShowReferencePage(p, sample_chart_page::kPage); }

}  // namespace stirps
