// The escape sequences the program sends, each spelt here and nowhere else:
// ECMA-48 control sequences, the DEC private modes it changes, and the
// keypad mode. Every function returns the bytes of one sequence; a count or
// place of 1, the sequence's default, is left out.
#pragma once

#include <string>
#include <string_view>

namespace stirps::esc {

// CSI, which begins every control sequence here.
inline constexpr std::string_view kCsi = "\x1b[";

// DEC private modes: set with CSI ? n h, reset with CSI ? n l, one mode a
// sequence (libvterm and others read only the first parameter).
enum class DECMode : int {
  LineWrap = 7,
  CursorShown = 25,
  MouseButtons = 1000,  // presses, releases and the wheel are reported
  MouseSgr = 1006,      // ... as ESC [ < b ; x ; y M, for any column
  BracketedPaste = 2004,
};
std::string SetMode(DECMode mode);
std::string ResetMode(DECMode mode);

// DECKPNM: the keypad sends digits, not application codes.
std::string KeypadNumeric();

// Cursor moves: CUP to a row and column (1-based), CUU, CUD, CUF and CUB
// by n cells, CHA to a column and VPA to a row of the cursor's own column
// or row.
std::string CursorTo(int row, int col);
std::string CursorUp(int n);
std::string CursorDown(int n);
std::string CursorForward(int n);
std::string CursorBack(int n);
std::string CursorColumn(int col);
std::string CursorRow(int row);

// Erases: ECH, n cells from the cursor on; EL and ED from the cursor to
// the end of its line, of the screen; the whole screen with the cursor
// home.
std::string EraseCharacters(int n);
std::string EraseToLineEnd();
std::string EraseToScreenEnd();
std::string ClearScreen();

// REP: the character just written, n more times.
std::string RepeatCharacter(int n);

// SGR with the given parameters, each appended to the list after a ';'
// unless it is the first; SGR 0, the terminal's own colours and no
// attributes.
void AppendParameter(std::string& params, int n);
std::string Rendition(std::string_view params);
std::string DefaultRendition();

}  // namespace stirps::esc
