#include "ahnentafel/routines.h"
#include "ahnentafel/tiny_tafel_page.h"

namespace stirps {

void ShowTinyTafelExample(Toolkit& p) {
  for (const ReferencePage& page : tiny_tafel_page::kPages) ShowReferencePage(p, page);
}

}  // namespace stirps
