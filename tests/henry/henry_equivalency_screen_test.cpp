// "Henry No. Equivalencies" on the scripted console: refusals, the one-letter
// answer and the table, both left beside the sub-menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "henry/routines.h"
#include "support/harness.h"
#include "support/screen_reading.h"
#include "ui/toolkit.h"

namespace stirps::testing {
namespace {

RunEnd RunEquivalency(Harness& h) { return OnBlueScreen(h).Run(RunHenryEquivalency); }

TEST(HenryEquivalency, TheCursorWaitsAfterThePrompt) {
  Harness h;
  EXPECT_EQ(RunEquivalency(h), RunEnd::WaitingForKey);
  EXPECT_EQ(h.ui.screen.cursorRow(), 17);
  EXPECT_EQ(h.ui.screen.cursorCol(), 48);
}

TEST(HenryEquivalency, SmallLetterGivesTheCapitalAndItsValue) {
  Harness h("a<Enter>");
  EXPECT_EQ(RunEquivalency(h), RunEnd::Returned);
  EXPECT_EQ(h.Text(2, 35, 1), "╔");
  EXPECT_EQ(h.Text(2, 76, 1), "╗");
  EXPECT_EQ(h.Text(3, 35, 42), "║  The number equivalent of the letter A ║");
  EXPECT_EQ(h.Text(4, 35, 42), "║   in the Modified Henry system is 10   ║");
  EXPECT_EQ(h.Text(5, 35, 1), "╚");
  EXPECT_EQ(h.Text(5, 76, 1), "╝");
  EXPECT_EQ(h.Attr(3, 40), kResultAttr);
  // The answer stays for PrepareWorkArea to close; the introduction is gone.
  EXPECT_EQ(h.ui.work.resultWindowOpen, -1);
  EXPECT_EQ(h.ui.windows.windowCount, 1);
  EXPECT_EQ(h.Text(6, 2, 33), std::string(33, ' '));
  EXPECT_EQ(h.Text(17, 20, 29), "Enter letter [`0' for all]: a");
}

TEST(HenryEquivalency, ZeroShowsTheWholeTable) {
  Harness h("0<Enter>");
  EXPECT_EQ(RunEquivalency(h), RunEnd::Returned);
  EXPECT_EQ(h.Beeps(), 0);  // "0" is no refusal
  EXPECT_EQ(h.Text(2, 38, 1), "╔");
  EXPECT_EQ(h.Text(12, 73, 1), "╝");  // the table's own window, 11 rows by 36
  EXPECT_EQ(h.ui.work.resultWindowOpen, -1);
}

TEST(HenryEquivalency, RefusesAllButOneLetterOrZero) {
  // Empty, two characters, a digit, a "-", a blank, codes 64, 91, 96 and
  // 123 on each side of the two letter ranges, then letters with marks,
  // which are no letters here (Ł is not L, 21).
  Harness h(
      "<Enter>00<Enter>ab<Enter>5<Enter>-<Enter> <Enter>@<Enter>[<Enter>`<Enter>{<Enter>"
      "Ł<Enter>ä<Enter>z<Enter>");
  EXPECT_EQ(RunEquivalency(h), RunEnd::Returned);
  EXPECT_EQ(h.Beeps(), 12);
  EXPECT_EQ(h.Waits(), std::vector<double>(12, 2.0));
  EXPECT_EQ(h.Text(3, 38, 37), "The number equivalent of the letter Z");
  EXPECT_EQ(h.Text(4, 39, 34), "in the Modified Henry system is 35");
}

TEST(HenryEquivalency, PromptLineIsBlankAgainAfterALongRefusal) {
  Harness h("abcdefghijklm<Enter>");
  EXPECT_EQ(RunEquivalency(h), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(17, 20, 41), "Enter letter [`0' for all]: " + std::string(13, ' '));
}

constexpr const char* kToEquivalencies = "<Down><Down><Down><Down><Down><Down><Enter><Up><Up><Enter>";

TEST(HenryEquivalency, AnswerStaysBesideTheHenryMenu) {
  Harness h(std::string(kToEquivalencies) + "k<Enter>");
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═══════ Henry Menu ═════════╗");
  EXPECT_EQ(h.Attr(6, 3), 0x70);  // the bar on "Main Menu"
  EXPECT_EQ(h.Text(4, 39, 34), "in the Modified Henry system is 20");
  EXPECT_EQ(h.Text(17, 20, 29), "Enter letter [`0' for all]: k");
}

TEST(HenryEquivalency, NextChoiceRemovesTheAnswerAndThePanel) {
  // After the answer: "Henry System Information", and a key to leave it.
  Harness h(std::string(kToEquivalencies) + "k<Enter><Up><Up><Enter><Enter>");
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═══════ Henry Menu ═════════╗");
  EXPECT_EQ(h.Text(2, 33, 48), std::string(48, ' '));
  EXPECT_EQ(h.Text(3, 33, 48), std::string(48, ' '));
  for (int row = 8; row <= 25; ++row) EXPECT_EQ(h.Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(h.ui.windows.windowCount, 1);  // the menu alone
}

}  // namespace
}  // namespace stirps::testing
