/*
 * Computes the weekday of the date in DateState and writes it either into the window already open
 * or into a new one.
 */
#include "dates/show_weekday_screen.h"

#include <string>

#include "dates/calendar.h"
#include "dates/date_answer.h"
#include "dates/date_entry_screen.h"
#include "dates/date_state.h"
#include "text/cp437.h"
#include "ui/calculator.h"
#include "ui/toolkit.h"

namespace stirps {

void ShowWeekday(Toolkit& ui, const StartupTables& tables, DateState& d) {
  const long long count = CountWeekdayDays(static_cast<long long>(d.dateDay), static_cast<int>(d.dateMonth),
                                           static_cast<long long>(d.dateYear));
  // FillStartupTables fills weekdayName from 1 to 7, so the index must lie in that range.
  const std::string& weekday = tables.weekdayName[static_cast<std::size_t>(WeekdayIndexOf(count))];

  if (d.birthDateMode) {
    // Cleared once used, so the next call opens its own window unless the flag is set again.
    d.birthDateMode = false;
    d.weekdayRow = 2;
  } else {
    CloseWindow(ui);
    d.weekdayRow = 1;
    OpenResultWindow(ui, {.row = 2, .col = 41, .height = 3, .width = 36});
  }
  CentreInWindow(ui, d.weekdayRow, WeekdaySentence(weekday));
  // Tests warningYear, not the dateYear the weekday came from.
  if (d.warningYear < kFirstNewStyleYear) ShowOldStyleWarning(ui);
}

}  // namespace stirps
