// "Date Information".
#include "dates/calendar_info_page.h"
#include "dates/routines.h"
#include "ui/attr.h"
#include "ui/pause.h"
#include "ui/program.h"

namespace stirps {

void ShowCalendarInfo(Program& p) {
  OpenWindow(p, 2, 9, 21, 61, FNattr(14, 0), 1, 2, 1);
  LabelWindow(p, 2, calendar_info::kTitle);
  int row = 1;
  for (const std::string_view line : calendar_info::kLines) PrintInWindow(p, row++, 2, line);
  PauseForKey(p, calendar_info::kFooter);
  CloseWindow(p);
}

}  // namespace stirps
