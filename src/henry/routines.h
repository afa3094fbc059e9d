// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Program;

void RunHenryRelationship(Program& p);  // "Henry No. Relationships"
void ShowHenryInfo(Program& p);  // "Henry System Information"
void RunHenryEquivalency(Program& p);  // "Henry No. Equivalencies"

}  // namespace stirps
