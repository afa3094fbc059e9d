// "Daitch-Mokotoff Code" and the Soundex menu it joins: the menu's four
// items, the prompt, the refusals and the answer window, whose height
// follows the number of codes. What the screens look like is kept in the
// golden screens (tests/screens).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "soundex/routines.h"
#include "support/harness.h"
#include "support/screen_reading.h"
#include "text/cp437.h"
#include "ui/toolkit.h"

namespace stirps::testing {
namespace {

const std::string kToSoundexMenu = "<Up><Up><Up><Up><Up><Enter>";
const std::string kToDmCoder = kToSoundexMenu + "<Down><Down><Enter>";
constexpr int kPromptRow = 13;

RunEnd RunDm(Harness& h) { return OnBlueScreen(h).Run(RunDaitchMokotoffCoder); }

// The answer window as the routine left it: its frame's rows, and the
// rows inside, without the blanks around them.
struct AnswerWindow {
  int top = 0, bottom = 0;
  std::vector<std::string> rows;
};

AnswerWindow ReadAnswerWindow(const Harness& h) {
  AnswerWindow w;
  w.top = 2;
  w.bottom = w.top + 1;
  while (w.bottom <= 25 && h.Text(w.bottom, 34, 1) != "╚") ++w.bottom;
  for (int row = w.top + 1; row < w.bottom; ++row) w.rows.push_back(Trimmed(h.Text(row, 35, 43)));
  return w;
}

std::vector<std::string> Words(const std::string& row) {
  std::istringstream in(row);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST(SoundexMenu, FourItemsInItsWindow) {
  Harness h(kToSoundexMenu);
  ASSERT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔══════ Soundex Menu ════════╗");
  EXPECT_EQ(h.Text(3, 2, 30), "║   Soundex Code from Name   ║");
  EXPECT_EQ(h.Text(4, 2, 30), "║    Soundex Information     ║");
  EXPECT_EQ(h.Text(5, 2, 30), "║    Daitch-Mokotoff Code    ║");
  EXPECT_EQ(h.Text(6, 2, 30), "║          Main Menu         ║");
  EXPECT_EQ(h.Text(7, 2, 30), "╚════════════════════════════╝");
  EXPECT_EQ(h.Attr(8, 4), kShadowAttr);  // the shadow's row under the six
  EXPECT_EQ(h.Attr(9, 4), kBackgroundAttr);
  EXPECT_EQ(MenuBarRow(h), 3);
}

// Items 1 and 2 start what they always did, item 3 the new coder, and
// item 4 goes back to the main menu with the bar on Quit; Esc does as item 4.
TEST(SoundexMenu, EachItemStartsItsRoutine) {
  struct Case {
    std::string keys;
    int row, col;
    std::string shown;
  } cases[] = {
      {"<Enter>", kPromptRow, 20, "Enter name: "},
      {"<Down><Enter>", 2, 27, " The Soundex Coding System "},
      {"<Down><Down><Enter>", kPromptRow, 20, "Enter surname: "},
      {"<Up><Up><Enter>", kPromptRow, 20, "Enter surname: "},
      {"<Down><Down><Down><Enter>", 10, 3, "            Quit            "},
      {"<Esc>", 10, 3, "            Quit            "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Harness h(kToSoundexMenu + c.keys);
    ASSERT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
    EXPECT_EQ(h.Text(c.row, c.col, static_cast<int>(Utf8ToCp437(c.shown).size())), c.shown);
    if (c.row == 10) {
      EXPECT_EQ(MenuBarRow(h), 10);
    }
  }
}

// The answer stays beside the menu, whose bar waits on "Main Menu"; the
// next choice's PrepareWorkArea takes it away with the panel.
TEST(SoundexMenu, TheAnswerStaysUntilTheNextChoice) {
  Harness h(kToDmCoder + "Peters<Enter>");
  ASSERT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(MenuBarRow(h), 6);
  EXPECT_EQ(h.ui.windows.windowCount, 2);  // the answer and the menu
  EXPECT_EQ(h.ui.work.resultWindowOpen, -1);
  EXPECT_EQ(ReadAnswerWindow(h).rows, (std::vector<std::string>{"Peters", "734000  739400"}));

  for (const std::string next : {"<Enter>", "<Esc>", "<Up><Enter>"}) {
    SCOPED_TRACE(next);
    Harness again(kToDmCoder + "Peters<Enter>" + next);
    ASSERT_EQ(again.RunProgram(), RunEnd::WaitingForKey);
    EXPECT_EQ(again.ui.windows.windowCount, next == "<Up><Enter>" ? 0 : 1);
    for (int row = 2; row <= 5; ++row) EXPECT_EQ(again.Text(row, 34, 47), std::string(47, ' ')) << row;
    EXPECT_EQ(again.Attr(3, 50), kBackgroundAttr);
  }
}

TEST(DaitchMokotoffCoder, AsksInThePanelAfterThePrompt) {
  Harness h;
  EXPECT_EQ(RunDm(h), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(kPromptRow, 18, 44), "║ Enter surname:                           ║");
  EXPECT_EQ(h.Attr(kPromptRow, 40), kPanelAttr);
  EXPECT_EQ(h.ui.screen.cursorRow(), kPromptRow);
  EXPECT_EQ(h.ui.screen.cursorCol(), 35);
  EXPECT_EQ(h.ui.windows.windowCount, 0);
}

// One row for the name, then five codes to a row: the window grows with
// them until the rows above the input panel run out (the window and its
// shadow end on row 11); then its last row tells how many are left out.
TEST(DaitchMokotoffCoder, WindowFollowsTheNumberOfCodes) {
  struct Case {
    std::string typed;
    std::size_t codes;  // shown
    int bottom;         // the bottom frame's row
    std::string last;   // the last row, when it is not codes
  } cases[] = {
      {"Lukasiewicz", 1, 5, ""},
      {"Peters", 2, 5, ""},
      {"Cijack", 6, 6, ""},
      {"Cichocicki", 16, 8, ""},
      {"Cackcarzaca", 30, 10, ""},           // six rows of codes fill it
      {"Cacacacaca", 25, 10, "and 7 more"},  // 32
      {"Cichocicki-Cichocki", 25, 10, "and 23 more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Harness h(c.typed + "<Enter>");
    ASSERT_EQ(RunDm(h), RunEnd::Returned);
    const AnswerWindow w = ReadAnswerWindow(h);
    EXPECT_EQ(w.bottom, c.bottom);
    ASSERT_FALSE(w.rows.empty());
    EXPECT_EQ(w.rows.front(), c.typed);
    std::vector<std::string> codes;
    const std::size_t codeRows = w.rows.size() - (c.last.empty() ? 1 : 2);
    for (std::size_t r = 1; r <= codeRows; ++r) {
      const std::vector<std::string> words = Words(w.rows[r]);
      EXPECT_LE(words.size(), 5u) << r;
      if (r < codeRows) {
        EXPECT_EQ(words.size(), 5u) << r;
      }
      codes.insert(codes.end(), words.begin(), words.end());
    }
    EXPECT_EQ(codes.size(), c.codes);
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    for (const std::string& code : codes) EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << code;
    if (!c.last.empty()) {
      EXPECT_EQ(w.rows.back(), c.last);
    }
    EXPECT_EQ(h.Attr(w.bottom + 1, 36), kShadowAttr);
    EXPECT_EQ(h.Attr(3, 79), kShadowAttr);
    EXPECT_EQ(h.Attr(3, 50), kResultAttr);
    EXPECT_EQ(h.ui.windows.windowCount, 1);
    EXPECT_EQ(h.ui.work.resultWindowOpen, -1);
    EXPECT_EQ(h.Beeps(), 0);
    EXPECT_TRUE(h.Waits().empty());
  }
}

// The rows of codes stand in columns: the last, shorter row starts where
// the full ones do.
TEST(DaitchMokotoffCoder, CodesStandInColumns) {
  Harness h("Cichocicki<Enter>");
  ASSERT_EQ(RunDm(h), RunEnd::Returned);
  EXPECT_EQ(h.Text(4, 34, 45), "║  444450  444500  445450  445500  454450   ║");
  EXPECT_EQ(h.Text(7, 34, 45), "║  555500                                   ║");
}

TEST(DaitchMokotoffCoder, TitleSaysCodeOrCodes) {
  for (const auto& [typed, title] : std::vector<std::pair<std::string, std::string>>{
           {"Lukasiewicz", "═ Daitch-Mokotoff Code ═"}, {"Peters", "═ Daitch-Mokotoff Codes ═"}}) {
    Harness h(typed + "<Enter>");
    ASSERT_EQ(RunDm(h), RunEnd::Returned);
    EXPECT_NE(h.Row(2).find(title), std::string::npos) << h.Row(2);
  }
}

// A name longer than the window's inside is cut; the entry keeps it whole.
TEST(DaitchMokotoffCoder, LongNameIsCutInsideTheFrame) {
  Harness fits("Bartholomew-Fitzgerald-Cichocicki-Kowalskie<Enter>");  // 43 characters
  ASSERT_EQ(RunDm(fits), RunEnd::Returned);
  EXPECT_EQ(fits.Text(3, 34, 45), "║Bartholomew-Fitzgerald-Cichocicki-Kowalskie║");
  Harness cut(std::string(40, 'x') + "-Smith<Enter>");
  ASSERT_EQ(RunDm(cut), RunEnd::Returned);
  EXPECT_EQ(cut.Text(3, 34, 45), "║X" + std::string(39, 'x') + "...║");
  EXPECT_EQ(cut.Text(kPromptRow, 35, 1), "◄");  // the entry scrolled in its field, and is whole
}

// Nothing to code: refused with the Soundex coder's message box, and the
// same prompt again on a blanked row.
TEST(DaitchMokotoffCoder, RefusesEntriesWithNothingToCode) {
  for (const std::string refused : {"", "    ", "12345678", "--", ",Smith", "Жуков"}) {
    SCOPED_TRACE("'" + refused + "'");
    Harness h(refused + "<Enter>Smith<Enter>");
    ASSERT_EQ(RunDm(h), RunEnd::Returned);
    EXPECT_EQ(h.Beeps(), 1);
    EXPECT_EQ(h.Waits(), std::vector<double>{2});
    EXPECT_EQ(MessagesShown(h), std::vector<std::string>{"Not a valid name. Please re-enter."});
    EXPECT_EQ(h.Text(kPromptRow, 20, 40), "Enter surname: Smith" + std::string(20, ' '));
    EXPECT_EQ(ReadAnswerWindow(h).rows, (std::vector<std::string>{"Smith", "463000"}));
  }
}

// The chart reads the code page's own letters with marks as their base
// letters, and a letter the page lacks arrives as its base letter, typed or
// pasted: Łukasiewicz is coded from its L (8), not from the U after it.
TEST(DaitchMokotoffCoder, LettersWithMarks) {
  struct Case {
    std::string typed, name, codes;
  } cases[] = {
      {"Łukasiewicz", "Lukasiewicz", "854740"},
      {"<Paste>Łukasiewicz</Paste>", "Lukasiewicz", "854740"},
      {"Müller", "Müller", "689000"},
      {"éñ", "Éñ", "060000"},  // no Soundex letter, but letters for the chart
      {"  'Ørsted", "Orsted", "043300  094330"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Harness h(c.typed + "<Enter>");
    ASSERT_EQ(RunDm(h), RunEnd::Returned);
    EXPECT_EQ(ReadAnswerWindow(h).rows, (std::vector<std::string>{c.name, c.codes}));
    EXPECT_EQ(h.Beeps(), 0);
  }
}

}  // namespace
}  // namespace stirps::testing
