// Typing an entry in the input panel.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "support/harness.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"

namespace stirps::testing {
namespace {

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string Typed(std::string_view keys) {
  Harness h(keys);
  std::string entry;
  EXPECT_TRUE(h.Run([&](Program& p) { entry = ReadEntry(p); })) << keys;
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
      {"<Bksp><Bksp>ab<Enter>", "ab"},       // Backspace on an empty entry does nothing
      {"wrong<Esc>right<Enter>", "right"},
      {"a<Up>b<Enter>", std::string("a\0b", 3)},  // other extended keys are stored as 0
      {"a<F1><Del><Enter>", std::string("a\0\0", 3)},
      {"a<Tab>b\x03<Enter>", "ab"},          // control characters are dropped
      {"é<Enter>", "\x82"},
      {"<Enter>", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Typed(c.keys), c.entry) << c.keys;
}

TEST(LineEditor, StopsAt255Characters) {
  const std::string keys = std::string(256, 'x') + "<Bksp>y<Enter>";
  EXPECT_EQ(Typed(keys), std::string(254, 'x') + "y");
}

TEST(LineEditor, EchoesInCurrentColoursAndEndsOnTheNextLine) {
  Harness h("ab<Bksp>cd<Enter>");
  h.p.screen.SetColours(15, 4);
  h.p.screen.Locate(13, 20);
  ASSERT_TRUE(h.Run([](Program& p) { ReadEntry(p); }));
  EXPECT_EQ(h.Text(13, 20, 4), "acd ");
  EXPECT_EQ(h.Attr(13, 21), 0x4F);
  EXPECT_EQ(h.p.screen.cursorRow(), 14);
  EXPECT_EQ(h.p.screen.cursorCol(), 1);
  EXPECT_FALSE(h.p.screen.image.cursorVisible);
}

TEST(LineEditor, LongEntryWrapsAndBackspaceFollowsIt) {
  Harness h(std::string(12, 'y') + "<Bksp><Bksp><Bksp><Enter>");
  h.p.screen.Locate(3, 75);
  ASSERT_TRUE(h.Run([](Program& p) { ReadEntry(p); }));
  EXPECT_EQ(h.Text(3, 75, 6), "yyyyyy");
  EXPECT_EQ(h.Text(4, 1, 5), "yyy  ");
}

TEST(LineEditor, CursorShowsWhileTyping) {
  Harness h("ab");
  h.p.screen.Locate(13, 32);
  EXPECT_FALSE(h.Run([](Program& p) { ReadEntry(p); }));
  EXPECT_TRUE(h.console.lastShown().cursorVisible);
  EXPECT_EQ(h.console.lastShown().cursorCol, 34);
}

TEST(InputPanel, FrameShadowAndColours) {
  Harness h;
  h.p.screen.SetColours(15, 1);
  h.p.screen.Clear();
  h.p.work.panelTop = 12;
  h.p.work.panelLines = 2;
  DrawInputPanel(h.p);
  EXPECT_EQ(h.Text(12, 18, 44), "╔" + Repeat("═", 42) + "╗");
  EXPECT_EQ(h.Text(13, 18, 44), "║" + std::string(42, ' ') + "║");
  EXPECT_EQ(h.Text(15, 18, 1), "╚");
  EXPECT_EQ(h.Text(15, 61, 1), "╝");
  EXPECT_EQ(h.Attr(13, 30), 0x4F);
  for (int row = 13; row <= 16; ++row) {
    EXPECT_EQ(h.Text(row, 62, 2), "██") << row;
    EXPECT_EQ(h.Attr(row, 62), 0x10);
  }
  EXPECT_EQ(h.Text(16, 19, 44), Repeat("█", 44));
  EXPECT_EQ(h.Text(12, 64, 1), " ");  // nothing beyond the shadow
  EXPECT_EQ(h.Attr(12, 62), 0x1F);
  EXPECT_EQ(h.p.screen.currentAttr, 0x4F);
}

TEST(InputPanel, PromptBlanksTheLineAndReadsAfterThePrompt) {
  Harness h("Smith<Enter>");
  h.p.screen.SetColours(15, 4);
  h.p.screen.Locate(13, 20);
  h.p.screen.Print("old entry that is long");
  std::string entry;
  ASSERT_TRUE(h.Run([&](Program& p) { entry = PromptForEntry(p, 13, 37, "Enter name: "_cp); }));
  EXPECT_EQ(entry, "Smith");
  EXPECT_EQ(h.Text(13, 20, 25), "Enter name: Smith        ");
}

}  // namespace
}  // namespace stirps::testing

namespace stirps::testing {
namespace {

TEST(InputPanel, EntryStopsAtThePanelsRightFrame) {
  Harness h(std::string(40, 'w') + "<Enter>");
  h.p.screen.SetColours(15, 4);
  std::string entry;
  ASSERT_TRUE(h.Run([&](Program& p) { entry = PromptForEntry(p, 13, 37, "Enter name: "_cp); }));
  EXPECT_EQ(entry, std::string(29, 'w'));  // columns 32 to 60
  EXPECT_EQ(h.Text(13, 60, 2), "w ");      // the frame's column is not written
}

}  // namespace
}  // namespace stirps::testing

namespace stirps::testing {
namespace {

TEST(InputPanel, AskingAgainClearsALongEarlierEntry) {
  Harness h(std::string(40, '7') + "<Enter>5<Enter>");
  h.p.screen.SetColours(15, 4);
  ASSERT_TRUE(h.Run([](Program& p) {
    PromptForEntry(p, 13, 38, "Day of month (date): "_cp);
    PromptForEntry(p, 13, 38, "Day of month (date): "_cp);
  }));
  EXPECT_EQ(h.Text(13, 20, 41), "Day of month (date): 5                   ");
}

}  // namespace
}  // namespace stirps::testing
