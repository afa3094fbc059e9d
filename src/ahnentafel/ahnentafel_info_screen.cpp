#include "ahnentafel/ahnentafel_info_page.h"
#include "ahnentafel/routines.h"

namespace stirps {

void ShowAhnentafelInfo(Toolkit& p) { ShowReferencePage(p, ahnentafel_info_page::kPage); }

}  // namespace stirps
