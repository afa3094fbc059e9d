// Leaving a land page: one keystroke of any kind closes it, the screen under
// it comes back cell for cell, and the program returns to the Measurement
// menu with the bar on "Main Menu".
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "land/routines.h"
#include "support/harness.h"

namespace stirps::testing {
namespace {

struct Page {
  const char* name;
  void (*routine)(Toolkit&);
  int menuItem;  // its place in the Measurement menu
  const char* title;
};

void PrintTo(const Page& page, std::ostream* os) { *os << page.name; }

const Page kPages[] = {
    {"Conversions", ShowLandConversions, 1, " Land Measurement Conversions "},
    {"Section", ShowSectionMeasurements, 2, " Section Land Measurements [Not to Scale] "},
    {"Township", ShowTownshipLayout, 3, " Typical Township, Showing Section Numbers "},
};

// Something under the page that a careless close would not give back: every
// cell a different character and colour, with the cursor somewhere odd.
void FillWithPattern(Toolkit& ui) {
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      Cell& cell = ui.screen.image.At(row, col);
      cell.ch = static_cast<std::uint8_t>('!' + (row * 7 + col) % 90);
      cell.attr = static_cast<std::uint8_t>((row * 13 + col * 3) % 256);
    }
  }
  ui.screen.Locate(12, 34);
}

class LandPageClose : public ::testing::TestWithParam<Page> {};

TEST_P(LandPageClose, AnyKeyClosesThePageAndRestoresTheScreen) {
  for (const char* key : {"<Enter>", "x", " ", "<Esc>", "<Down>", "<F1>", "<F12>"}) {
    SCOPED_TRACE(key);
    Harness h(key);
    FillWithPattern(h.ui);
    const ScreenImage before = h.ui.screen.image;
    ASSERT_EQ(h.Run(GetParam().routine), RunEnd::Returned);
    EXPECT_EQ(h.console.keysLeft(), 0u);  // an extended key is consumed whole
    EXPECT_TRUE(h.ui.screen.image.cells == before.cells);
    EXPECT_EQ(h.ui.screen.cursorRow(), 12);
    EXPECT_EQ(h.ui.screen.cursorCol(), 34);
    EXPECT_EQ(h.ui.windows.windowCount, 0);
    EXPECT_EQ(h.ui.windows.poolUsed, 0);
  }
}

TEST_P(LandPageClose, ReadsExactlyOneKeystroke) {
  Harness h("<Right>q");
  ASSERT_EQ(h.Run(GetParam().routine), RunEnd::Returned);
  EXPECT_EQ(h.console.keysLeft(), 1u);  // "q" is left for whatever comes next
}

// Through the whole program: choosing the page and pressing a key must end
// on exactly the screen that walking the bar down to "Main Menu" gives.
TEST_P(LandPageClose, ProgramReturnsToMeasurementMenuOnMainMenu) {
  std::string downs;
  for (int i = 1; i < GetParam().menuItem; ++i) downs += "<Down>";
  const std::string choose = "<Up><Enter>" + downs + "<Enter>";
  Harness atPage(choose);
  EXPECT_EQ(atPage.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_NE(atPage.ScreenText().find(GetParam().title), std::string::npos);

  Harness viaPage(choose + "<PgDn>");
  EXPECT_EQ(viaPage.RunProgram(), RunEnd::WaitingForKey);
  Harness direct("<Up><Enter><Down><Down><Down>");
  EXPECT_EQ(direct.RunProgram(), RunEnd::WaitingForKey);

  EXPECT_EQ(viaPage.Text(2, 2, 30), "╔════ Measurement Menu ══════╗");
  EXPECT_EQ(viaPage.Text(6, 3, 28), "          Main Menu         ");
  EXPECT_EQ(viaPage.Attr(6, 3), 0x70);  // the bar
  EXPECT_EQ(viaPage.ScreenText(), direct.ScreenText());
  EXPECT_TRUE(viaPage.ui.screen.image.cells == direct.ui.screen.image.cells);
}

INSTANTIATE_TEST_SUITE_P(LandPages, LandPageClose, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<Page>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace stirps::testing
