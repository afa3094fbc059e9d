// The date and age prompts of the date routines, in the input panel drawn
// with panelTop 12, and the Old Style warning.
#pragma once

namespace stirps {

struct Program;

// Asks day, month and year on panel rows 1 to 3 until they make a real
// date, then stores it in p.dates. A bad day, or a day too large for its
// month, asks the whole date again; a bad month only the month, a bad year
// only the year.
void ReadDate(Program& p);

// Panel rows 4, 5 and 6; each asks only itself again.
void ReadAgeYears(Program& p);
void ReadAgeMonths(Program& p);
void ReadAgeDays(Program& p);

// Beep, then "Check Old Style/New Style date explanation" for 2.5 seconds.
void ShowOldStyleWarning(Program& p);

}  // namespace stirps
