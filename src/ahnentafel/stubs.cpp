// Placeholders until the screens of this subsystem are written: each item
// clears the work area (done by the menu tree) and comes straight back.
#include "ahnentafel/routines.h"

namespace stirps {

void ShowGenerationTable(Program&) {}
void AhnentafelRelationship(Program&) {}
void ChartPosition(Program&) {}
void ShowSampleChart(Program&) {}
void ShowAhnentafelInfo(Program&) {}
void ShowSampleList(Program&) {}
void ShowTinyTafelExample(Program&) {}

}  // namespace stirps
