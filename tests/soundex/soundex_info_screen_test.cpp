// "Soundex Information ": the page, its facts and how it ends.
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

void RunInfo(Toolkit& p) {
  p.screen.SetColours(15, 1);
  p.screen.Clear();
  ShowSoundexInfo(p);
}

// Only the blanks on the right: the page indents some of its lines.
std::string TrimRight(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

TEST(SoundexInfo, ShowsThePageUntilAKey) {
  Harness h;
  EXPECT_EQ(h.Run(RunInfo), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 3, 1), "┌");
  EXPECT_EQ(h.Text(21, 77, 1), "┘");
  EXPECT_NE(h.Row(2).find("─ The Soundex Coding System ─"), std::string::npos);
  EXPECT_NE(h.Row(21).find("─ Press ENTER to Continue ─"), std::string::npos);
  EXPECT_EQ(TrimRight(h.Text(3, 5, 72)), "A Soundex code is a four-character code based on the way a name sounds");
  EXPECT_EQ(TrimRight(h.Text(15, 5, 72)), "are added when the letters run out before there are three numbers.");
  EXPECT_EQ(h.Text(16, 4, 73), std::string(73, ' '));
  EXPECT_EQ(TrimRight(h.Text(17, 5, 72)), " To figure out a surname's code, do this:    JOHNSON");
  EXPECT_EQ(TrimRight(h.Text(20, 5, 72)), "     followed by the codes found above       JNSN = J525");
  EXPECT_EQ(h.Attr(10, 40), 0x0E);  // yellow on black
  EXPECT_EQ(h.Text(12, 77, 1), "│");  // the longest lines stay inside the frame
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
  EXPECT_EQ(h.Attr(5, 3), 0x70);
  EXPECT_EQ(h.Text(5, 3, 28), "          Main Menu         ");
  EXPECT_EQ(h.Text(3, 40, 20), std::string(20, ' '));
}

TEST(SoundexInfo, ProseFitsItsWidth) {
  for (const PageLine& line : page::kLines) EXPECT_LE(line.text.size(), 71u) << line.text;
}

TEST(SoundexInfo, WorkedExampleAgreesWithTheCoder) {
  const std::string code = ComputeSoundex("JOHNSON").code;
  EXPECT_TRUE(page::kLines.back().text.ends_with(code)) << code;
  EXPECT_EQ(code, "J525");
}

}  // namespace
}  // namespace stirps::testing
