/*
 * Copies the month and weekday names into tables counted from 1, leaving slot 0 untouched.
 */
#include "dates/date_answer.h"
#include "dates/date_state.h"
#include "dates/months.h"

namespace stirps {

void FillStartupTables(StartupTables& tables) {
  for (int m = 1; m <= 12; ++m) tables.monthName[static_cast<std::size_t>(m)] = MonthName(m);
  // kWeekdayNames counts from 0, hence the shift.
  for (std::size_t d = 1; d <= 7; ++d) tables.weekdayName[d] = kWeekdayNames[d - 1];
}

}  // namespace stirps
