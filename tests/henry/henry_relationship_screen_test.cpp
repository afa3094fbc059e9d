// "Henry No. Relationships" on the scripted console: the prompt's refusals,
// the answer window and how it is cleared.
#include <gtest/gtest.h>

#include <string>

#include "henry/routines.h"
#include "support/harness.h"
#include "support/screen_reading.h"
#include "text/cp437.h"
#include "ui/toolkit.h"

namespace stirps::testing {
namespace {

// The routine as the menu tree starts it: on a blue screen.
RunEnd RunRelationship(Harness& h) { return OnBlueScreen(h).Run(RunHenryRelationship); }

TEST(HenryRelationship, ShowsEachGenerationOnItsOwnRow) {
  Harness h("1b1c21<Enter>");
  EXPECT_EQ(RunRelationship(h), RunEnd::WaitingForKey);  // waiting for the key under the answer
  EXPECT_EQ(h.Text(2, 2, 3), "╔══");
  EXPECT_EQ(h.Text(3, 3, 25), " No. 1 is the progenitor ");
  EXPECT_EQ(h.Text(4, 4, 25), "No. 1B is 1's 11th child ");
  // The last row: the line, one blank, then the relation to the progenitor.
  EXPECT_EQ(h.Text(8, 2, 62), "║ No. 1B1C21 is 1B1C2's 1st child and 1's 3rd great grandchild");
  EXPECT_EQ(h.Text(7, 33, 30), " and 1's 2nd great grandchild ");
  EXPECT_EQ(h.Text(9, 2, 1), "╚");
  EXPECT_NE(h.Row(9).find(" Press ENTER to Continue "), std::string::npos);
  EXPECT_EQ(h.Attr(8, 4), kResultAttr);
  // The introduction is gone; the panel with the entry stays.
  EXPECT_EQ(h.Text(10, 2, 40), std::string(40, ' '));
  EXPECT_EQ(h.Text(18, 20, 34), "Enter number of descendant: 1b1c21");
}

TEST(HenryRelationship, AnyKeyClearsTheAnswerAndThePanel) {
  Harness h("12<Enter><Down>");
  EXPECT_EQ(RunRelationship(h), RunEnd::Returned);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(h.Row(row), std::string(80, ' ')) << row;
    EXPECT_EQ(h.Attr(row, 40), kBackgroundAttr) << row;
  }
  EXPECT_EQ(h.ui.windows.windowCount, 0);
  EXPECT_NE(h.ui.work.resultWindowOpen, -1);  // nothing left for the next routine
  EXPECT_EQ(h.console.keysLeft(), 0u);        // the arrow key went whole
}

TEST(HenryRelationship, TwoCharactersGiveATwoRowWindowWithoutAnd) {
  Harness h("21<Enter>");
  RunRelationship(h);
  EXPECT_EQ(h.Text(3, 2, 76), "║ No. 2 is the progenitor" + std::string(50, ' ') + "║");
  EXPECT_EQ(h.Text(4, 2, 76), "║ No. 21 is 2's 1st child" + std::string(50, ' ') + "║");
  EXPECT_EQ(h.Text(5, 2, 1), "╚");
  EXPECT_EQ(h.Text(6, 2, 76), std::string(76, ' '));
}

// Child number 35 on every row gives the widest lines there are.
TEST(HenryRelationship, TwelveCharactersFitInsideTheFrame) {
  Harness h("1ZZZZZZZZZZZ<Enter>");
  RunRelationship(h);
  EXPECT_EQ(h.Text(2, 2, 1), "╔");
  EXPECT_EQ(h.Text(2, 77, 1), "╗");
  for (int row = 3; row <= 14; ++row) {
    EXPECT_EQ(h.Text(row, 2, 1), "║") << row;
    EXPECT_EQ(h.Text(row, 77, 1), "║") << row;
  }
  EXPECT_EQ(h.Text(14, 3, 74), " No. 1ZZZZZZZZZZZ is 1ZZZZZZZZZZ's 35th child and 1's 9th great grandchild");
  EXPECT_EQ(h.Text(13, 3, 74), " No. 1ZZZZZZZZZZ is 1ZZZZZZZZZ's 35th child and 1's 8th great grandchild  ");
  EXPECT_EQ(h.Text(15, 2, 1), "╚");
  EXPECT_EQ(h.Text(15, 77, 1), "╝");
}

TEST(HenryRelationship, RefusesEachBadNumberAndAsksAgain) {
  // Too short, empty, with a 0, 13 characters, a blank, a "-", a ".".
  Harness h("1<Enter><Enter>1203<Enter>1111111111111<Enter>1 2<Enter>1-2<Enter>1.2<Enter>12<Enter>");
  EXPECT_EQ(RunRelationship(h), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Beeps(), 7);
  EXPECT_EQ(h.Waits(), std::vector<double>(7, 2.0));
  EXPECT_EQ(h.Text(4, 4, 23), "No. 12 is 1's 2nd child");
}

// Nothing typed vanishes: a Tab, a control key, a character outside the
// code page and an extended key each stay between the digits and make the
// number invalid. A letter with a mark is no letter here, typed or pasted:
// 1Ł2 is not 1L2.
TEST(HenryRelationship, EveryKeyTypedBetweenTheDigitsCounts) {
  Harness h(
      "1<Tab>2<Enter>1Ø2<Enter>1Ł2<Enter><Paste>1Ł2</Paste><Enter>1€2<Enter>1§2<Enter>1\x01"
      "2<Enter>1<Alt-x>2<Enter>1<F1>2<Enter>12<Enter>");
  EXPECT_EQ(RunRelationship(h), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Beeps(), 9);
  EXPECT_EQ(h.Text(4, 4, 23), "No. 12 is 1's 2nd child");
}

// The message box, read from the screen shown while it waits.
std::string MessageRow(const Harness& h) {
  const std::vector<ScreenImage> screens = h.WaitScreens();
  return screens.empty() ? std::string() : ShownRow(screens.front(), 22);
}

TEST(HenryRelationship, RefusalSaysInvalidNumber) {
  Harness h("10<Enter>");
  EXPECT_EQ(RunRelationship(h), RunEnd::WaitingForKey);
  EXPECT_NE(MessageRow(h).find("That is an invalid number. Try again."), std::string::npos);
}

// A refused entry long enough to reach the panel's right edge must not
// leave characters behind on the prompt line.
TEST(HenryRelationship, PromptLineIsBlankAgainAfterALongRefusal) {
  Harness h("11111111110<Enter>");
  EXPECT_EQ(RunRelationship(h), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(18, 20, 41), "Enter number of descendant: " + std::string(13, ' '));
  EXPECT_EQ(h.ui.screen.cursorRow(), 18);
  EXPECT_EQ(h.ui.screen.cursorCol(), 48);
}

TEST(HenryRelationship, LeadingBlanksAndWhatFollowsACommaAreNotPartOfTheNumber) {
  Harness h("  1a,0<Enter>");
  EXPECT_EQ(RunRelationship(h), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Beeps(), 0);
  EXPECT_EQ(h.Text(4, 4, 24), "No. 1A is 1's 10th child");
}

// The whole road from the menu: the sub-menu comes back over a clean work
// area with its bar on "Main Menu".
TEST(HenryRelationship, FromTheMenuBackToTheHenryMenu) {
  Harness h("<Down><Down><Down><Down><Down><Down><Enter><Enter>1b1c21<Enter><Enter>");
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═══════ Henry Menu ═════════╗");
  EXPECT_EQ(h.Attr(6, 3), 0x70);  // the bar on "Main Menu"
  for (int row = 8; row <= 25; ++row) EXPECT_EQ(h.Row(row), std::string(80, ' ')) << row;
}

}  // namespace
}  // namespace stirps::testing
