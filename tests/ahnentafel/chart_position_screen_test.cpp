// "Chart No. for Ahnen. Number" on the scripted console.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ahnentafel/routines.h"
#include "support/screen_reading.h"

namespace stirps::testing {
namespace {

RunEnd RunChartPosition(Harness& h) {
  return OnBlueScreen(h).Run([](Toolkit& ui) { ChartPosition(ui); });
}

TEST(ChartPositionScreen, TheCursorWaitsAfterThePrompt) {
  Harness h;
  EXPECT_EQ(RunChartPosition(h), RunEnd::WaitingForKey);
  EXPECT_EQ(h.ui.screen.cursorRow(), 16);
  EXPECT_EQ(h.ui.screen.cursorCol(), 53);
}

TEST(ChartPositionScreen, AChartStartPersonGetsBothPlaces) {
  Harness h("16<Enter>");
  ASSERT_EQ(RunChartPosition(h), RunEnd::Returned);
  EXPECT_EQ(h.Text(2, 36, 40), "╔══════════════════════════════════════╗");
  EXPECT_EQ(h.Text(3, 38, 18), "No. 16 is located:");
  EXPECT_EQ(h.Text(4, 38, 31), "On Chart No. 2 at Postion No. 1");
  EXPECT_EQ(h.Text(5, 38, 32), "On Chart No. 1 at Postion No. 16");
  EXPECT_EQ(h.Text(6, 36, 1), "╚");
  EXPECT_EQ(h.Attr(3, 38), 0x0E);
  EXPECT_EQ(h.ui.work.resultWindowOpen, -1);
  EXPECT_EQ(h.ui.windows.windowCount, 1);
  EXPECT_EQ(h.Text(4, 2, 34), std::string(34, ' '));  // the help window is gone
  EXPECT_EQ(h.Text(16, 20, 35), "Enter ancestor [ahnentafel] No.: 16");
}

TEST(ChartPositionScreen, OnePlaceTakesAFourRowWindow) {
  Harness h("5<Enter>");
  ASSERT_EQ(RunChartPosition(h), RunEnd::Returned);
  EXPECT_EQ(h.Text(4, 38, 31), "On Chart No. 1 at Postion No. 5");
  EXPECT_EQ(h.Text(5, 36, 1), "╚");
}

TEST(ChartPositionScreen, RefusesOutOfRangeAndFractionsThenTakesTheLimit) {
  Harness h("0<Enter>16777216<Enter>27.5<Enter>abc<Enter><Enter>16777215<Enter>");
  ASSERT_EQ(RunChartPosition(h), RunEnd::Returned);
  EXPECT_EQ(h.Beeps(), 5);
  EXPECT_EQ(h.Waits(), std::vector<double>(5, 2));
  EXPECT_EQ(MessagesShown(h), std::vector<std::string>(5, "That is an invalid number. Try again."));
  EXPECT_EQ(h.Text(3, 38, 24), "No. 16777215 is located:");
  // Written whole: its last digit stands on the right frame column.
  EXPECT_EQ(h.Text(4, 38, 38), "On Chart No. 1118481 at Postion No. 15");
  // Eight digits fill the eight-cell field: it scrolls to keep the cursor in view.
  EXPECT_EQ(h.Text(16, 20, 42), "Enter ancestor [ahnentafel] No.: ◄777215 ║");
}

// Longer than the eight-cell field, the entry is still read whole.
TEST(ChartPositionScreen, ReadsTheWholeEntry) {
  Harness h("100000000<Enter> 16777215<Enter>");
  ASSERT_EQ(RunChartPosition(h), RunEnd::Returned);
  EXPECT_EQ(MessagesShown(h), std::vector<std::string>{"That is an invalid number. Try again."});
  EXPECT_EQ(h.Text(3, 38, 24), "No. 16777215 is located:");
  EXPECT_EQ(h.Text(16, 20, 42), "Enter ancestor [ahnentafel] No.: ◄777215 ║");
}

TEST(ChartPositionScreen, ARefusedEntryIsBlankedBeforeTheNextTry) {
  Harness h("99999999<Enter>");
  EXPECT_EQ(RunChartPosition(h), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(16, 20, 37), "Enter ancestor [ahnentafel] No.:     ");
}

}  // namespace
}  // namespace stirps::testing
