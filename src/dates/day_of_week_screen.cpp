// "Day of Week from Date".
#include <string>

#include "dates/date_calculator_page.h"
#include "dates/date_entry_screen.h"
#include "dates/date_state.h"
#include "dates/routines.h"
#include "dates/show_weekday_screen.h"
#include "text/cp437.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/toolkit.h"

namespace stirps {

void RunDayOfWeek(Toolkit& p, const StartupTables& tables, DateState& dates) {
  namespace page = date_calculator_page;
  OpenIntroduction(p, {.height = 6}, page::kDayOfWeekTitle, page::kDayOfWeekIntro);
  DrawInputPanel(p, kDatePanelTop, 3);

  // The entry has already warned about an early year; no second warning.
  dates.warningYear = 1800;
  ReadDate(p, tables, dates);
  ShowWeekday(p, tables, dates);
}

}  // namespace stirps
