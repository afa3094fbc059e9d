// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Toolkit;

void RunCousinCalculator(Toolkit& ui);          // "Cousin Calculator"
void RunCommonAncestorCalculator(Toolkit& ui);  // "Common Ancestor Calculator"
void ShowRelationshipChart(Toolkit& ui);        // "Relationship Chart"

}  // namespace stirps
