// Placeholders until the screens of this subsystem are written: each item
// clears the work area (done by the menu tree) and comes straight back.
#include "land/routines.h"

namespace stirps {

void ShowLandConversions(Program&) {}
void ShowSectionMeasurements(Program&) {}
void ShowTownshipLayout(Program&) {}

}  // namespace stirps
