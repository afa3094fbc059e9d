// The shell's own screens: the welcome window, help and quit.
#include <gtest/gtest.h>

#include "support/harness.h"
#include "support/screen_reading.h"

namespace stirps::testing {
namespace {

// A harness whose screen is the one shown during the n-th timed wait.
Harness ScreenDuringWait(const Harness& h, std::size_t n) {
  Harness view;
  const std::vector<ScreenImage> screens = h.WaitScreens();
  if (n < screens.size()) view.ui.screen.image = screens[n];
  return view;
}

// What each screen shows is kept in the golden screens (tests/screens);
// these are the rules a screen file cannot show: timing, keys, the end.
TEST(Welcome, ShownAtOnceForOneSecond) {
  Harness h;
  h.RunProgram();
  ASSERT_EQ(h.Waits().front(), 1);
  // The welcome window is drawn at once: no animation frames before its wait.
  EXPECT_EQ(h.console.events().front().kind, ConsoleEvent::Kind::Frame);
  EXPECT_EQ(h.console.events()[1].kind, ConsoleEvent::Kind::Wait);
  // The banner: rows of 56 full blocks and blanks, solid at top and bottom,
  // at least four blocks at each end of every row.
  const Harness w = ScreenDuringWait(h, 0);
  for (int i = 0; i < 7; ++i) {
    const std::string row = w.Text(9 + i, 13, 56);
    EXPECT_EQ(row.substr(0, 12), "████") << i;
    EXPECT_EQ(row.substr(row.size() - 12), "████") << i;
    EXPECT_EQ(row.find_first_not_of("█ "), std::string::npos) << i;
  }
  EXPECT_EQ(w.Text(9, 13, 56), Repeated("█", 56));
  EXPECT_EQ(w.Text(15, 13, 56), Repeated("█", 56));
  // The version line follows the CMake project's version.
  const std::string versionLine = Trimmed(w.Text(19, 3, 76));
  EXPECT_EQ(versionLine.rfind("Version " STIRPS_PROJECT_VERSION ", ", 0), 0u) << versionLine;
}

// Page 1 leads to page 2 and page 2 to the main menu, each left with any
// one key, an extended one too.
TEST(Help, EachPageLeavesWithAnyKeyAndTheLastOnQuit) {
  Harness second("<Enter><F7>");
  EXPECT_EQ(second.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(second.Text(2, 42, 38), "            SOUNDEX MENU              ");
  EXPECT_EQ(second.ui.windows.windowCount, 1);  // page 1 closed before page 2 opened

  Harness h("<Enter><F7>x");
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗");
  EXPECT_EQ(h.Attr(10, 3), 0x70);  // the bar on Quit
  EXPECT_EQ(h.console.keysLeft(), 0u);
}

// Both pages stand in one window: frame, title, footer, colours and the
// divider at column 40 are the same cell for cell; only the rows inside differ.
TEST(Help, TheSecondPageIsTheFirstPagesWindow) {
  Harness first("<Enter>");
  Harness second("<Enter>x");
  ASSERT_EQ(first.RunProgram(), RunEnd::WaitingForKey);
  ASSERT_EQ(second.RunProgram(), RunEnd::WaitingForKey);
  for (const int row : {1, 24}) EXPECT_EQ(second.Row(row), first.Row(row)) << row;
  for (int row = 1; row <= 25; ++row) {
    for (const int col : {1, 2, 80}) EXPECT_EQ(second.Text(row, col, 1), first.Text(row, col, 1)) << row << "," << col;
    for (int col = 1; col <= 80; ++col) EXPECT_EQ(second.Attr(row, col), first.Attr(row, col)) << row << "," << col;
  }
  for (int row = 2; row <= 23; ++row) EXPECT_EQ(second.Text(row, 40, 1), "│") << row;
}

// Alt, Shift+Tab and other sequences close each page whole: nothing of them
// reaches the next page or the main menu, whose bar stays on Quit.
TEST(Help, ModifiedKeysCloseThePageWhole) {
  for (const std::string key : {"<Alt-P>", "<Alt-Enter>", "<Shift-Tab>", "<Centre>", "<Unknown>", "<Shift-F3>"}) {
    Harness h("<Enter>" + key + key);
    EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey) << key;
    EXPECT_EQ(h.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗") << key;
    EXPECT_EQ(h.Attr(10, 3), 0x70) << key;
  }
}

TEST(Help, EnterAtOnceAfterHelpQuits) {
  Harness h("<Enter>xx<Enter>");
  EXPECT_EQ(h.RunProgram(), RunEnd::Returned);
}

TEST(Quit, NoticeStaysAndTheCursorEndsOnRow22) {
  Harness h("<Down><Enter>");
  EXPECT_EQ(h.RunProgram(), RunEnd::Returned);
  EXPECT_EQ(h.ui.screen.cursorRow(), 22);
  EXPECT_EQ(h.ui.screen.cursorCol(), 1);
  EXPECT_EQ(h.ui.screen.currentAttr, 0x1F);
  EXPECT_EQ(h.ui.windows.windowCount, 1);            // not closed
  EXPECT_TRUE(h.Waits() == std::vector<double>{1});  // nothing awaited after the welcome second
}

}  // namespace
}  // namespace stirps::testing
