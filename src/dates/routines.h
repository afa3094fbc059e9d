// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Program;

void RunDayOfWeek(Program& p);  // "Day of Week from Date"
void RunDateOfBirth(Program& p);  // "Date of Birth from Age"
void ShowCalendarInfo(Program& p);  // "Date Information"

}  // namespace stirps
