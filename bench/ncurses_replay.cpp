#include "ncurses_replay.h"

#include <ncursesw/curses.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/palette.h"
#include "text/cp437.h"

namespace stirps {

namespace {

// Classic colour order to ANSI's, as the renderer sends them; brown is the
// 256-colour index nearest the classic one, as on the same terminal.
constexpr std::array<short, 8> kAnsiOf = {0, 4, 2, 6, 1, 5, 3, 7};

short CursesColour(int classic) {
  if (classic == kBrown) return k256ColourBrown;
  return static_cast<short>(kAnsiOf[static_cast<std::size_t>(classic & 7)] + (classic & 8));
}

}  // namespace

struct NcursesReplay::State {
  FILE* out = nullptr;
  FILE* in = nullptr;
  SCREEN* screen = nullptr;
  long written = 0;
};

NcursesReplay::NcursesReplay() : state_(std::make_unique<State>()) {
  // ncurses writes UTF-8 only in a UTF-8 locale; elsewhere it would send
  // blanks for the frame characters.
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr && std::setlocale(LC_CTYPE, "") == nullptr) {
    throw std::runtime_error("no UTF-8 locale for ncurses");
  }
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  state_->out = std::tmpfile();
  state_->in = std::fopen("/dev/null", "r");
  if (state_->out == nullptr || state_->in == nullptr) throw std::runtime_error("no temporary file for ncurses");
  state_->screen = newterm("xterm-256color", state_->out, state_->in);
  if (state_->screen == nullptr) throw std::runtime_error("ncurses does not know xterm-256color");
  set_term(state_->screen);
  start_color();
  // One pair for each of the 128 colour combinations the screen can have.
  for (int attr = 0; attr < 128; ++attr) {
    init_pair(static_cast<short>(attr + 1), CursesColour(attr & 15), CursesColour((attr >> 4) & 7));
  }
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
}

NcursesReplay::~NcursesReplay() {
  set_term(state_->screen);
  endwin();
  delscreen(state_->screen);
  std::fclose(state_->out);
  std::fclose(state_->in);
}

long NcursesReplay::Show(const ScreenImage& screen) {
  set_term(state_->screen);
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      const Cell& cell = screen.At(row, col);
      const wchar_t glyph[2] = {static_cast<wchar_t>(kCp437Glyphs[cell.ch]), L'\0'};
      cchar_t cc;
      setcchar(&cc, glyph, (cell.attr & 0x80) ? A_BLINK : A_NORMAL, static_cast<short>((cell.attr & 0x7F) + 1),
               nullptr);
      mvwadd_wch(stdscr, row - 1, col - 1, &cc);  // the last cell reports an error, but is drawn
    }
  }
  const bool cursor = screen.cursorVisible && ScreenImage::OnScreen(screen.cursorRow, screen.cursorCol);
  curs_set(cursor ? 1 : 0);
  if (cursor) wmove(stdscr, screen.cursorRow - 1, screen.cursorCol - 1);
  wnoutrefresh(stdscr);
  doupdate();
  std::fflush(state_->out);
  const long now = lseek(fileno(state_->out), 0, SEEK_END);
  const long bytes = now - state_->written;

  state_->written = now;
  return bytes;
}

}  // namespace stirps
