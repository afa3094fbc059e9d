// The relationship chart page: any one key closing it. What the page
// shows is kept in the golden screens (tests/screens).
#include <gtest/gtest.h>

#include <string>

#include "relationship/routines.h"
#include "support/harness.h"
#include "support/screen_reading.h"
#include "ui/toolkit.h"

namespace stirps::testing {
namespace {

RunEnd RunOnBlue(Harness& h) { return OnBlueScreen(h).Run(ShowRelationshipChart); }

TEST(RelationshipChartScreen, AnyKeyClosesThePageAndRestoresTheScreen) {
  for (const char* key : {"<Enter>", "x", "<F1>", "<Esc>"}) {
    SCOPED_TRACE(key);
    Harness h(key);
    EXPECT_EQ(RunOnBlue(h), RunEnd::Returned);
    EXPECT_EQ(h.console.keysLeft(), 0u);  // an extended key is taken whole
    EXPECT_EQ(h.ui.windows.windowCount, 0);
    EXPECT_EQ(h.ui.work.resultWindowOpen, 0);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(Trimmed(h.Row(row)), "") << row;
    EXPECT_EQ(h.Attr(13, 40), 0x1F);
  }
}

TEST(RelationshipChartScreen, BackInTheSubMenuOnMainMenu) {
  Harness h("<Up><Up><Up><Enter><Down><Down><Enter>q");
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔════ Relationship Menu ═════╗");
  EXPECT_EQ(h.Attr(6, 3), 0x70);  // the bar on "Main Menu"
  EXPECT_EQ(Trimmed(h.Text(13, 33, 48)), "");
}

}  // namespace
}  // namespace stirps::testing
