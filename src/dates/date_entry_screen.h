// The date and age prompts of the date routines, in the input panel drawn
// at kDatePanelTop, and the Old Style warning.
#pragma once

namespace stirps {

struct Toolkit;
struct StartupTables;
struct DateState;

inline constexpr int kDatePanelTop = 12;

// Asks day, month and year on panel rows 1 to 3 until they make a real
// date, then stores it in dates. A bad day, or a day too large for its
// month, asks the whole date again; a bad month only the month, a bad year
// only the year.
void ReadDate(Toolkit& p, const StartupTables& tables, DateState& dates);

// Panel rows 4, 5 and 6; each asks only itself again.
void ReadAgeYears(Toolkit& p, DateState& dates);
void ReadAgeMonths(Toolkit& p, DateState& dates);
void ReadAgeDays(Toolkit& p, DateState& dates);

// Beep, then "Check Old Style/New Style date explanation" for 2.5 seconds.
void ShowOldStyleWarning(Toolkit& p);

}  // namespace stirps
