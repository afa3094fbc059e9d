// "Soundex Code from Name" on the scripted console: the table, the prompt,
// the refusals, the result window and the prefix hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soundex/routines.h"
#include "support/harness.h"
#include "support/screen_reading.h"
#include "text/cp437.h"
#include "ui/toolkit.h"

namespace stirps::testing {
namespace {

constexpr int kResultRow = 3;  // the result window's text row
const std::string kToSoundexCoder = "<Up><Up><Up><Up><Up><Enter><Enter>";

// The routine as the menu tree starts it: on a clear blue work area.
void RunCoder(Toolkit& ui, SoundexState& soundex) {
  ui.screen.SetColours(15, 1);
  ui.screen.Clear();
  RunSoundexCoder(ui, soundex);
}

// The inside of the result window, with the blanks around the sentence.
std::string ResultInside(const Harness& h) { return h.Text(kResultRow, 35, 43); }

TEST(SoundexCoder, TheCursorWaitsAfterThePrompt) {
  Harness h;
  EXPECT_EQ(h.Run(RunCoder), RunEnd::WaitingForKey);  // waiting for the name
  EXPECT_EQ(h.ui.screen.cursorRow(), 13);
  EXPECT_EQ(h.ui.screen.cursorCol(), 32);
}

TEST(SoundexCoder, LeavesOnlyTheResultWindowOpen) {
  Harness h("Robert<Enter>");
  ASSERT_EQ(h.Run(RunCoder), RunEnd::Returned);
  EXPECT_EQ(Trimmed(ResultInside(h)), "Soundex code for Robert is R163");
  EXPECT_EQ(h.Text(2, 34, 45), "╔" + Repeated("═", 43) + "╗");
  EXPECT_EQ(h.Text(4, 34, 45), "╚" + Repeated("═", 43) + "╝");
  EXPECT_EQ(h.Attr(kResultRow, 50), kResultAttr);
  EXPECT_EQ(h.Text(6, 2, 20), std::string(20, ' '));  // the table window is gone
  EXPECT_EQ(h.Attr(6, 2), kBackgroundAttr);
  EXPECT_EQ(h.ui.windows.windowCount, 1);
  EXPECT_EQ(h.ui.work.resultWindowOpen, -1);
  EXPECT_EQ(h.ui.work.panelTop, 12);
  EXPECT_EQ(h.ui.work.panelLines, 1);
  EXPECT_EQ(h.Text(13, 20, 20), "Enter name: Robert  ");
  EXPECT_EQ(h.Beeps(), 0);
  EXPECT_TRUE(h.Waits().empty());
}

struct ProgramCase {
  std::string typed;  // as keys
  std::string sentence;
  bool hint;
};

// Through the menus, as a user would: the answer stays beside the Soundex
// menu, whose bar waits on "Main Menu".
TEST(SoundexCoder, NamesThroughTheWholeProgram) {
  const std::vector<ProgramCase> cases = {
      // clang-format off
      {"Robert", "Soundex code for Robert is R163", false},
      {"van Dyke", "Soundex code for Van Dyke is V532", true},
      {"vOn Ax", "Soundex code for VOn Ax is V520", false},
      {"o'brien", "Soundex code for O'brien is O165", false},
      {" 1smith", "Soundex code for Smith is S530", false},
      {"dE la cruz", "Soundex code for DE la cruz is D426", true},
      // clang-format on
      {"Müller", "Soundex code for Müller is M460", false},
  };
  for (const ProgramCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Harness h(kToSoundexCoder + c.typed + "<Enter>");
    EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
    EXPECT_EQ(Trimmed(ResultInside(h)), c.sentence);
    EXPECT_EQ(h.Text(2, 2, 30), "╔══════ Soundex Menu ════════╗");
    EXPECT_EQ(h.Attr(6, 3), kBarAttr);  // "Main Menu", item 4
    const int typedCells = static_cast<int>(Utf8ToCp437(c.typed).size());
    EXPECT_EQ(h.Text(13, 20, 12 + typedCells), "Enter name: " + c.typed);  // as typed
    EXPECT_EQ(h.Beeps(), c.hint ? 1 : 0);
    EXPECT_EQ(h.Waits(), (c.hint ? std::vector<double>{1, 2} : std::vector<double>{1}));
  }
}

TEST(SoundexCoder, PrefixHintStandsTwoSecondsBesideTheResult) {
  Harness h("Lee<Enter>");
  ASSERT_EQ(h.Run(RunCoder), RunEnd::Returned);
  const std::vector<ScreenImage> waits = h.WaitScreens();
  ASSERT_EQ(waits.size(), 1u);
  EXPECT_EQ(h.Waits(), std::vector<double>{2});
  EXPECT_EQ(h.Beeps(), 1);
  const ScreenImage& during = waits[0];
  EXPECT_EQ(ShownText(during, 21, 21, 38), "╔════════════════════════════════════╗");
  EXPECT_EQ(ShownText(during, 22, 21, 38), "║ Also try coding without the prefix ║");
  EXPECT_EQ(during.At(22, 30).attr, kIntroductionAttr);
  // The result window is already there under the hint, and stays as it was.
  EXPECT_EQ(Trimmed(ShownText(during, kResultRow, 35, 43)), "Soundex code for Lee is L000");
  for (int row = 2; row <= 5; ++row) {
    for (int col = 34; col <= 80; ++col) {
      EXPECT_EQ(h.ui.screen.image.At(row, col).ch, during.At(row, col).ch) << row << "," << col;
      EXPECT_EQ(h.ui.screen.image.At(row, col).attr, during.At(row, col).attr) << row << "," << col;
    }
  }
  // The hint has gone, with its shadow, and nothing else closed with it.
  for (int row = 21; row <= 24; ++row) {
    EXPECT_EQ(h.Row(row), std::string(80, ' ')) << row;
    EXPECT_EQ(h.Attr(row, 40), kBackgroundAttr) << row;
  }
  EXPECT_EQ(h.ui.windows.windowCount, 1);
}

// Entries that leave nothing to code are refused and asked for again.
TEST(SoundexCoder, RefusesEntriesWithoutALetter) {
  for (const std::string refused : {"", "    ", "12345678", "--", ",Smith", "éñ"}) {
    SCOPED_TRACE("'" + refused + "'");
    Harness h(refused + "<Enter>Smith<Enter>");
    ASSERT_EQ(h.Run(RunCoder), RunEnd::Returned);
    EXPECT_EQ(h.Beeps(), 1);
    EXPECT_EQ(h.Waits(), std::vector<double>{2});
    const std::vector<ScreenImage> waits = h.WaitScreens();
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(ShownText(waits[0], 22, 22, 36), " Not a valid name. Please re-enter. ");
    // The old entry was blanked before the prompt came back.
    EXPECT_EQ(h.Text(13, 20, 37), "Enter name: Smith" + std::string(20, ' '));
    EXPECT_EQ(Trimmed(ResultInside(h)), "Soundex code for Smith is S530");
    EXPECT_EQ(h.ui.windows.windowCount, 1);
  }
}

TEST(SoundexCoder, EachRefusalGetsItsOwnMessage) {
  Harness h("<Enter>123<Enter>Pfister<Enter>");
  ASSERT_EQ(h.Run(RunCoder), RunEnd::Returned);
  EXPECT_EQ(h.Beeps(), 2);
  EXPECT_EQ(h.Waits(), (std::vector<double>{2, 2}));
  EXPECT_EQ(Trimmed(ResultInside(h)), "Soundex code for Pfister is P236");
}

TEST(SoundexCoder, LongNameIsCutInsideTheFrame) {
  Harness h("Bartholomew-Fitzgerald<Enter>");
  ASSERT_EQ(h.Run(RunCoder), RunEnd::Returned);
  EXPECT_EQ(h.Text(kResultRow, 34, 45), "║Soundex code for Bartholomew-Fit... is B634║");
  EXPECT_EQ(h.Attr(kResultRow, 79), 0);  // the shadow, untouched
  EXPECT_EQ(h.Text(kResultRow, 79, 2), "  ");
}

// The entry stops where the blanked part of the prompt line ends, so the
// panel's frame holds and a refused entry is wiped whole.
TEST(SoundexCoder, EntryStaysInsideThePanel) {
  Harness h("1234567890123456789012345678901234<Enter>Abcdefghijklmnopqrstuvwxyz<Enter>");
  ASSERT_EQ(h.Run(RunCoder), RunEnd::Returned);
  EXPECT_EQ(h.Beeps(), 1);
  EXPECT_EQ(h.Text(13, 18, 44), "║ Enter name: Abcdefghijklmnopqrstuvwxyz   ║");
  EXPECT_EQ(h.Attr(13, 61), kPanelAttr);
  EXPECT_EQ(h.Text(13, 62, 2), "██");
  EXPECT_EQ(Trimmed(ResultInside(h)), "Soundex code for Abcdefghijklmno... is A123");
}

// The whole entry is coded however long; a letter with a mark that the
// code page lacks is coded as its base letter, typed or pasted, while the
// page's own accented letters and characters with no Latin letter are
// non-letters.
TEST(SoundexCoder, LongAndForeignNames) {
  struct Case {
    std::string typed, sentence;
  } cases[] = {
      {"1234567890123456789012345Smith", "Soundex code for Smith is S530"},
      {std::string(35, '-') + "Smith", "Soundex code for Smith is S530"},  // 40 characters
      {"Øst", "Soundex code for Ost is O230"},
      {"Łukasiewicz", "Soundex code for Lukasiewicz is L222"},
      {"<Paste>Łukasiewicz</Paste>", "Soundex code for Lukasiewicz is L222"},
      {"Dvořák", "Soundex code for Dvorák is D162"},
      {"Жуков Tal", "Soundex code for Tal is T400"},
  };
  for (const auto& c : cases) {
    Harness h(c.typed + "<Enter>");
    ASSERT_EQ(h.Run(RunCoder), RunEnd::Returned) << c.typed;
    EXPECT_EQ(Trimmed(ResultInside(h)), c.sentence);
    EXPECT_EQ(h.Beeps(), 0);
  }
}

// A comma ends a text entry; the quoted form keeps one in the name.
TEST(SoundexCoder, ReadsTheNameAsText) {
  Harness h("  Smith, John<Enter>");
  ASSERT_EQ(h.Run(RunCoder), RunEnd::Returned);
  EXPECT_EQ(Trimmed(ResultInside(h)), "Soundex code for Smith is S530");
}

TEST(SoundexCoder, PreviousDigitIsKeptBetweenRuns) {
  Harness h("Robert<Enter>Pfister<Enter>");
  ASSERT_EQ(h.Run(RunCoder), RunEnd::Returned);
  EXPECT_EQ(h.p.soundex.previousDigit, "3");
  ASSERT_EQ(RunEnd::Returned, h.Run([](Program& p) {
    CloseWindow(p.ui);  // as the menu tree's PrepareWorkArea would
    RunCoder(p.ui, p.soundex);
  }));
  EXPECT_EQ(h.p.soundex.previousDigit, "6");
  EXPECT_EQ(Trimmed(ResultInside(h)), "Soundex code for Pfister is P236");
}

}  // namespace
}  // namespace stirps::testing
