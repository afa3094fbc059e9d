// The common-ancestor calculator on the scripted console: which prompts a
// refusal asks again, and the answer it leaves open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "relationship/routines.h"
#include "support/harness.h"
#include "support/screen_reading.h"
#include "ui/toolkit.h"

namespace stirps::testing {
namespace {

RunEnd RunOnBlue(Harness& h) { return OnBlueScreen(h).Run(RunCommonAncestorCalculator); }

std::vector<std::string> AnswerLines(const Harness& h) {
  return {Trimmed(h.Text(3, 39, 34)), Trimmed(h.Text(4, 39, 34))};
}

std::string FirstRow(const Harness& h) { return h.Text(20, 20, 37); }
std::string SecondRow(const Harness& h) { return h.Text(21, 20, 37); }

TEST(CommonAncestorScreen, BadFirstNumberAsksTheFirstAgain) {
  Harness h("13<Enter>11.1<Enter>012<Enter>21x<Enter><Enter>11<Enter>12<Enter>");
  EXPECT_EQ(RunOnBlue(h), RunEnd::Returned);
  EXPECT_EQ(h.Beeps(), 5);
  EXPECT_EQ(h.Waits(), std::vector<double>(5, 2.0));
  for (const ScreenImage& screen : h.WaitScreens()) {
    EXPECT_EQ(ShownText(screen, 22, 23, 37), "That is an invalid number. Try again.");
  }
  EXPECT_EQ(AnswerLines(h), (std::vector<std::string>{"No. 11 and No. 12 are", "siblings"}));
}

TEST(CommonAncestorScreen, BadSecondNumberKeepsTheFirst) {
  // Were the first asked again, "32" would be taken for it and the keys
  // would run out at the second prompt.
  Harness h("21<Enter>30<Enter>32<Enter>");
  EXPECT_EQ(RunOnBlue(h), RunEnd::Returned);
  EXPECT_EQ(h.Beeps(), 1);
  EXPECT_EQ(FirstRow(h), Padded("  Enter No. of first person: 21", 37));
  EXPECT_EQ(SecondRow(h), Padded("  Enter No. of second person: 32", 37));
  EXPECT_EQ(AnswerLines(h), (std::vector<std::string>{"No. 21 is No. 32's", "first cousin, once removed"}));
}

TEST(CommonAncestorScreen, EqualNumbersAskBothAgain) {
  Harness h("1<Enter> 1 <Enter>");
  EXPECT_EQ(RunOnBlue(h), RunEnd::WaitingForKey);  // asked for the first person again
  EXPECT_EQ(h.Beeps(), 1);
  EXPECT_EQ(FirstRow(h), Padded("  Enter No. of first person: ", 37));
  EXPECT_EQ(SecondRow(h), Padded("", 37));
  EXPECT_EQ(h.ui.screen.cursorRow(), 20);

  h.Keys("1<Enter>101<Enter>");
  // The routine starts afresh on the same program: the screen and the
  // panel are drawn anew, the answer is reached with no further refusal.
  EXPECT_EQ(RunOnBlue(h), RunEnd::Returned);
  EXPECT_EQ(AnswerLines(h), (std::vector<std::string>{"No. 1 is No. 101's", "8th great grandparent"}));
}

TEST(CommonAncestorScreen, EqualNumbersThenANewPairGiveTheAnswer) {
  Harness h("12<Enter>12<Enter>42<Enter>11<Enter>");
  EXPECT_EQ(RunOnBlue(h), RunEnd::Returned);
  EXPECT_EQ(h.Beeps(), 1);
  EXPECT_EQ(AnswerLines(h), (std::vector<std::string>{"No. 42 is No. 11's", "great grandnephew/niece"}));
}

TEST(CommonAncestorScreen, AnswerRepeatsTheNumbersWithoutTheirBlanks) {
  Harness h("  51 <Enter> 52<Enter>");
  EXPECT_EQ(RunOnBlue(h), RunEnd::Returned);
  EXPECT_EQ(h.Beeps(), 0);
  // Rows 2 to 5, columns 38 to 73; the phrase keeps its leading blank.
  EXPECT_EQ(h.Text(2, 38, 1), "╔");
  EXPECT_EQ(h.Text(5, 73, 1), "╝");
  EXPECT_EQ(h.Text(3, 46, 21), "No. 51 and No. 52 are");
  EXPECT_EQ(h.Text(4, 50, 12), " 4th cousins");
  EXPECT_EQ(h.Attr(4, 50), kResultAttr);
  EXPECT_EQ(h.ui.work.resultWindowOpen, -1);
  EXPECT_EQ(h.ui.windows.windowCount, 1);
  // The box is gone; the panel with the entries as typed stays.
  EXPECT_EQ(Trimmed(h.Text(10, 1, 37)), "");
  EXPECT_EQ(FirstRow(h), Padded("  Enter No. of first person:   51 ", 37));
}

}  // namespace
}  // namespace stirps::testing
