// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Toolkit;

void RunCousinCalculator(Toolkit& p);  // "Cousin Calculator"
void RunCommonAncestorCalculator(Toolkit& p);  // "Common Ancestor Calculator"
void ShowRelationshipChart(Toolkit& p);  // "Relationship Chart"

}  // namespace stirps
