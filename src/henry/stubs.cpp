// Placeholders until the screens of this subsystem are written: each item
// clears the work area (done by the menu tree) and comes straight back.
#include "henry/routines.h"

namespace stirps {

void RunHenryRelationship(Program&) {}
void ShowHenryInfo(Program&) {}
void RunHenryEquivalency(Program&) {}

}  // namespace stirps
