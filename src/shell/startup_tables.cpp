#include "shell/startup.h"

#include "dates/date_state.h"
#include "platform/cp437.h"

namespace stirps {

void FillStartupTables(StartupTables& tables) {
  static constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};
  static constexpr std::string_view kWeekdays[] = {"Thursday", "Friday",  "Saturday", "Sunday",
                                                   "Monday",   "Tuesday", "Wednesday"};
  for (std::size_t m = 1; m <= 12; ++m) tables.monthName[m] = kMonths[m - 1];
  for (std::size_t d = 1; d <= 7; ++d) tables.weekdayName[d] = kWeekdays[d - 1];
}

}  // namespace stirps
