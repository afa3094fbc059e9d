// Typing an entry in the input panel.
#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"
#include "support/marked_letter_cases.h"
#include "support/screen_reading.h"
#include "text/cp437.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"

namespace stirps::testing {
namespace {

std::string Typed(std::string_view keys) {
  Harness h(keys);
  std::string entry;
  EXPECT_EQ(h.Run([&](Toolkit& ui) { entry = ReadEntry(ui, kPanelInsideRight); }), RunEnd::Returned) << keys;
  return entry;
}

TEST(LineEditor, EditingKeys) {
  struct Case {
    const char* keys;
    std::string entry;
  } cases[] = {
      {"Smith<Enter>", "Smith"},
      {"Smiht<Bksp><Bksp>th<Enter>", "Smith"},
      {"Smiht<Left><Left>th<Enter>", "Smith"},
      {"Smiht<Shift-Left><Left>th<Enter>", "Smith"},
      {"<Bksp><Bksp>ab<Enter>", "ab"},  // Backspace on an empty entry does nothing
      {"wrong<Esc>right<Enter>", "right"},
      {"a<Up>b<Enter>", std::string("a\0b", 3)},  // other extended keys are stored as 0
      {"a<F1><Del><Enter>", std::string("a\0\0", 3)},
      {"Smith<Alt-x><Enter>", std::string("Smith\0", 6)},  // Alt is no Esc
      {"1<Unknown>2<Enter>", "12"},                        // a sequence that names no key is passed over
      {"Sm<Click 13,40><RightClick 3,3><WheelUp><WheelDown 13,20>ith<Enter>", "Smith"},  // so is the mouse
      {"a<Tab>b\x03<Enter>", "a\tb\x03"},  // control keys are kept as their codes
      {"<Tab>15<Enter>", "\t15"},
      {"é<Enter>", "\x82"},
      // clang-format off
      {"1€2<Enter>", "1\xFE" "2"},          // not in the code page: the stand-in
      {"1Ø2<Enter>", "1O2"},                 // a letter with a mark the page lacks: its base letter
      // clang-format on
      {"日本<Enter>", "\xFE\xFE"},
      {"§¶•♪◘←<Enter>", "\x15\x14\x07\x0D\x08\x1B"},  // glyphs of control codes are text, not keys
      {"Sm<Paste>ith</Paste><Enter>", "Smith"},
      {"<Paste>Smith<Enter>Jones<Enter>Brown</Paste><Enter>", "Smith"},  // the first line only
      {"<Paste>a\tb</Paste><Enter>", "a\tb"},
      {"<Enter>", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Typed(c.keys), c.entry) << c.keys;
}

// What the key decoder makes of a character the code page lacks is what
// the entry keeps, typed or pasted alike.
TEST(LineEditor, CharactersOutsideTheCodePageTypedAndPasted) {
  for (const auto& c : kMarkedLetterCases) {
    const std::string typed(c.typed);
    EXPECT_EQ(Cp437ToUtf8(Typed("a" + typed + "<Enter>")), "a" + std::string(c.stored)) << typed;
    EXPECT_EQ(Cp437ToUtf8(Typed("<Paste>a" + typed + "</Paste><Enter>")), "a" + std::string(c.stored)) << typed;
  }
}

// Where letters stand for numbers, a letter with a mark is no letter: each
// letter it would be folded to is kept as the stand-in, and shown so.
TEST(LineEditor, AnEntryOfNumbersKeepsMarkedLettersAsStandIns) {
  for (const std::string keys : {"1Łä€Œ<Enter>", "<Paste>1Łä€Œ</Paste><Enter>"}) {
    Harness h(keys);
    h.ui.screen.Locate(13, 20);
    std::string entry;
    ASSERT_EQ(h.Run([&](Toolkit& ui) { entry = ReadEntry(ui, kPanelInsideRight, MarkedLetters::kAsStandIns); }),
              RunEnd::Returned);
    EXPECT_EQ(Cp437ToUtf8(entry), "1■ä■■■") << keys;
    EXPECT_EQ(h.Text(13, 20, 6), "1■ä■■■");
  }
}

TEST(LineEditor, The256thKeyBeepsAndIsIgnored) {
  Harness h(std::string(255, 'x') + "y<F1><Bksp>z<Enter>");
  std::string entry;
  ASSERT_EQ(h.Run([&](Toolkit& ui) { entry = ReadEntry(ui, kPanelInsideRight); }), RunEnd::Returned);
  EXPECT_EQ(entry, std::string(254, 'x') + "z");
  EXPECT_EQ(h.Beeps(), 2);  // y and F1
}

TEST(LineEditor, ALongPasteBeepsOnceWhereItStops) {
  Harness h(std::string(250, 'x') + "<Paste>" + std::string(20, 'p') + "</Paste>q<Enter>");
  std::string entry;
  ASSERT_EQ(h.Run([&](Toolkit& ui) { entry = ReadEntry(ui, kPanelInsideRight); }), RunEnd::Returned);
  EXPECT_EQ(entry, std::string(250, 'x') + std::string(5, 'p'));
  EXPECT_EQ(h.Beeps(), 2);  // the paste once, then q
}

TEST(LineEditor, EchoesInCurrentColoursAndEndsOnTheNextLine) {
  Harness h("ab<Bksp>cd<Enter>");
  h.ui.screen.SetColours(15, 4);
  h.ui.screen.Locate(13, 20);
  ASSERT_EQ(h.Run([](Toolkit& ui) { ReadEntry(ui, kPanelInsideRight); }), RunEnd::Returned);
  EXPECT_EQ(h.Text(13, 20, 4), "acd ");
  EXPECT_EQ(h.Attr(13, 21), 0x4F);
  EXPECT_EQ(h.ui.screen.cursorRow(), 14);
  EXPECT_EQ(h.ui.screen.cursorCol(), 1);
  EXPECT_FALSE(h.ui.screen.image.cursorVisible);
}

TEST(LineEditor, ControlKeysAndStandInsShowAsGlyphs) {
  Harness h("<Tab>\x01€§<Alt-x>");
  h.ui.screen.Locate(13, 20);
  EXPECT_EQ(h.Run([](Toolkit& ui) { ReadEntry(ui, kPanelInsideRight); }), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(13, 20, 6), "○☺■§  ");
}

// A field of ten cells, columns 51 to 60, with a mark in column 61 that
// nothing may overwrite.
struct TenCellField {
  Harness h;
  explicit TenCellField(std::string_view keys) : h(keys) {
    h.ui.screen.Locate(13, 61);
    h.ui.screen.Print("|");
    h.ui.screen.Locate(13, 51);
  }
  RunEnd Type() {
    return h.Run([](Toolkit& ui) { ReadEntry(ui, kPanelInsideRight); });
  }
};

TEST(LineEditor, ALongEntryScrollsWithinItsField) {
  TenCellField f("abcdefghijklmn");
  EXPECT_EQ(f.Type(), RunEnd::WaitingForKey);
  EXPECT_EQ(f.h.Text(13, 51, 11), "◄ghijklmn |");  // the marker, the latest eight, the cursor
  EXPECT_EQ(f.h.console.lastShown().cursorCol, 60);
  EXPECT_EQ(f.h.Text(13, 50, 1), " ");
}

TEST(LineEditor, BackspaceScrollsBack) {
  TenCellField f("abcdefghijkl<Bksp><Bksp><Bksp>");
  EXPECT_EQ(f.Type(), RunEnd::WaitingForKey);
  EXPECT_EQ(f.h.Text(13, 51, 11), "abcdefghi |");  // nine fit with the cursor: no marker
  EXPECT_EQ(f.h.console.lastShown().cursorCol, 60);
}

TEST(LineEditor, EscClearsAScrolledField) {
  TenCellField f("abcdefghijklmnop<Esc>x");
  EXPECT_EQ(f.Type(), RunEnd::WaitingForKey);
  EXPECT_EQ(f.h.Text(13, 51, 11), "x         |");
  EXPECT_EQ(f.h.console.lastShown().cursorCol, 52);
}

// A click or the wheel changes nothing in an entry, nor ends it.
TEST(LineEditor, TheMouseLeavesTheEntryAsItWas) {
  Harness typed("ab");
  typed.ui.screen.Locate(13, 32);
  ASSERT_EQ(typed.Run([](Toolkit& ui) { ReadEntry(ui, kPanelInsideRight); }), RunEnd::WaitingForKey);
  Harness clicked("ab<Click 13,32><Click 13,40><RightClick 13,33><WheelUp><WheelDown>");
  clicked.ui.screen.Locate(13, 32);
  ASSERT_EQ(clicked.Run([](Toolkit& ui) { ReadEntry(ui, kPanelInsideRight); }), RunEnd::WaitingForKey);
  EXPECT_EQ(clicked.console.lastShown().cells, typed.console.lastShown().cells);
  EXPECT_TRUE(clicked.console.lastShown().cursorVisible);
  EXPECT_EQ(clicked.console.lastShown().cursorCol, 34);
}

TEST(LineEditor, CursorShowsWhileTyping) {
  Harness h("ab");
  h.ui.screen.Locate(13, 32);
  EXPECT_EQ(h.Run([](Toolkit& ui) { ReadEntry(ui, kPanelInsideRight); }), RunEnd::WaitingForKey);
  EXPECT_TRUE(h.console.lastShown().cursorVisible);
  EXPECT_EQ(h.console.lastShown().cursorCol, 34);
}

TEST(InputPanel, FrameShadowAndColours) {
  Harness h;
  h.ui.screen.SetColours(15, 1);
  h.ui.screen.Clear();
  h.ui.work.panelTop = 12;
  h.ui.work.panelLines = 2;
  DrawInputPanel(h.ui);
  EXPECT_EQ(h.Text(12, 18, 44), "╔" + Repeated("═", 42) + "╗");
  EXPECT_EQ(h.Text(13, 18, 44), "║" + std::string(42, ' ') + "║");
  EXPECT_EQ(h.Text(15, 18, 1), "╚");
  EXPECT_EQ(h.Text(15, 61, 1), "╝");
  EXPECT_EQ(h.Attr(13, 30), 0x4F);
  for (int row = 13; row <= 16; ++row) {
    EXPECT_EQ(h.Text(row, 62, 2), "██") << row;
    EXPECT_EQ(h.Attr(row, 62), 0x10);
  }
  EXPECT_EQ(h.Text(16, 19, 44), Repeated("█", 44));
  EXPECT_EQ(h.Text(12, 64, 1), " ");  // nothing beyond the shadow
  EXPECT_EQ(h.Attr(12, 62), 0x1F);
  EXPECT_EQ(h.ui.screen.currentAttr, 0x4F);
}

TEST(InputPanel, PromptBlanksTheLineAndReadsAfterThePrompt) {
  Harness h("Smith<Enter>");
  h.ui.screen.SetColours(15, 4);
  h.ui.screen.Locate(13, 20);
  h.ui.screen.Print("old entry that is long");
  std::string entry;
  ASSERT_EQ(h.Run([&](Toolkit& ui) { entry = PromptForEntry(ui, 13, "Enter name: "_cp); }), RunEnd::Returned);
  EXPECT_EQ(entry, "Smith");
  EXPECT_EQ(h.Text(13, 20, 25), "Enter name: Smith        ");
}

}  // namespace
}  // namespace stirps::testing

namespace stirps::testing {
namespace {

TEST(InputPanel, ALongEntryIsKeptWholeAndNeverLeavesThePanel) {
  const std::string typed = "1234567890abcdefghijklmnopqrstuvwxyzABCDE";  // 41 characters
  Harness h(typed + "<Enter>");
  h.ui.screen.SetColours(15, 1);
  h.ui.screen.Clear();
  h.ui.work.panelTop = 12;
  h.ui.work.panelLines = 1;
  DrawInputPanel(h.ui);
  const ScreenImage before = h.ui.screen.image;
  std::string entry;
  ASSERT_EQ(h.Run([&](Toolkit& ui) { entry = PromptForEntry(ui, 13, "Enter name: "_cp); }), RunEnd::Returned);
  EXPECT_EQ(entry, typed);
  EXPECT_EQ(h.Text(13, 20, 42), "Enter name: ◄" + typed.substr(typed.size() - 27) + " ║");
  // Nothing outside columns 19 to 60 of the row has changed.
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      if (row == 13 && col >= 19 && col <= 60) continue;
      EXPECT_EQ(h.ui.screen.image.At(row, col).ch, before.At(row, col).ch) << row << "," << col;
      EXPECT_EQ(h.ui.screen.image.At(row, col).attr, before.At(row, col).attr) << row << "," << col;
    }
  }
}

}  // namespace
}  // namespace stirps::testing

namespace stirps::testing {
namespace {

TEST(InputPanel, AskingAgainClearsALongEarlierEntry) {
  Harness h(std::string(40, '7') + "<Enter>5<Enter>");
  h.ui.screen.SetColours(15, 4);
  ASSERT_EQ(RunEnd::Returned, h.Run([](Toolkit& ui) {
    PromptForEntry(ui, 13, "Day of month (date): "_cp);
    PromptForEntry(ui, 13, "Day of month (date): "_cp);
  }));
  EXPECT_EQ(h.Text(13, 20, 41), "Day of month (date): 5                   ");
}

}  // namespace
}  // namespace stirps::testing
