// Waiting for keys and for time, with the screen shown first.
#pragma once

#include "platform/keystroke.h"

namespace stirps {

struct Toolkit;

// Shows the screen, then reads one keystroke, waiting without limit.
Keystroke ReadKeystroke(Toolkit& ui);
// Waits for one keystroke where any key will do, or a left click. Pasted
// text, the wheel and the other buttons are no keystroke: they are read
// and passed over.
void WaitForAnyKey(Toolkit& ui);
// Shows the screen, then waits; keys typed meanwhile stay queued.
void WaitSeconds(Toolkit& ui, double seconds);

}  // namespace stirps
