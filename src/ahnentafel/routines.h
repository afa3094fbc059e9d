// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Program;

void ShowGenerationTable(Program& p);  // "Ancestor Nos. by Generation"
void AhnentafelRelationship(Program& p);  // "Relationship Between 2 Nos."
void ChartPosition(Program& p);  // "Chart No. for Ahnen. Number"
void ShowSampleChart(Program& p);  // "Sample Ancestor Chart"
void ShowAhnentafelInfo(Program& p);  // "Ahnentafel Information"
void ShowSampleList(Program& p);  // "Sample Ahnentafel List"
void ShowTinyTafelExample(Program& p);  // "Tiny Tafel Example"

}  // namespace stirps
