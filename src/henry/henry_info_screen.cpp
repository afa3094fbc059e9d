// "Henry System Information": one page on the Henry-type numbering systems.
#include "henry/henry_info_page.h"
#include "henry/routines.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowHenryInfo(Toolkit& p) {
  using namespace henry_info_page;
  ShowReferencePage(p, {.row = 2, .col = 2, .height = 22, .width = 76}, kTitle, kRows, 2, kFooter);
}

}  // namespace stirps
