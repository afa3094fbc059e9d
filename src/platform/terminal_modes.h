// The terminal modes the program changes while it runs, each named once,
// and the sequences that set them up and put them back.
#pragma once

#include <termios.h>

#include <string>

namespace stirps {

// The termios modes of the program's run, from those found: raw keys, no
// echo, no signals from Ctrl+C or Ctrl+Z, output as it is written.
termios RawModes(const termios& found);

// Whether the run has the terminal report the mouse. Off, no mouse mode
// is ever sent, on or off.
enum class Mouse { Off, On };

// Everything else the run needs: cursor hidden, no line wrap (so the last
// cell of the screen never scrolls it), bracketed paste, the mouse's
// presses and wheel reported (no motion), keypad numeric.
std::string SetUpSequence(Mouse mouse);

// Hands the terminal back: the terminal's own colours, the cursor at row,
// col with everything from there to the end of the screen erased (row 0
// leaves the cursor where it is and erases nothing), and every mode of
// the run as a shell expects it.
std::string RestoreSequence(int row, int col, Mouse mouse);

// The mouse's modes alone, turned off or back on: at the size notice the
// mouse selects text as it does in the shell.
std::string MouseReports(Mouse mouse, bool on);

// Pushes what the terminal shows into its scrollback: as many line feeds
// from the bottom row as it has rows.
std::string ScrollOffSequence(int rows);

}  // namespace stirps
