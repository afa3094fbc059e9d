// Waiting for keys and for time, with the screen shown first.
#pragma once

namespace stirps {

struct Program;

// Shows the screen, then reads one key character (0 starts an extended key).
int ReadKeyChar(Program& p);
// Reads one whole keystroke: an extended key is reduced to its scan code,
// so nothing of it is left over.
int ReadKeystroke(Program& p);
// Waits for one keystroke where any key will do. Pasted text is no
// keystroke: it is read and passed over.
void WaitForAnyKey(Program& p);
// Shows the screen, then waits; keys typed meanwhile stay queued.
void WaitSeconds(Program& p, double seconds);

}  // namespace stirps
