// "Soundex Information ": its worked example and how it ends. What the
// page shows is kept in the golden screens (tests/screens).
#include <gtest/gtest.h>

#include <string>

#include "soundex/routines.h"
#include "soundex/soundex_code.h"
#include "soundex/soundex_info_page.h"
#include "support/harness.h"
#include "ui/toolkit.h"

namespace stirps::testing {
namespace {

namespace page = soundex_info_page;

void RunInfo(Toolkit& ui) {
  ui.screen.SetColours(15, 1);
  ui.screen.Clear();
  ShowSoundexInfo(ui);
}

// Any one keystroke closes it; an extended key is taken whole, so nothing
// of it reaches the menu afterwards.
TEST(SoundexInfo, AnyKeyClosesThePage) {
  for (const char* key : {"<Enter>", "x", "<Esc>", "<F1>", "<Down>"}) {
    SCOPED_TRACE(key);
    Harness h(key);
    ASSERT_EQ(h.Run(RunInfo), RunEnd::Returned);
    EXPECT_EQ(h.console.keysLeft(), 0u);
    EXPECT_EQ(h.ui.windows.windowCount, 0);
    for (int row = 2; row <= 22; ++row) EXPECT_EQ(h.Row(row), std::string(80, ' ')) << row;
    EXPECT_EQ(h.Attr(10, 40), 0x1F);
  }
}

TEST(SoundexInfo, BackToTheSoundexMenuOnMainMenu) {
  Harness h("<Up><Up><Up><Up><Up><Enter><Down><Enter>x");
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Attr(6, 3), 0x70);  // item 4
  EXPECT_EQ(h.Text(6, 3, 28), "          Main Menu         ");
  EXPECT_EQ(h.Text(3, 40, 20), std::string(20, ' '));
}

TEST(SoundexInfo, WorkedExampleAgreesWithTheCoder) {
  const std::string code = ComputeSoundex("JOHNSON").code;
  EXPECT_TRUE(page::kLines.back().text.ends_with(code)) << code;
  EXPECT_EQ(code, "J525");
}

}  // namespace
}  // namespace stirps::testing
