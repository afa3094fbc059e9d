// "Day of Week from Date".
#include <string>

#include "dates/date_entry_screen.h"
#include "dates/date_state.h"
#include "dates/routines.h"
#include "dates/show_weekday_screen.h"
#include "platform/cp437.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/toolkit.h"

namespace stirps {

void RunDayOfWeek(Toolkit& p, const StartupTables& tables, DateState& dates) {
  OpenIntroduction(p, {.height = 6}, " Day of Week From Date "_cp);
  PrintInWindow(p, 1, 2, "Routine for finding day of week for"_cp);
  PrintInWindow(p, 2, 2, "a given date. Valid after 1752."_cp);
  PrintInWindow(p, 4, 2, "Enter date as prompted:"_cp);

  DrawInputPanel(p, 12, 3);

  // The entry has already warned about an early year; no second warning.
  dates.warningYear = 1800;
  ReadDate(p, tables, dates);
  ShowWeekday(p, tables, dates);
}

}  // namespace stirps
