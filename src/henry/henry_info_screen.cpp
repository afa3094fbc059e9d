// "Henry System Information": one page on the Henry-type numbering systems.
#include "henry/henry_info_page.h"
#include "henry/routines.h"
#include "ui/attr.h"
#include "ui/pause.h"
#include "ui/program.h"

namespace stirps {

void ShowHenryInfo(Program& p) {
  namespace page = henry_info_page;
  OpenWindow(p, 2, 2, 22, 76, FNattr(14, 0), 1, 2, 1);
  LabelWindow(p, 2, page::kTitle);
  for (std::size_t r = 0; r < page::kRows.size(); ++r) {
    PrintInWindow(p, static_cast<int>(r) + 1, 2, page::kRows[r]);
  }
  PauseForKey(p, page::kFooter);
  CloseWindow(p);
}

}  // namespace stirps
