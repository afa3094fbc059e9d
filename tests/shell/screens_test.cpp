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

// The second page's header row, as the first page's left and right halves
// write their section headers.
constexpr const char* kSecondPageHeader = "│              DATE MENU              │             SOUNDEX MENU              │";

// Any key, an extended one too, turns the first page to the second, and
// any key on the second goes back to the main menu with its bar on Quit.
TEST(Help, AnyKeyTurnsThePageThenReturnsToTheMainMenuOnQuit) {
  Harness turned("<Enter><F7>");
  EXPECT_EQ(turned.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(turned.Text(2, 2, 79), kSecondPageHeader);
  EXPECT_EQ(turned.ui.windows.windowCount, 1);  // the first page closed before the second opened
  Harness back("<Enter><F7>q");
  EXPECT_EQ(back.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(back.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗");
  EXPECT_EQ(back.Attr(10, 3), 0x70);  // the bar on Quit
  EXPECT_EQ(back.console.keysLeft(), 0u);
}

// Alt, Shift+Tab and other sequences close each page whole: nothing of
// them reaches the page after or the main menu, whose bar stays on Quit.
TEST(Help, ModifiedKeysCloseEachPageWhole) {
  for (const std::string key : {"<Alt-P>", "<Alt-Enter>", "<Shift-Tab>", "<Centre>", "<Unknown>", "<Shift-F3>"}) {
    Harness h("<Enter>" + key);
    EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey) << key;
    EXPECT_EQ(h.Text(2, 2, 79), kSecondPageHeader) << key;
    Harness back("<Enter>" + key + key);
    EXPECT_EQ(back.RunProgram(), RunEnd::WaitingForKey) << key;
    EXPECT_EQ(back.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗") << key;
    EXPECT_EQ(back.Attr(10, 3), 0x70) << key;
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
  EXPECT_EQ(h.ui.windows.windowCount, 1);  // not closed
  EXPECT_TRUE(h.Waits() == std::vector<double>{1});  // nothing awaited after the welcome second
}

}  // namespace
}  // namespace stirps::testing
