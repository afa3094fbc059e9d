#include "platform/terminal_modes.h"

#include "platform/escapes.h"

namespace stirps {

namespace {

using esc::DECMode;

// The DEC private modes of the run: whether each is set while the program
// runs; at every restore each goes back to the other state, the one a
// shell expects. Each is sent in a sequence of its own.
struct RunMode {
  DECMode mode;
  bool setWhileRunning;
  bool mouse = false;  // sent only when the run has the mouse
};
constexpr RunMode kRunModes[] = {
    // clang-format off
    {DECMode::CursorShown, false},
    {DECMode::LineWrap, false},
    {DECMode::BracketedPaste, true},
    {DECMode::MouseButtons, true, true},
    {DECMode::MouseSgr, true, true},
    // clang-format on
};

// The modes as they are while running or not; only the mouse's, or all
// but the mouse's when the run has none.
enum class Which { All, MouseOnly };
std::string Modes(bool running, Mouse mouse, Which which = Which::All) {
  std::string out;
  for (const RunMode& m : kRunModes) {
    if ((m.mouse && mouse == Mouse::Off) || (!m.mouse && which == Which::MouseOnly)) continue;
    out += m.setWhileRunning == running ? esc::SetMode(m.mode) : esc::ResetMode(m.mode);
  }
  return out;
}

}  // namespace

termios RawModes(const termios& found) {
  termios raw = found;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

std::string SetUpSequence(Mouse mouse) { return Modes(true, mouse) + esc::KeypadNumeric(); }

std::string RestoreSequence(int row, int col, Mouse mouse) {
  std::string out = esc::DefaultRendition();
  if (row > 0) out += esc::CursorTo(row, col) + esc::EraseToScreenEnd();
  return out + Modes(false, mouse);
}

std::string MouseReports(Mouse mouse, bool on) { return Modes(on, mouse, Which::MouseOnly); }

std::string ScrollOffSequence(int rows) {
  return esc::CursorTo(rows, 1) + std::string(static_cast<std::size_t>(rows), '\n');
}

}  // namespace stirps
