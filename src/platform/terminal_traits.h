// What the program may ask of the terminal it finds itself on: which
// colours and which of the cheaper ECMA-48 sequences the renderer may
// send, and whether the mouse is reported. It comes from the terminal's
// terminfo entry (with a short list of corrections for entries known to
// be wrong) and from NO_COLOR and COLORTERM; never from the TERM name
// alone, the Linux console's mouse aside.
#pragma once

#include <optional>
#include <string>

#include "platform/terminfo.h"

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
  // Where this is false, erased cells take the terminal's own colours.
  bool backgroundErase = false;
  bool eraseCharacters = false;  // ECH
  bool repeat = false;           // REP: the one-byte character just written, again
  bool columnMoves = false;      // CHA; else only VT100 moves
  bool rowMoves = false;         // VPA; else only VT100 moves
  bool mouse = false;            // it reports the mouse's buttons and wheel when asked
  friend bool operator==(const TerminalTraits&, const TerminalTraits&) = default;
};

// The entry for term as the program takes it, corrected where it is known
// to be wrong; nullopt when TERM is unset, empty or dumb, or has no entry.
std::optional<TerminfoEntry> EntryFor(const char* term);

// The traits for a terminal with the given entry (nullopt: none) and
// variables (null: unset). With no entry the terminal gets VT100 moves
// and written blanks, in colour unless TERM is unset, empty or dumb.
TerminalTraits TraitsFor(const std::optional<TerminfoEntry>& entry, const char* term, const char* noColor,
                         const char* colorTerm);
// The same for TERM=term, with its entry from this machine's database.
TerminalTraits TraitsForTerm(const char* term, const char* noColor = nullptr, const char* colorTerm = nullptr);

// This process's terminal, from TERM, NO_COLOR and COLORTERM; nullopt,
// with the reason in error, when its entry says it cannot place the
// cursor as the program must.
std::optional<TerminalTraits> TraitsOfThisTerminal(std::string& error);

}  // namespace stirps
