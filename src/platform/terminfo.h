// What a terminal's own description, its terminfo entry, says it can do,
// as far as the program could use it. Read through ncurses' libtinfo.
#pragma once

#include <optional>
#include <string>

namespace stirps {

// A capability counts only when the entry spells it as the renderer sends
// it (padding aside): an entry whose column move is not CHA has none here.
struct TerminfoEntry {
  int colours = 0;               // colors#; 0 when the entry gives none
  bool directColour = false;     // RGB or Tc: 24-bit colour
  bool backgroundErase = false;  // bce: erasing fills with the current background
  bool eraseCharacters = false;  // ech: ECH
  bool repeat = false;           // rep: REP after the character
  bool columnAddress = false;    // hpa: CHA
  bool rowAddress = false;       // vpa: VPA
  bool cursorAddress = false;    // cup: CUP
  bool mouse = false;            // kmous: the terminal reports the mouse
  friend bool operator==(const TerminfoEntry&, const TerminfoEntry&) = default;
};

// The entry named term in the terminfo database; nullopt when there is no
// such entry (or no database). Never prints and never exits.
std::optional<TerminfoEntry> ReadTerminfo(const std::string& term);

}  // namespace stirps
