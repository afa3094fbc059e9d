// The light-bar menu, driven entirely by the shared menu settings.
#pragma once

namespace stirps {

struct Toolkit;

// Opens the menu window, moves the bar with the arrow and keypad keys and
// the mouse's wheel, and leaves the item chosen with Enter or a click in
// menuChoice (0 after Esc or a right click). The window is closed again
// before it returns.
void LightBarMenu(Toolkit& ui);

}  // namespace stirps
