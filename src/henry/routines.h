// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Toolkit;

void RunHenryRelationship(Toolkit& ui);  // "Henry No. Relationships"
void ShowHenryInfo(Toolkit& ui);         // "Henry System Information"
void RunHenryEquivalency(Toolkit& ui);   // "Henry No. Equivalencies"

}  // namespace stirps
