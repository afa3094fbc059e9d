// "Date Information".
#include "dates/calendar_info_page.h"
#include "dates/routines.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowCalendarInfo(Toolkit& p) {
  using namespace calendar_info_page;
  ShowReferencePage(p, {.row = 2, .col = 9, .height = 21, .width = 61}, kTitle, kLines, 2, kFooter);
}

}  // namespace stirps
