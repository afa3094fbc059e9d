// Placeholders until the screens of this subsystem are written: each item
// clears the work area (done by the menu tree) and comes straight back.
#include "relationship/routines.h"

namespace stirps {

void RunCousinCalculator(Program&) {}
void RunCommonAncestorCalculator(Program&) {}
void ShowRelationshipChart(Program&) {}

}  // namespace stirps
