// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Toolkit;

void ShowLandConversions(Toolkit& p);  // "Land Measurement Conversions"
void ShowSectionMeasurements(Toolkit& p);  // "Section Land Measurements"
void ShowTownshipLayout(Toolkit& p);  // "Typical Township Layout"

}  // namespace stirps
