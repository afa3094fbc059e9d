// The last step of both date routines: the weekday of the date in DateState.
#pragma once

namespace stirps {

struct Toolkit;
struct StartupTables;
struct DateState;

// With birthDateMode set, writes on row 2 of the current (birth date)
// window and clears the flag; otherwise closes the explanation window and
// opens its own result window, left open for PrepareWorkArea. Then shows
// the Old Style warning when warningYear is before 1753.
void ShowWeekday(Toolkit& ui, const StartupTables& tables, DateState& d);

}  // namespace stirps
