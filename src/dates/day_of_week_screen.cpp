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

void RunDayOfWeek(Toolkit& ui, const StartupTables& tables, DateState& dates) {
  namespace page = date_calculator_page;
  OpenIntroduction(ui, {.height = 6}, page::kDayOfWeekTitle, page::kDayOfWeekIntro);
  DrawInputPanel(ui, kDatePanelTop, 3);

  // The entry has already warned about an early year; no second warning.
  dates.warningYear = 1800;
  ReadDate(ui, tables, dates);
  ShowWeekday(ui, tables, dates);
}

}  // namespace stirps
