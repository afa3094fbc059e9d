#include "shell/startup.h"

#include "dates/date_answer.h"
#include "ui/program.h"

namespace stirps {

void FillStartupTables(Program& p) {
  static constexpr double kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (std::size_t m = 1; m <= 12; ++m) {
    p.tables.monthName[m] = kMonthNames[m - 1];
    p.tables.monthDays[m] = kMonthDays[m - 1];
  }
  for (std::size_t d = 1; d <= 7; ++d) p.tables.weekdayName[d] = kWeekdayNames[d - 1];
}

}  // namespace stirps
