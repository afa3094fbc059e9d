// The tour of every menu item (the script the long-session and benchmark
// runs use) stays in step with the program: no answer is refused, and it
// ends in the main menu with the bar on "Quit" and nothing left open.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/harness.h"

namespace stirps::testing {
namespace {

TEST(Tour, EveryItemOnceAndBackToTheMainMenu) {
  std::ifstream file(STIRPS_TOUR_FILE);
  ASSERT_TRUE(file) << STIRPS_TOUR_FILE;
  std::stringstream script;
  script << file.rdbuf();
  Harness h(script.str());
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);  // waiting in the main menu
  EXPECT_EQ(h.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗");
  EXPECT_EQ(h.Attr(10, 3), 0x70);          // the bar on "Quit"
  EXPECT_EQ(h.ui.windows.windowCount, 1);  // the menu itself
  // The only beep and timed boxes: the welcome screen and the Soundex
  // prefix hint for "van Dyke". A refused answer would add more.
  EXPECT_EQ(h.Beeps(), 1);
  EXPECT_EQ(h.Waits(), (std::vector<double>{1, 2}));
}

}  // namespace
}  // namespace stirps::testing
