// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Toolkit;

void RunHenryRelationship(Toolkit& p);  // "Henry No. Relationships"
void ShowHenryInfo(Toolkit& p);  // "Henry System Information"
void RunHenryEquivalency(Toolkit& p);  // "Henry No. Equivalencies"

}  // namespace stirps
