#include "ahnentafel/generation_table_page.h"
#include "ahnentafel/routines.h"
#include "ui/pause.h"
#include "ui/toolkit.h"
#include "ui/work_area.h"

namespace stirps {

void ShowGenerationTable(Toolkit& p) {
  const ReferencePage& page = generation_table_page::kPage;
  DrawReferencePage(p, page);
  PauseForKey(p, page.footer);
  // The table goes the way a result window does, which also clears the
  // panel area under it.
  p.work.resultWindowOpen = -1;
  PrepareWorkArea(p);
}

}  // namespace stirps
