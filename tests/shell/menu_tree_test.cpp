// The menu tree as a user walks it: where the bar stands on each entry to a
// menu and how the program ends.
#include <gtest/gtest.h>

#include "support/harness.h"
#include "support/screen_reading.h"

namespace stirps::testing {
namespace {

TEST(MenuTree, FirstMainMenuHighlightsHelp) {
  Harness h;
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗");
  EXPECT_EQ(h.Text(9, 3, 28), "            Help            ");
  EXPECT_EQ(MenuBarRow(h), 9);
  EXPECT_EQ(h.Attr(9, 2), kMenuAttr);            // the frame keeps the menu colours
  EXPECT_EQ(h.Waits(), std::vector<double>{1});  // the welcome screen
}

TEST(MenuTree, KeyTypedDuringWelcomeActsInMainMenu) {
  Harness h("<Down>");
  h.RunProgram();
  EXPECT_EQ(MenuBarRow(h), 10);  // Help + 1 = Quit
}

TEST(MenuTree, RoutineReturnsToSubMenuWithBarOnMainMenu) {
  Harness h("<Up><Up><Up><Up><Up><Up><Enter><Down><Down><Enter>x");  // Date Information, closed by a key
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═════ Date Calculator ══════╗");
  EXPECT_EQ(h.Text(7, 3, 28), "          Main Menu         ");  // item 5, after the added routine
  EXPECT_EQ(MenuBarRow(h), 7);
}

TEST(MenuTree, TwoEntersAfterARoutineEndTheProgram) {
  Harness h("<Up><Up><Up><Up><Up><Up><Enter><Down><Down><Enter>x<Enter><Enter>");
  EXPECT_EQ(h.RunProgram(), RunEnd::Returned);
  EXPECT_EQ(h.ui.screen.cursorRow(), 22);
  EXPECT_EQ(h.ui.screen.cursorCol(), 1);
}

TEST(MenuTree, AhnentafelMenuIsAsTallAsTheMainMenu) {
  Harness h("<Up><Up><Up><Up><Enter>");
  h.RunProgram();
  EXPECT_EQ(h.Text(11, 2, 30), "╚════════════════════════════╝");
  EXPECT_EQ(MenuBarRow(h), 3);
}

TEST(MenuTree, EscInSubMenuGoesToMainMenuOnQuit) {
  Harness h("<Down><Down><Down><Down><Enter><Esc>");
  h.RunProgram();
  EXPECT_EQ(h.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗");
  EXPECT_EQ(MenuBarRow(h), 10);
}

TEST(MenuTree, EscInMainMenuKeepsTheBar) {
  Harness h("<Up><Esc>");
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(MenuBarRow(h), 8);
}

}  // namespace
}  // namespace stirps::testing
