// Key scripts for tests and replays: UTF-8 text where each character is
// typed as itself (as a terminal's keys are read, so a character the code
// page lacks is the stand-in), <Name> stands for a special key, <lt> types
// "<", and a line break is not a key. Names: Enter, Esc, Bksp, Tab, Up,
// Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, Centre (keypad 5),
// F1..F12, each also with Shift-, Ctrl- or Alt- before it; Alt-x for Alt
// with any printable character x; Unknown for a sequence that names no
// key. <Paste>text</Paste> pastes the text, line breaks included, as a
// terminal's bracketed paste. The mouse, as a terminal reports it: <Click
// row,col> and <RightClick row,col> press and release a button on a cell
// (1-based), <WheelUp> and <WheelDown> turn the wheel a notch (on cell
// 1,1, or on <WheelUp row,col>).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keystroke.h"

namespace stirps {

struct KeyScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<Keystroke> ParseKeyScript(std::string_view script);

}  // namespace stirps
