// Waiting for keys and for time, with the screen shown first.
#pragma once

namespace stirps {

struct Toolkit;

// Shows the screen, then reads one key character (0 starts an extended key).
int ReadKeyChar(Toolkit& p);
// Reads one whole keystroke: an extended key is reduced to its scan code,
// so nothing of it is left over.
int ReadKeystroke(Toolkit& p);
// Waits for one keystroke where any key will do. Pasted text is no
// keystroke: it is read and passed over.
void WaitForAnyKey(Toolkit& p);
// Shows the screen, then waits; keys typed meanwhile stay queued.
void WaitSeconds(Toolkit& p, double seconds);

}  // namespace stirps
