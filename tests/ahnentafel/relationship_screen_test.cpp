// "Relationship Between 2 Nos." on the scripted console: its prompts, the
// repeat rules of its refusals and the result window it leaves open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ahnentafel/routines.h"
#include "support/screen_reading.h"

namespace stirps::testing {
namespace {

RunEnd RunRelationship(Harness& h) {
  return OnBlueScreen(h).Run([](Toolkit& ui) { AhnentafelRelationship(ui); });
}

// The lines inside the result window (columns 35 to 77); the golden
// screens keep where each stands.
void ExpectResult(const Harness& h, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(Trimmed(h.Text(3 + static_cast<int>(i), 35, 43)), lines[i]);
  }
  const int bottom = 3 + static_cast<int>(lines.size());
  EXPECT_EQ(h.Text(2, 34, 1), "╔");
  std::string frame = "╚";
  for (int i = 0; i < 43; ++i) frame += "═";
  EXPECT_EQ(h.Text(bottom, 34, 45), frame + "╝");
}

const std::vector<std::string> k27And3 = {"No. 3 is from the second generation", "No. 27 is from the 5th generation",
                                          "No. 27 is No. 3's great grandmother", "on her father's side"};

TEST(RelationshipScreen, TheCursorWaitsAfterTheFirstPrompt) {
  Harness h;
  EXPECT_EQ(RunRelationship(h), RunEnd::WaitingForKey);  // waiting for the ancestor
  EXPECT_EQ(h.ui.screen.cursorRow(), 16);
  EXPECT_EQ(h.ui.screen.cursorCol(), 51);
}

TEST(RelationshipScreen, LeavesTheAnswerOpenBesideThePanel) {
  Harness h("27<Enter>3<Enter>");
  ASSERT_EQ(RunRelationship(h), RunEnd::Returned);
  ExpectResult(h, k27And3);
  EXPECT_EQ(h.Attr(3, 40), kResultAttr);
  EXPECT_EQ(h.ui.work.resultWindowOpen, -1);
  EXPECT_EQ(h.ui.windows.windowCount, 1);  // the help window is gone
  EXPECT_EQ(h.Text(4, 2, 32), std::string(32, ' '));
  EXPECT_EQ(h.Attr(4, 2), kBackgroundAttr);
  EXPECT_EQ(h.Text(16, 20, 33), "Enter the No. of the ancestor: 27");
  EXPECT_EQ(h.Text(17, 20, 34), "Enter the No. of the descendant: 3");
  EXPECT_EQ(h.Beeps(), 0);
  EXPECT_TRUE(h.Waits().empty());
}

TEST(RelationshipScreen, AParentTakesAThreeLineWindow) {
  Harness h("3<Enter>1<Enter>");
  ASSERT_EQ(RunRelationship(h), RunEnd::Returned);
  ExpectResult(
      h, {"No. 1 is from the first generation", "No. 3 is from the second generation", "No. 3 is No. 1's mother"});
  EXPECT_EQ(h.Text(7, 34, 1), " ");  // the shadow row lies below row 6
}

TEST(RelationshipScreen, BadAncestorsAreRefusedAndAskedAgain) {
  Harness h("1<Enter>16384<Enter>2.5<Enter>x<Enter><Enter>27<Enter>3<Enter>");
  ASSERT_EQ(RunRelationship(h), RunEnd::Returned);
  EXPECT_EQ(h.Beeps(), 5);
  EXPECT_EQ(h.Waits(), std::vector<double>(5, 2));
  EXPECT_EQ(MessagesShown(h), std::vector<std::string>(5, "That is an invalid number. Try again."));
  ExpectResult(h, k27And3);
}

TEST(RelationshipScreen, ABadDescendantKeepsTheAncestor) {
  // Were the ancestor asked again, 8192 would be taken as the ancestor and
  // the keys would not lead to the answer for 27 and 3.
  Harness h("27<Enter>9000<Enter>0<Enter>8192<Enter>1.5<Enter>3<Enter>");
  ASSERT_EQ(RunRelationship(h), RunEnd::Returned);
  EXPECT_EQ(MessagesShown(h), std::vector<std::string>(4, "That is an invalid number. Try again."));
  ExpectResult(h, k27And3);
  // Nothing of a longer refused entry is left after the accepted one.
  EXPECT_EQ(h.Text(17, 20, 37), "Enter the No. of the descendant: 3   ");
  EXPECT_EQ(h.Text(16, 20, 37), "Enter the No. of the ancestor: 27    ");
}

struct BothAgain {
  const char* script;
  const char* message;
};

class RelationshipBothAgain : public ::testing::TestWithParam<BothAgain> {};

TEST_P(RelationshipBothAgain, AsksForTheAncestorAgain) {
  Harness h(std::string(GetParam().script) + "27<Enter>3<Enter>");
  ASSERT_EQ(RunRelationship(h), RunEnd::Returned);
  EXPECT_EQ(h.Beeps(), 1);
  EXPECT_EQ(MessagesShown(h), std::vector<std::string>{GetParam().message});
  ExpectResult(h, k27And3);
}

TEST_P(RelationshipBothAgain, BlanksBothRowsBeforeAskingAgain) {
  Harness h(GetParam().script);
  EXPECT_EQ(RunRelationship(h), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(16, 20, 37), "Enter the No. of the ancestor:       ");
  EXPECT_EQ(h.Text(17, 20, 37), std::string(37, ' '));
  EXPECT_EQ(h.ui.screen.cursorRow(), 16);
  EXPECT_EQ(h.ui.screen.cursorCol(), 51);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RelationshipBothAgain,
                         ::testing::Values(BothAgain{"5<Enter>5<Enter>", "Ancestor No. must be larger."},
                                           BothAgain{"4<Enter>7<Enter>", "Ancestor No. must be larger."},
                                           BothAgain{"12<Enter>5<Enter>", "No. 5 is not descended from 12."},
                                           BothAgain{"16383<Enter>8190<Enter>",
                                                     "No. 8190 is not descended from 16383."}));

TEST(RelationshipScreen, TheNotDescendedBoxStandsAtRow19) {
  Harness h("12<Enter>5<Enter>27<Enter>3<Enter>");
  ASSERT_EQ(RunRelationship(h), RunEnd::Returned);
  for (const ScreenImage& screen : h.WaitScreens()) {
    EXPECT_EQ(ShownText(screen, 19, 21, 1), "╔");
    EXPECT_EQ(Trimmed(ShownText(screen, 20, 22, 38)), "No. 5 is not descended from 12.");
  }
}

TEST(RelationshipScreen, TheAnswerStaysUntilTheNextChoice) {
  // Ahnentafel Menu, its second item, the two numbers.
  const std::string toAnswer = "<Up><Up><Up><Up><Enter><Down><Enter>27<Enter>3<Enter>";
  Harness h(toAnswer);
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═════ Ahnentafel Menu ══════╗");
  ExpectResult(h, k27And3);
  EXPECT_EQ(h.Text(17, 20, 34), "Enter the No. of the descendant: 3");

  // Enter on the bar, which stands on "Main Menu", clears it all away.
  Harness next(toAnswer + "<Enter>");
  EXPECT_EQ(next.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(next.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗");
  EXPECT_EQ(next.Text(3, 34, 45), std::string(45, ' '));
  EXPECT_EQ(next.Text(17, 20, 34), std::string(34, ' '));
  EXPECT_EQ(next.ui.windows.windowCount, 1);  // the main menu
}

}  // namespace
}  // namespace stirps::testing
