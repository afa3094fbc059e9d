// The terminal modes the program changes while it runs, each named once,
// and the sequences that set them up and put them back.
#pragma once

#include <termios.h>

#include <initializer_list>
#include <string>

namespace stirps {

// DEC private modes: set with CSI ? n h, reset with CSI ? n l.
enum class DECMode : int {
  LineWrap = 7,
  CursorShown = 25,
  BracketedPaste = 2004,
};

std::string Set(std::initializer_list<DECMode> modes);
std::string Reset(std::initializer_list<DECMode> modes);

// The termios modes of the program's run, from those found: raw keys, no
// echo, no signals from Ctrl+C or Ctrl+Z, output as it is written.
termios RawModes(const termios& found);

// Everything else the run needs: cursor hidden, no line wrap (so the last
// cell of the screen never scrolls it), bracketed paste, keypad numeric.
std::string SetUpSequence();

// Hands the terminal back: default colours, the cursor at row, col with
// everything from there to the end of the screen erased (row 0 leaves the
// cursor where it is and erases nothing), cursor shown, line wrap on,
// bracketed paste off.
std::string RestoreSequence(int row, int col);

// Pushes what the terminal shows into its scrollback: as many line feeds
// from the bottom row as it has rows.
std::string ScrollOffSequence(int rows);

}  // namespace stirps
