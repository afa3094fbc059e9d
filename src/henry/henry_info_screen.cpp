// "Henry System Information": one page on the Henry-type numbering systems.
#include "henry/henry_info_page.h"
#include "henry/routines.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowHenryInfo(Toolkit& ui) { ShowReferencePage(ui, henry_info_page::kPage); }

}  // namespace stirps
