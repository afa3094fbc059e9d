// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Program;

void ShowLandConversions(Program& p);  // "Land Measurement Conversions"
void ShowSectionMeasurements(Program& p);  // "Section Land Measurements"
void ShowTownshipLayout(Program& p);  // "Typical Township Layout"

}  // namespace stirps
