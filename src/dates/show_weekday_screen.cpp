#include "dates/show_weekday_screen.h"

#include <string>

#include "dates/calendar.h"
#include "dates/date_answer.h"
#include "dates/date_entry_screen.h"
#include "platform/cp437.h"
#include "ui/attr.h"
#include "ui/program.h"

namespace stirps {

void ShowWeekday(Program& p) {
  DateState& d = p.dates;
  const long long count = CountWeekdayDays(static_cast<long long>(d.dateDay), static_cast<int>(d.dateMonth),
                                           static_cast<long long>(d.dateYear));
  d.weekdayDayCount = static_cast<double>(count);
  const std::string& weekday = p.tables.weekdayName[static_cast<std::size_t>(WeekdayIndexOf(count))];

  if (d.birthDateMode) {
    d.birthDateMode = false;
    d.weekdayRow = 2;
  } else {
    CloseWindow(p);
    d.weekdayRow = 1;
    OpenWindow(p, 2, 41, 3, 36, FNattr(14, 0), 2, 2, 1);
    p.work.resultWindowOpen = -1;
  }
  CentreInWindow(p, d.weekdayRow, WeekdaySentence(weekday));
  if (d.warningYear < kFirstNewStyleYear) ShowOldStyleWarning(p);
}

}  // namespace stirps
