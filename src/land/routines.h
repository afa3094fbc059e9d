// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Toolkit;

void ShowLandConversions(Toolkit& ui);      // "Land Measurement Conversions"
void ShowSectionMeasurements(Toolkit& ui);  // "Section Land Measurements"
void ShowTownshipLayout(Toolkit& ui);       // "Typical Township Layout"

}  // namespace stirps
