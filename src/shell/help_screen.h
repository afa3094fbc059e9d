// The help page and the quit notice of the main menu.
#pragma once

namespace stirps {

struct Toolkit;

// The pages of routines, each left with any key; after the last the main
// menu comes back with the bar on "Quit".
void ShowHelp(Toolkit& ui);
// The closing notice, left on the screen; the cursor ends at row 22.
void ShowQuit(Toolkit& ui);

}  // namespace stirps
