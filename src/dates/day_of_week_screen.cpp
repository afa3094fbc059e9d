// "Day of Week from Date".
#include <string>

#include "dates/date_entry_screen.h"
#include "dates/routines.h"
#include "dates/show_weekday_screen.h"
#include "platform/cp437.h"
#include "ui/attr.h"
#include "ui/input_panel.h"
#include "ui/program.h"

namespace stirps {

void RunDayOfWeek(Program& p) {
  OpenWindow(p, 2, 2, 6, 40, FNattr(15, 6), 2, 2, 1);
  LabelWindow(p, 2, " Day of Week From Date "_cp);
  PrintInWindow(p, 1, 2, "Routine for finding day of week for"_cp);
  PrintInWindow(p, 2, 2, "a given date. Valid after 1752."_cp);
  PrintInWindow(p, 4, 2, "Enter date as prompted:"_cp);

  p.work.panelLines = 3;
  p.work.panelTop = 12;
  DrawInputPanel(p);

  // The entry has already warned about an early year; no second warning.
  p.dates.warningYear = 1800;
  ReadDate(p);
  ShowWeekday(p);
}

}  // namespace stirps
