// The date and age prompts of the date routines, in the input panel drawn
// at kDatePanelTop, and the Old Style warning.
#pragma once

#include <string>

namespace stirps {

struct Toolkit;
struct StartupTables;
struct DateState;

inline constexpr int kDatePanelTop = 12;

// The day and the month of a date being entered.
struct DayAndMonth {
  double day;
  int month;
};

// Asks the day and the month on panel rows 1 and 2, each time with rows 2
// and 3 blanked first, until the day is 1-31, the month named and the day
// one that `fits` the month; a bad month asks only the month again.
DayAndMonth ReadDayAndMonth(Toolkit& ui, const StartupTables& tables, bool (*fits)(double day, int month));

// Reads the year's entry on panel row 3 with no check.
std::string ReadYearEntry(Toolkit& ui);

// Asks day, month and year on panel rows 1 to 3 until they make a real
// date, then stores it in dates. A bad day, or a day too large for its
// month, asks the whole date again; a bad month only the month, a bad year
// only the year.
void ReadDate(Toolkit& ui, const StartupTables& tables, DateState& dates);

// Panel rows 4, 5 and 6; each asks only itself again.
void ReadAgeYears(Toolkit& ui, DateState& dates);
void ReadAgeMonths(Toolkit& ui, DateState& dates);
void ReadAgeDays(Toolkit& ui, DateState& dates);

// Beep, then "Check Old Style/New Style date explanation" for 2.5 seconds.
void ShowOldStyleWarning(Toolkit& ui);

}  // namespace stirps
