// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Toolkit;
struct StartupTables;
struct DateState;

void RunDayOfWeek(Toolkit& ui, const StartupTables& tables, DateState& dates);    // "Day of Week from Date"
void RunDateOfBirth(Toolkit& ui, const StartupTables& tables, DateState& dates);  // "Date of Birth from Age"
void ShowCalendarInfo(Toolkit& ui);                                               // "Date Information"
void RunOldNewStyle(Toolkit& ui, const StartupTables& tables);                    // "Old Style/New Style Dates"

}  // namespace stirps
