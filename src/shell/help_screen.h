// The help page and the quit notice of the main menu.
#pragma once

namespace stirps {

struct Toolkit;

// The page of routines; any key returns to the main menu, bar on "Quit".
void ShowHelp(Toolkit& p);
// The closing notice, left on the screen; the cursor ends at row 22.
void ShowQuit(Toolkit& p);

}  // namespace stirps
