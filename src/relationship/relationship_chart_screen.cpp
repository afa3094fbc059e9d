// "Relationship Chart": one fixed page, closed by any key.
#include "relationship/relationship_chart_page.h"
#include "relationship/routines.h"
#include "ui/attr.h"
#include "ui/pause.h"
#include "ui/program.h"

namespace stirps {

void ShowRelationshipChart(Program& p) {
  OpenWindow(p, 2, 2, 23, 77, FNattr(14, 0), 1, 0, 1);
  LabelWindow(p, 2, relationship_chart_page::kTitle);
  for (std::size_t r = 0; r < relationship_chart_page::kRows.size(); ++r) {
    PrintInWindow(p, static_cast<int>(r) + 1, 2, relationship_chart_page::kRows[r]);
  }
  PauseForKey(p, relationship_chart_page::kFooter);
  CloseWindow(p);
}

}  // namespace stirps
