// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Toolkit;

void ShowGenerationTable(Toolkit& ui);     // "Ancestor Nos. by Generation"
void AhnentafelRelationship(Toolkit& ui);  // "Relationship Between 2 Nos."
void ChartPosition(Toolkit& ui);           // "Chart No. for Ahnen. Number"
void ShowSampleChart(Toolkit& ui);         // "Sample Ancestor Chart"
void ShowAhnentafelInfo(Toolkit& ui);      // "Ahnentafel Information"
void ShowSampleList(Toolkit& ui);          // "Sample Ahnentafel List"
void ShowTinyTafelExample(Toolkit& ui);    // "Tiny Tafel Example"

}  // namespace stirps
