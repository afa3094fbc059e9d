// The light-bar menu on its own: keys, wrap-around, defaults and Esc.
#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"
#include "ui/attr.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/menu.h"

namespace stirps::testing {
namespace {

class MenuTest : public ::testing::Test {
 protected:
  // An eight-item menu as the program sets it up.
  void SetUp() override {
    MenuSettings& m = h.ui.menu;
    for (int i = 1; i <= 8; ++i) m.menuItems[static_cast<std::size_t>(i)] = "Item " + std::to_string(i);
    m.menuCount = 8;
    m.menuTitle = " Title ";
    m.menuAttr = FNattr(15, 0);
    m.menuBarAttr = FNattr(0, 7);
    m.menuDefault = 7;
    h.ui.screen.SetColours(15, 1);
    h.ui.screen.Clear();
  }

  int Choose(std::string_view keys, int choiceIn = 0) {
    h.Keys(keys);
    h.ui.menu.menuChoice = choiceIn;
    EXPECT_EQ(h.Run(LightBarMenu), RunEnd::Returned);
    return h.ui.menu.menuChoice;
  }

  // Keys typed with the bar on item `in`, and the item they choose.
  struct Case {
    const char* keys;
    int in, out;
  };
  template <std::size_t N>
  void ExpectChoices(const Case (&cases)[N]) {
    for (const Case& c : cases) EXPECT_EQ(Choose(c.keys, c.in), c.out) << c.keys << " from " << c.in;
  }

  int BarRow() const {
    for (int row = 3; row <= 10; ++row) {
      if (h.Attr(row, 3) == 0x70) return row - 2;
    }
    return 0;
  }

  Harness h;
};

TEST_F(MenuTest, KeysMoveTheBar) {
  const Case cases[] = {
      // clang-format off
      {"<Enter>", 0, 7},          {"<Enter>", 3, 3},         {"<Up><Enter>", 1, 8},
      {"<Down><Enter>", 8, 1},    {"<Left><Enter>", 4, 3},   {"<Right><Enter>", 4, 5},
      {"-<Enter>", 4, 3},         {"+<Enter>", 4, 5},        {"8<Enter>", 4, 3},
      {"2<Enter>", 4, 5},         {"4<Enter>", 4, 3},        {"6<Enter>", 4, 5},
      {"P<Enter>", 4, 5},         {"p<Enter>", 4, 4},
      {"<Home><End><PgDn><Tab>x<F1><Enter>", 4, 4},
  };
  // clang-format on
  ExpectChoices(cases);
}

// Only what the classic keyboard could send counts: pasted text and
// characters that merely share a control key's code move and choose
// nothing.
TEST_F(MenuTest, PastedTextAndLookAlikesDoNothing) {
  const Case cases[] = {
      {"<Paste>HPM2+</Paste><Enter>", 4, 4},
      {"<Paste>x</Paste><Esc>", 4, 0},  // the Esc that follows still counts
      {"♪<Enter>", 4, 4},               // the glyph of 13 is no Enter
      {"←<Enter>", 4, 4},               // nor that of 27 an Esc
      {"<Unknown><Shift-Tab><Centre><Ctrl-Up><Enter>", 4, 4},
      {"<Shift-Down><Enter>", 4, 5},  // Shift with an arrow is the arrow
  };
  ExpectChoices(cases);
}

// The menu's own rule, and no other reader's: an extended key is matched
// by its scan-code character alone. So the capital H (Up's scan code)
// moves the bar as Up does, and so does each Alt key whose scan code is
// the character of a menu key; an entry keeps H as the letter and Up as 0.
TEST_F(MenuTest, AnExtendedKeyIsMatchedByItsScanCodeCharacterAlone) {
  const Case cases[] = {
      // clang-format off
      {"H<Enter>", 4, 3},
      {"<Up><Enter>", 4, 3},
      {"<Alt-x><Enter>", 4, 3},   // scan code 45, "-"
      {"<Alt-\\><Enter>", 4, 5},  // 43, "+"
      {"<Alt-m><Enter>", 4, 5},   // 50, "2"
      {"<Alt-]>", 4, 0},          // 27, Esc
  };
  // clang-format on
  ExpectChoices(cases);

  Harness entry("H<Up><Enter>");
  std::string typed;
  ASSERT_EQ(entry.Run([&](Toolkit& ui) { typed = ReadEntry(ui, kPanelInsideRight); }), RunEnd::Returned);
  EXPECT_EQ(typed, std::string("H\0", 2));
}

// The menu stands at row 2, column 2, 30 wide: item i on row 2 + i, the
// bar from column 3 to 30. A left click on an item chooses it; anywhere
// else it does nothing. The wheel moves the bar a notch an item, wrapping
// as the arrows do; a right click is Esc.
TEST_F(MenuTest, TheMouseChoosesAsTheKeysDo) {
  const Case cases[] = {
      {"<Click 5,17>", 4, 3},
      {"<Click 5,3>", 7, 3},
      {"<Click 5,30>", 1, 3},
      {"<Click 3,10>", 4, 1},
      {"<Click 10,10>", 4, 8},
      {"<Click 6,17>", 4, 4},
      {"<Click 5,2><Enter>", 4, 4},
      {"<Click 5,31><Enter>", 4, 4},  // the frame
      {"<Click 2,10><Enter>", 4, 4},
      {"<Click 11,10><Enter>", 4, 4},
      {"<Click 5,32><Enter>", 4, 4},
      {"<Click 5,50><Enter>", 4, 4},  // the shadow, the screen beyond
      {"<Click 5,255><Enter>", 4, 4},
      {"<Click 25,80><Enter>", 4, 4},
      {"<WheelDown><Enter>", 4, 5},
      {"<WheelUp><Enter>", 4, 3},
      {"<WheelDown 20,70><Enter>", 4, 5},
      {"<WheelUp><Enter>", 1, 8},
      {"<WheelDown><Enter>", 8, 1},
      {"<WheelDown><WheelDown><Click 3,10>", 4, 1},
      {"<RightClick 5,17>", 4, 0},
      {"<RightClick 25,80>", 4, 0},
  };
  ExpectChoices(cases);
}

// Whatever chose, the bar is remembered as Enter and Esc leave it.
TEST_F(MenuTest, AClickLeavesTheBarWhereArrowsAndEnterWould) {
  EXPECT_EQ(Choose("<Click 7,17>", 2), 5);
  EXPECT_EQ(h.ui.menu.menuBarLast, 5);
  EXPECT_EQ(Choose("<Down><Down><Down><Enter>", 2), 5);
  EXPECT_EQ(h.ui.menu.menuBarLast, 5);
  EXPECT_EQ(Choose("<WheelDown><RightClick 7,17>", 2), 0);
  EXPECT_EQ(h.ui.menu.menuBarLast, 3);
}

// Where the menu waits, the cursor stands hidden on the first letter of
// the item under the bar: an item of L letters starts at column
// 17 - L div 2.
TEST_F(MenuTest, TheCursorStandsOnTheHighlightedItem) {
  MenuSettings& m = h.ui.menu;
  m.menuItems[1] = "Ab";                            // column 16
  m.menuItems[2] = "Soundex Information ";          // 7
  m.menuItems[3] = "Land Measurement Conversions";  // 3
  struct Row {
    const char* keys;
    int in, row, col;
  } rows[] = {
      {"", 1, 3, 16},           {"<Down>", 1, 4, 7}, {"<Down><Down>", 1, 5, 3},
      {"<WheelDown>", 2, 5, 3}, {"<Up>", 1, 10, 14}, {"x", 3, 5, 3},
  };
  for (const Row& r : rows) {
    h.Keys(r.keys);
    m.menuChoice = r.in;
    ASSERT_EQ(h.Run(LightBarMenu), RunEnd::WaitingForKey) << r.keys;
    const ScreenImage& shown = h.console.lastShown();
    EXPECT_FALSE(shown.cursorVisible) << r.keys;
    EXPECT_EQ(shown.attentionRow, r.row) << r.keys;
    EXPECT_EQ(shown.attentionCol, r.col) << r.keys;
    CloseWindow(h.ui);
  }
}

// Beside an answer the routine left open, the cursor stands on the
// answer's first letter until the bar first moves.
TEST_F(MenuTest, BesideAnAnswerTheCursorStandsOnItUntilTheBarMoves) {
  OpenWindow(h.ui, {.row = 2, .col = 41, .height = 4, .width = 36}, {.attr = FNattr(14, 0)});
  CentreInWindow(h.ui, 2, "Soundex code for Smith is S530");
  struct Row {
    const char* keys;
    int row, col;
  } rows[] = {
      {"", 4, 44},
      {"x", 4, 44},
      {"<Down>", 10, 14},
      {"<Down><Up>", 9, 14},
  };
  for (const Row& r : rows) {
    h.Keys(r.keys);
    h.ui.menu.menuChoice = 7;
    ASSERT_EQ(h.Run(LightBarMenu), RunEnd::WaitingForKey) << r.keys;
    EXPECT_EQ(h.console.lastShown().attentionRow, r.row) << r.keys;
    EXPECT_EQ(h.console.lastShown().attentionCol, r.col) << r.keys;
    CloseWindow(h.ui);
  }
}

TEST_F(MenuTest, DefaultOfZeroMeansTheFirstItem) {
  h.ui.menu.menuDefault = 0;
  EXPECT_EQ(Choose("<Enter>"), 1);
}

TEST_F(MenuTest, BarCoversTheInsideWidthOnly) {
  h.Keys("<Down>");
  h.ui.menu.menuChoice = 2;
  EXPECT_EQ(h.Run(LightBarMenu), RunEnd::WaitingForKey);  // waiting with the bar on item 3
  EXPECT_EQ(BarRow(), 3);
  EXPECT_EQ(h.Attr(5, 2), 0x0F);
  EXPECT_EQ(h.Attr(5, 30), 0x70);
  EXPECT_EQ(h.Attr(5, 31), 0x0F);
  EXPECT_EQ(h.Text(5, 3, 28), "           Item 3           ");
  EXPECT_EQ(h.Text(2, 2, 30), "╔══════════ Title ═══════════╗");
}

TEST_F(MenuTest, EscReturnsZeroAndLeavesTheScreenAsBefore) {
  const ScreenImage before = h.ui.screen.image;
  EXPECT_EQ(Choose("<Down><Esc>", 3), 0);
  EXPECT_EQ(h.ui.menu.menuBarLast, 4);
  EXPECT_EQ(h.ui.screen.image.cells, before.cells);
}

}  // namespace
}  // namespace stirps::testing
