// Start-up: the shared tables, the blue screen and the welcome window.
#pragma once

namespace stirps {

struct Program;

void FillStartupTables(Program& p);
// Clears to white on blue, shows the welcome window for one second and
// closes it again.
void ShowWelcome(Program& p);

}  // namespace stirps
