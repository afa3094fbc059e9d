// What the renderer may send to the terminal it finds itself on: which
// colours, and which of the cheaper ECMA-48 sequences, chosen from the
// environment (NO_COLOR, TERM, COLORTERM).
#pragma once

namespace stirps {

enum class Colours {
  Ansi,        // the sixteen ANSI colours, bright foregrounds as bright codes
  Ansi256,     // the same, but brown as the 256-colour index nearest #AA5500
  TrueColour,  // the exact classic palette as 24-bit colour
  Mono,        // no colour: reverse video for light backgrounds, bold for bright text
};

struct TerminalTraits {
  Colours colours = Colours::Ansi;
  // Erasing (ED, EL, ECH) fills cells with the current background colour.
  // Where this is false, blanks are written as spaces.
  bool backgroundErase = false;
  // The terminal takes column and row moves (CHA, VPA); else only VT100 moves.
  bool columnMoves = false;
  // The terminal repeats the one-byte character just written (REP).
  bool repeat = false;
  friend bool operator==(const TerminalTraits&, const TerminalTraits&) = default;
};

// From the given variables; a null pointer is an unset variable.
TerminalTraits TraitsFor(const char* noColor, const char* term, const char* colorTerm, const char* tmux);
// From this process's environment.
TerminalTraits ModeFromEnvironment();

}  // namespace stirps
