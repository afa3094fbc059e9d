// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Program;

void RunCousinCalculator(Program& p);  // "Cousin Calculator"
void RunCommonAncestorCalculator(Program& p);  // "Common Ancestor Calculator"
void ShowRelationshipChart(Program& p);  // "Relationship Chart"

}  // namespace stirps
