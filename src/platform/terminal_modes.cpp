#include "platform/terminal_modes.h"

namespace stirps {

namespace {

constexpr char kCsi[] = "\x1b[";
constexpr char kDefaultColours[] = "\x1b[0m";
constexpr char kEraseToEnd[] = "\x1b[J";
constexpr char kKeypadNumeric[] = "\x1b>";

std::string DecModes(std::initializer_list<DECMode> modes, char final) {
  std::string out = std::string(kCsi) + "?";
  bool first = true;
  for (DECMode m : modes) {
    if (!first) out += ';';
    out += std::to_string(static_cast<int>(m));
    first = false;
  }
  return out + final;
}

std::string MoveTo(int row, int col) { return kCsi + std::to_string(row) + ";" + std::to_string(col) + "H"; }

}  // namespace

std::string Set(std::initializer_list<DECMode> modes) { return DecModes(modes, 'h'); }
std::string Reset(std::initializer_list<DECMode> modes) { return DecModes(modes, 'l'); }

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

std::string SetUpSequence() {
  return Reset({DECMode::CursorShown, DECMode::LineWrap}) + Set({DECMode::BracketedPaste}) + kKeypadNumeric;
}

std::string RestoreSequence(int row, int col) {
  std::string out = kDefaultColours;
  if (row > 0) out += MoveTo(row, col) + kEraseToEnd;
  return out + Set({DECMode::CursorShown, DECMode::LineWrap}) + Reset({DECMode::BracketedPaste});
}

std::string ScrollOffSequence(int rows) { return MoveTo(rows, 1) + std::string(static_cast<std::size_t>(rows), '\n'); }

}  // namespace stirps
