// The relationship chart page: its rows, and any one key closing it.
#include <gtest/gtest.h>

#include <string>

#include "relationship/routines.h"
#include "support/screen_reading.h"
#include "support/harness.h"
#include "ui/toolkit.h"

namespace stirps::testing {
namespace {

RunEnd RunOnBlue(Harness& h) {
  return OnBlueScreen(h).Run(ShowRelationshipChart);
}

TEST(RelationshipChartScreen, RowsStandOnThePage) {
  Harness h;
  EXPECT_EQ(RunOnBlue(h), RunEnd::WaitingForKey);  // waiting for the key
  const char* rows[] = {
      "Great   Great    Great     1st Cousin  2nd Cousin  3rd Cousin  4th Cousin",
      "Great   Grand-   Great     3 Times     3 Times     3 Times     3 Times",
      "Aunt    parent   Uncle     Removed     Removed     Removed     Removed",
      "  ┌─────┘ │ └──────┐ └───────┐  └────────┐   └───────┐   └───────┐",
      "  │       │        │       1st Cousin  2nd Cousin  3rd Cousin  4th Cousin",
      "Great   Grand-   Great     Twice       Twice       Twice       Twice",
      "Aunt    parent   Uncle     Removed     Removed     Removed     Removed",
      "  ┌─────┘ │ └──────┐ └───────┐   └───────┐   └───────┐   └───────┐",
      "  │       │        │       1st Cousin  2nd Cousin  3rd Cousin  4th Cousin",
      "  │       │        │       Once        Once        Once        Once",
      "Aunt    Parent   Uncle     Removed     Removed     Removed     Removed",
      "  ┌─────┘ │ └──────┐ └───────┐   └───────┐   └───────┐   └───────┐",
      "Sister  *SELF*   Brother   1st Cousin  2nd Cousin  3rd Cousin  4th Cousin",
      "  │     ******     │         │           │           │           │",
      "  │       │        │       1st Cousin  2nd Cousin  3rd Cousin  4th Cousin",
      "  │       │        │       Once        Once        Once        Once",
      "Niece   Child    Nephew    Removed     Removed     Removed     Removed",
      "  │       │        │         │           │           │           │",
      "  │       │        │       1st Cousin  2nd Cousin  3rd Cousin  4th Cousin",
      "Grand   Grand-   Grand     Twice       Twice       Twice       Twice",
      "Niece   child    Nephew    Removed     Removed     Removed     Removed",
  };
  for (int r = 0; r < 21; ++r) {
    // Window column 2 is screen column 4; the inside ends at column 77.
    EXPECT_EQ(h.Text(3 + r, 3, 75), " " + Padded(rows[r], 74)) << "window row " << r + 1;
  }
  EXPECT_EQ(h.Text(2, 2, 77), "┌" + Repeated("─", 27) + " Relationship Chart " + Repeated("─", 28) + "┐");
  EXPECT_EQ(h.Text(24, 2, 77), "└" + Repeated("─", 25) + " Press ENTER to Continue " + Repeated("─", 25) + "┘");
  EXPECT_EQ(h.Attr(15, 10), 0x0E);
  EXPECT_EQ(h.Attr(15, 79), 0x1F);  // no shadow
}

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
