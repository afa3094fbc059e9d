// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Toolkit;

void ShowGenerationTable(Toolkit& p);  // "Ancestor Nos. by Generation"
void AhnentafelRelationship(Toolkit& p);  // "Relationship Between 2 Nos."
void ChartPosition(Toolkit& p);  // "Chart No. for Ahnen. Number"
void ShowSampleChart(Toolkit& p);  // "Sample Ancestor Chart"
void ShowAhnentafelInfo(Toolkit& p);  // "Ahnentafel Information"
void ShowSampleList(Toolkit& p);  // "Sample Ahnentafel List"
void ShowTinyTafelExample(Toolkit& p);  // "Tiny Tafel Example"

}  // namespace stirps
