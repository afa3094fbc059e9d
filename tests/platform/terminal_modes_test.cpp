// The sequences that set the terminal up for the run and hand it back:
// each DEC private mode in a sequence of its own, since libvterm (the
// terminal of Neovim and Vim) and others act on the first parameter only.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal_modes.h"

namespace stirps {
namespace {

TEST(TerminalModes, SetUpAndRestoreSendOneModeASequence) {
  struct Row {
    const char* what;
    std::string sent, expected;
  };
  const Row rows[] = {
      {"set-up", SetUpSequence(Mouse::On), "\x1b[?25l\x1b[?7l\x1b[?2004h\x1b[?1000h\x1b[?1006h\x1b>"},
      {"restore at Quit", RestoreSequence(22, 1, Mouse::On),
       "\x1b[0m\x1b[22H\x1b[J\x1b[?25h\x1b[?7h\x1b[?2004l\x1b[?1000l\x1b[?1006l"},
      {"restore after a crash", RestoreSequence(25, 1, Mouse::On),
       "\x1b[0m\x1b[25H\x1b[J\x1b[?25h\x1b[?7h\x1b[?2004l\x1b[?1000l\x1b[?1006l"},
      {"restore in place", RestoreSequence(0, 0, Mouse::On),
       "\x1b[0m\x1b[?25h\x1b[?7h\x1b[?2004l\x1b[?1000l\x1b[?1006l"},
      {"the mouse off at the size notice", MouseReports(Mouse::On, false), "\x1b[?1000l\x1b[?1006l"},
      {"... and on again after it", MouseReports(Mouse::On, true), "\x1b[?1000h\x1b[?1006h"},
      // Without the mouse no mouse mode is sent at all, not even to turn it off.
      {"set-up, no mouse", SetUpSequence(Mouse::Off), "\x1b[?25l\x1b[?7l\x1b[?2004h\x1b>"},
      {"restore, no mouse", RestoreSequence(22, 1, Mouse::Off), "\x1b[0m\x1b[22H\x1b[J\x1b[?25h\x1b[?7h\x1b[?2004l"},
      {"the size notice, no mouse", MouseReports(Mouse::Off, false) + MouseReports(Mouse::Off, true), ""},
  };
  for (const Row& row : rows) EXPECT_EQ(row.sent, row.expected) << row.what;
}

}  // namespace
}  // namespace stirps
