// The cousin calculator on the scripted console: its chart, its prompts and
// when each is asked again, and the answer it leaves beside the sub-menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "relationship/routines.h"
#include "support/harness.h"
#include "support/screen_reading.h"
#include "ui/toolkit.h"

namespace stirps::testing {
namespace {

// The blue background the menu tree leaves before a routine starts.
void RunOnBlue(Harness& h, bool expectReturn = true) {
  const bool returned = RunEnd::Returned == OnBlueScreen(h).Run(RunCousinCalculator);
  EXPECT_EQ(returned, expectReturn);
}

// The three answer lines, read from inside the answer window.
std::vector<std::string> AnswerLines(const Harness& h) {
  return {Trimmed(h.Text(3, 35, 43)), Trimmed(h.Text(4, 35, 43)), Trimmed(h.Text(5, 35, 43))};
}

TEST(CousinCalculatorScreen, PromptsInTheRedPanel) {
  Harness h("2<Enter>");
  RunOnBlue(h, false);  // waiting for the second number
  EXPECT_EQ(h.Text(19, 18, 44), "╔══════════════════════════════════════════╗");
  EXPECT_EQ(h.Text(22, 18, 44), "╚══════════════════════════════════════════╝");
  EXPECT_EQ(h.Text(20, 20, 38), Padded("Enter No. of person at left: 2", 38));
  EXPECT_EQ(h.Text(21, 20, 38), Padded("Enter No. of person at top:", 38));
  EXPECT_EQ(h.Attr(20, 20), 0x4F);
  EXPECT_EQ(h.ui.screen.cursorRow(), 21);
  EXPECT_EQ(h.ui.screen.cursorCol(), 48);
}

TEST(CousinCalculatorScreen, BadLeftNumbersAreAskedAgain) {
  Harness h("0<Enter>6<Enter>-1<Enter><Enter>2.5<Enter>x<Enter>3 generations<Enter>1<Enter>");
  RunOnBlue(h);
  EXPECT_EQ(h.Beeps(), 6);
  EXPECT_EQ(h.Waits(), std::vector<double>(6, 2.0));
  // Each refusal is the invalid-number box over the panel's lower rows.
  for (const ScreenImage& screen : h.WaitScreens()) {
    EXPECT_EQ(ShownText(screen, 22, 23, 37), "That is an invalid number. Try again.");
  }
  // Each asking blanked the earlier entry; the last one scrolls within its field.
  EXPECT_EQ(h.Text(20, 20, 42), "Enter No. of person at left: ◄enerations ║");
  EXPECT_EQ(AnswerLines(h), (std::vector<std::string>{"Your great grandparent's", "first cousin is your",
                                                      "first cousin, three times removed"}));
}

TEST(CousinCalculatorScreen, BadTopNumberKeepsTheLeftNumber) {
  // Were the left number asked again, "4" would be taken for it and the
  // keys would run out at the second prompt.
  Harness h("1<Enter>9<Enter>4<Enter>");
  RunOnBlue(h);
  EXPECT_EQ(h.Beeps(), 1);
  EXPECT_EQ(h.Text(20, 20, 38), Padded("Enter No. of person at left: 1", 38));
  EXPECT_EQ(h.Text(21, 20, 38), Padded("Enter No. of person at top: 4", 38));
  EXPECT_EQ(AnswerLines(h),
            (std::vector<std::string>{"Your parent's", "fourth cousin is your", "fourth cousin, once removed"}));
}

TEST(CousinCalculatorScreen, AnswerWindowReplacesTheChartAndStaysOpen) {
  Harness h("5<Enter>5<Enter>");
  RunOnBlue(h);
  EXPECT_EQ(h.ui.work.resultWindowOpen, -1);
  EXPECT_EQ(h.ui.windows.windowCount, 1);
  // Rows 2 to 6, columns 34 to 78, lines centred inside.
  EXPECT_EQ(h.Text(2, 34, 1), "╔");
  EXPECT_EQ(h.Text(6, 78, 1), "╝");
  EXPECT_EQ(h.Text(3, 38, 36), "Your great great great grandparent's");
  EXPECT_EQ(h.Text(4, 46, 20), "fifth cousin is your");
  EXPECT_EQ(h.Text(5, 40, 32), "fifth cousin, five times removed");
  EXPECT_EQ(h.Attr(3, 38), kResultAttr);
  // The chart is gone: its left part is blue background again.
  EXPECT_EQ(Trimmed(h.Text(12, 1, 33)), "");
  EXPECT_EQ(h.Attr(12, 4), 0x1F);
  // The panel with both entries stays.
  EXPECT_EQ(h.Text(21, 20, 30), "Enter No. of person at top: 5 ");
}

// Every row and column of the chart: the relative above You and the one
// below read from one row number, in one window; the fifth row has only an
// ancestor, so its window keeps the single reading.
TEST(CousinCalculatorScreen, BothReadingsForEveryRowAndColumn) {
  const char* ancestor[] = {"",
                            "parent's",
                            "grandparent's",
                            "great grandparent's",
                            "great great grandparent's",
                            "great great great grandparent's"};
  const char* descendant[] = {"", "child's", "grandchild's", "great grandchild's", "great great grandchild's"};
  const char* ordinal[] = {"", "first", "second", "third", "fourth", "fifth"};
  const char* removal[] = {"", "once", "twice", "three times", "four times", "five times"};
  // What the descendant's cousin is to You, by row (1 to 4) and column.
  const char* below[5][6] = {
      {},
      {"", "nephew/niece", "first cousin, once removed", "second cousin, once removed", "third cousin, once removed",
       "fourth cousin, once removed"},
      {"", "grandchild", "grandnephew/niece", "first cousin, twice removed", "second cousin, twice removed",
       "third cousin, twice removed"},
      {"", "great grandchild", "great grandchild", "great grandnephew/niece", "first cousin, three times removed",
       "second cousin, three times removed"},
      {"", "great great grandchild", "great great grandchild", "great great grandchild",
       "great great grandnephew/niece", "first cousin, four times removed"},
  };
  for (int left = 1; left <= 5; ++left) {
    for (int top = 1; top <= 5; ++top) {
      SCOPED_TRACE(std::to_string(left) + ", " + std::to_string(top));
      Harness h(std::to_string(left) + "<Enter>" + std::to_string(top) + "<Enter>");
      RunOnBlue(h);
      const std::string cousinIs = std::string(ordinal[top]) + " cousin is your";
      std::vector<std::string> expected = {std::string("Your ") + ancestor[left], cousinIs,
                                           std::string(ordinal[top]) + " cousin, " + removal[left] + " removed"};
      if (left <= 4) {
        expected.insert(expected.end(), {"", std::string("Your ") + descendant[left], cousinIs, below[left][top]});
      }
      const int bottom = 2 + static_cast<int>(expected.size()) + 1;  // the window's last row
      std::vector<std::string> shown;
      for (int row = 3; row < bottom; ++row) shown.push_back(Trimmed(h.Text(row, 35, 43)));
      EXPECT_EQ(shown, expected);
      EXPECT_EQ(h.Text(bottom, 34, 45), "╚" + Repeated("═", 43) + "╝");
      EXPECT_EQ(h.Attr(bottom + 1, 36), 0);     // the shadow under it
      EXPECT_EQ(h.Attr(bottom + 2, 36), 0x1F);  // and the background below that
    }
  }
}

constexpr const char* kCousinFromMenus = "<Up><Up><Up><Enter><Enter>2<Enter>2<Enter>";

TEST(CousinCalculatorScreen, AnswerStandsBesideTheSubMenu) {
  Harness h(kCousinFromMenus);
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔════ Relationship Menu ═════╗");
  EXPECT_EQ(h.Attr(6, 3), 0x70);  // the bar on "Main Menu"
  EXPECT_EQ(AnswerLines(h),
            (std::vector<std::string>{"Your grandparent's", "second cousin is your", "second cousin, twice removed"}));
  EXPECT_EQ(h.Text(20, 20, 30), "Enter No. of person at left: 2");
}

TEST(CousinCalculatorScreen, NextChoiceRemovesTheAnswerAndThePanel) {
  Harness h(std::string(kCousinFromMenus) + "<Enter>");  // "Main Menu"
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗");
  for (int row = 2; row <= 10; ++row) EXPECT_EQ(Trimmed(h.Text(row, 34, 47)), "") << row;
  for (int row = 19; row <= 23; ++row) EXPECT_EQ(Trimmed(h.Text(row, 18, 46)), "") << row;
  EXPECT_EQ(h.ui.windows.windowCount, 1);  // the main menu alone
}

}  // namespace
}  // namespace stirps::testing
