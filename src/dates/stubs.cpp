// Placeholders until the screens of this subsystem are written: each item
// clears the work area (done by the menu tree) and comes straight back.
#include "dates/routines.h"

namespace stirps {

void RunDayOfWeek(Program&) {}
void RunDateOfBirth(Program&) {}
void ShowCalendarInfo(Program&) {}

}  // namespace stirps
