// The shell's own screens: the welcome window, every menu, help and quit.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "shell/help_page.h"
#include "shell/quit_page.h"
#include "shell/welcome_page.h"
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

TEST(Welcome, WindowTextsAndTiming) {
  Harness h;
  h.RunProgram();
  ASSERT_EQ(h.Waits().front(), 1);
  const Harness w = ScreenDuringWait(h, 0);
  EXPECT_EQ(w.Text(2, 2, 1), "╔");
  EXPECT_EQ(w.Text(24, 79, 1), "╝");
  EXPECT_EQ(w.Attr(10, 40), 0x4F);
  EXPECT_EQ(w.Attr(25, 40), 0x1F);  // no shadow: blue below
  EXPECT_EQ(w.Text(7, 36, 10), "WELCOME TO");
  for (int i = 0; i < 7; ++i) {
    const std::string row = w.Text(9 + i, 13, 56);
    EXPECT_EQ(row.substr(0, 12), "████") << i;            // at least four blocks each side
    EXPECT_EQ(row.substr(row.size() - 12), "████") << i;
    EXPECT_EQ(w.Text(9 + i, 12, 1), " ");
    EXPECT_EQ(w.Text(9 + i, 69, 1), " ");
  }
  EXPECT_EQ(w.Text(9, 13, 56), w.Text(15, 13, 56));  // solid first and last rows
  EXPECT_EQ(welcome_page::kSubtitle.size(), 40u);
  EXPECT_EQ(w.Text(17, 21, 40), Cp437ToUtf8(welcome_page::kSubtitle));
  // The version line follows the CMake project's version.
  const std::string versionLine = Trimmed(w.Text(19, 3, 76));
  EXPECT_EQ(versionLine.rfind("Version " STIRPS_PROJECT_VERSION ", ", 0), 0u) << versionLine;
  // The welcome window is drawn at once: no animation frames before its wait.
  EXPECT_EQ(h.console.events().front().kind, ConsoleEvent::Kind::Frame);
  EXPECT_EQ(h.console.events()[1].kind, ConsoleEvent::Kind::Wait);
}

TEST(Menus, EverySubMenuWithItsTitleAndItems) {
  struct Case {
    const char* path;  // from the first main menu, bar on Help
    std::string title;
    std::vector<std::string> items;
  } cases[] = {
      {"<Up><Up><Up><Up><Up><Up><Enter>", " Date Calculator ",
       {"Day of Week from Date", "Date of Birth from Age", "Date Information", "Main Menu"}},
      {"<Up><Up><Up><Up><Up><Enter>", " Soundex Menu ",
       {"Soundex Code from Name", "Soundex Information ", "Main Menu"}},
      {"<Up><Up><Up><Up><Enter>", " Ahnentafel Menu ",
       {"Ancestor Nos. by Generation", "Relationship Between 2 Nos.", "Chart No. for Ahnen. Number",
        "Sample Ancestor Chart", "Ahnentafel Information", "Sample Ahnentafel List", "Tiny Tafel Example",
        "Main Menu"}},
      {"<Up><Up><Up><Enter>", " Relationship Menu ",
       {"Cousin Calculator", "Common Ancestor Calculator", "Relationship Chart", "Main Menu"}},
      {"<Up><Up><Enter>", " Henry Menu ",
       {"Henry No. Relationships", "Henry System Information", "Henry No. Equivalencies", "Main Menu"}},
      {"<Up><Enter>", " Measurement Menu ",
       {"Land Measurement Conversions", "Section Land Measurements", "Typical Township Layout", "Main Menu"}},
  };
  for (const auto& c : cases) {
    Harness h(c.path);
    h.RunProgram();
    const int n = static_cast<int>(c.items.size());
    // Title centred between the frame's first and last columns (2 and 31),
    // items between columns 2 and 32, as the menu computes them.
    const int titleLen = static_cast<int>(c.title.size());
    EXPECT_EQ(h.Text(2, 16 - titleLen / 2, titleLen), c.title) << c.path;
    for (int i = 0; i < n; ++i) {
      const std::string& item = c.items[static_cast<std::size_t>(i)];
      const int len = static_cast<int>(item.size());
      EXPECT_EQ(h.Text(3 + i, 17 - len / 2, len), item) << c.path;
      EXPECT_EQ(h.Text(3 + i, 2, 1), "║");
    }
    EXPECT_EQ(h.Text(3 + n, 2, 30), "╚════════════════════════════╝") << c.path;
    EXPECT_EQ(h.Attr(3, 3), 0x70) << c.path;  // the bar on item 1
    EXPECT_EQ(h.Attr(4 + n, 4), 0) << c.path;  // the shadow row
  }
}

TEST(Menus, LongestItemFillsTheInside) {
  Harness h("<Up><Enter>");
  h.RunProgram();
  EXPECT_EQ(h.Text(3, 2, 30), "║Land Measurement Conversions║");
}

TEST(Help, PageAndWayBack) {
  Harness h("<Enter>");  // the bar starts on Help
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(1, 2, 1), "┌");
  EXPECT_EQ(h.Text(24, 80, 1), "┘");
  EXPECT_EQ(h.Text(1, 22, 38), "─ ROUTINES IN THIS VERSION OF STIRPS ─");
  EXPECT_EQ(h.Text(24, 29, 25), " Press ENTER to Continue ");
  for (const auto& line : help_page::kRoutineLines) {
    const int col = 2 + line.col;
    EXPECT_EQ(h.Text(line.row + 1, col, static_cast<int>(line.text.size())), Cp437ToUtf8(line.text)) << line.row;
    const std::string divider = h.Text(line.row + 1, 40, 1);
    EXPECT_TRUE(divider == "│" || divider == "┤" || divider == "├" || divider == "┼") << line.row;
    EXPECT_LE(col + static_cast<int>(line.text.size()) - 1, 79) << line.row;
  }
  EXPECT_EQ(h.Attr(5, 10), 0x0E);

}

TEST(Help, AnyKeyReturnsToTheMainMenuOnQuit) {
  Harness h("<Enter><F7>");  // an extended key too
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗");
  EXPECT_EQ(h.Attr(10, 3), 0x70);  // the bar on Quit
  EXPECT_EQ(h.console.keysLeft(), 0u);
}

// Alt, Shift+Tab and other sequences close the page whole: nothing of them
// reaches the main menu, whose bar stays on Quit.
TEST(Help, ModifiedKeysCloseThePageWhole) {
  for (const char* key : {"<Alt-P>", "<Alt-Enter>", "<Shift-Tab>", "<Centre>", "<Unknown>", "<Shift-F3>"}) {
    Harness h(std::string("<Enter>") + key);
    EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey) << key;
    EXPECT_EQ(h.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗") << key;
    EXPECT_EQ(h.Attr(10, 3), 0x70) << key;
  }
}

TEST(Help, EnterAtOnceAfterHelpQuits) {
  Harness h("<Enter>x<Enter>");
  EXPECT_EQ(h.RunProgram(), RunEnd::Returned);
}

TEST(Quit, NoticeStaysAndTheCursorEndsOnRow22) {
  Harness h("<Down><Enter>");
  EXPECT_EQ(h.RunProgram(), RunEnd::Returned);
  EXPECT_EQ(h.Text(9, 11, 1), "┌");
  EXPECT_EQ(h.Text(19, 70, 1), "┘");
  EXPECT_EQ(h.Attr(12, 40), 0x4F);
  EXPECT_EQ(h.Attr(20, 13), 0);  // shadow below
  EXPECT_EQ(h.Attr(10, 71), 0);  // and beside
  for (std::size_t i = 0; i < quit_page::kLines.size(); ++i) {
    const std::string_view text = quit_page::kLines[i].text;
    EXPECT_LE(text.size(), 57u) << i;  // from column 13 inside the frame at 70
    EXPECT_EQ(h.Text(10 + static_cast<int>(i), 13, static_cast<int>(text.size())), Cp437ToUtf8(text));
  }
  for (int i = 2; i <= 5; ++i) {
    const std::string_view text = quit_page::kLines[static_cast<std::size_t>(i)].text;
    EXPECT_EQ(text.substr(0, 14), std::string(13, ' ') + text[13]);
  }
  EXPECT_EQ(h.ui.screen.cursorRow(), 22);
  EXPECT_EQ(h.ui.screen.cursorCol(), 1);
  EXPECT_EQ(h.ui.screen.currentAttr, 0x1F);
  EXPECT_EQ(h.ui.windows.windowCount, 1);  // not closed
}

}  // namespace
}  // namespace stirps::testing
