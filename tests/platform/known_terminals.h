// Real terminfo entries the program is checked against: what each
// declares, as infocmp shows it, and the traits the program then takes.
// They come from Debian packages; a missing one is a failure that names
// its package, never a silent pass.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "platform/terminal_traits.h"
#include "platform/terminfo.h"

namespace stirps {

struct KnownTerminal {
  const char* term;
  const char* package;
  TerminfoEntry declared;
  TerminalTraits traits;
};

// Declared: colours, direct colour, bce, ech, rep, hpa, vpa, cup, kmous.
// Traits: colours, erase in colour, ECH, REP, CHA, VPA, the mouse.
// clang-format off
inline const KnownTerminal kKnownTerminals[] = {
    {"xterm-256color", "ncurses-base", {256, false, true, true, true, true, true, true, true},
     {Colours::Ansi256, true, true, true, true, true, true}},
    {"xterm", "ncurses-base", {8, false, true, true, true, true, true, true, true},
     {Colours::Ansi, true, true, true, true, true, true}},
    {"xterm-mono", "ncurses-base", {0, false, false, false, false, false, false, true, true},
     {Colours::Mono, false, false, false, false, false, true}},
    {"vt220", "ncurses-base", {0, false, false, true, false, false, false, true, false},
     {Colours::Mono, false, true, false, false, false, false}},
    {"vt320", "ncurses-term", {0, false, false, true, false, false, false, true, false},
     {Colours::Mono, false, true, false, false, false, false}},
    // Its kmous is gpm's: the mouse is left to gpm there.
    {"linux", "ncurses-base", {8, false, true, true, false, true, true, true, true},
     {Colours::Ansi, true, true, false, true, true, false}},
    // GNU screen 4.9 ignores REP, erases in its own colours and has no ECH.
    {"screen", "ncurses-base", {8, false, false, false, false, true, true, true, true},
     {Colours::Ansi, false, false, false, true, true, true}},
    {"screen-256color", "ncurses-base", {256, false, false, false, false, true, true, true, true},
     {Colours::Ansi256, false, false, false, true, true, true}},
    // REP by the program's correction: tmux draws it.
    {"tmux-256color", "ncurses-base", {256, false, false, false, false, true, true, true, true},
     {Colours::Ansi256, false, false, true, true, true, true}},
    {"rxvt", "ncurses-base", {8, false, true, false, false, true, true, true, true},
     {Colours::Ansi, true, false, false, true, true, true}},
    {"rxvt-unicode-256color", "ncurses-base", {256, false, true, true, false, true, true, true, true},
     {Colours::Ansi256, true, true, false, true, true, true}},
    {"xterm-kitty", "kitty-terminfo", {256, true, false, true, true, true, true, true, true},
     {Colours::TrueColour, false, true, true, true, true, true}},
    {"alacritty", "ncurses-term", {256, false, true, true, true, true, true, true, true},
     {Colours::Ansi256, true, true, true, true, true, true}},
    {"foot", "foot-terminfo", {256, true, true, true, true, true, true, true, true},
     {Colours::TrueColour, true, true, true, true, true, true}},
    // Its sequences begin with the 8-bit CSI, the same as ESC [ to it.
    {"xterm-8bit", "ncurses-term", {8, false, true, true, false, true, true, true, true},
     {Colours::Ansi, true, true, false, true, true, true}},
    // Its cup has padding ($<5>), which is no part of the sequence.
    {"vt100", "ncurses-base", {0, false, false, false, false, false, false, true, false},
     {Colours::Mono, false, false, false, false, false, false}},
};
// clang-format on

// Both named field by field in a failure.
inline void PrintTo(const TerminfoEntry& e, std::ostream* os) {
  *os << "{colours " << e.colours << ", direct " << e.directColour << ", bce " << e.backgroundErase << ", ech "
      << e.eraseCharacters << ", rep " << e.repeat << ", hpa " << e.columnAddress << ", vpa " << e.rowAddress
      << ", cup " << e.cursorAddress << ", kmous " << e.mouse << "}";
}
inline void PrintTo(const TerminalTraits& t, std::ostream* os) {
  *os << "{colours " << static_cast<int>(t.colours) << ", erase in colour " << t.backgroundErase << ", ECH "
      << t.eraseCharacters << ", REP " << t.repeat << ", CHA " << t.columnMoves << ", VPA " << t.rowMoves << ", mouse "
      << t.mouse << "}";
}

// The entry as this machine's database has it, corrected as the program
// corrects it; a failure naming the package when it is missing.
inline std::optional<TerminfoEntry> InstalledEntry(const KnownTerminal& t) {
  std::optional<TerminfoEntry> entry = EntryFor(t.term);
  if (!entry) ADD_FAILURE() << "no terminfo entry for " << t.term << ": install Debian's " << t.package;
  return entry;
}

}  // namespace stirps
