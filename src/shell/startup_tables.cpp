/*
 * Copies month and weekday names into the start-up tables, shifted so that number 1 finds the
 * first.
 */
#include "shell/startup.h"

#include "dates/date_answer.h"
#include "dates/date_state.h"

namespace stirps {

void FillStartupTables(StartupTables& tables) {
  for (std::size_t m = 1; m <= 12; ++m) tables.monthName[m] = kMonthNames[m - 1];
  for (std::size_t d = 1; d <= 7; ++d) tables.weekdayName[d] = kWeekdayNames[d - 1];
}

}  // namespace stirps
