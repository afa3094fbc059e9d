#include "ahnentafel/routines.h"
#include "ahnentafel/tiny_tafel_page.h"

namespace stirps {

void ShowTinyTafelExample(Program& p) {
  for (const ReferencePage& page : tiny_tafel_page::kPages) ShowReferencePage(p, page);
}

}  // namespace stirps
