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
      {"<Enter>", 0, 7},          {"<Enter>", 3, 3},         {"<Up><Enter>", 1, 8},
      {"<Down><Enter>", 8, 1},    {"<Left><Enter>", 4, 3},   {"<Right><Enter>", 4, 5},
      {"-<Enter>", 4, 3},         {"+<Enter>", 4, 5},        {"8<Enter>", 4, 3},
      {"2<Enter>", 4, 5},         {"4<Enter>", 4, 3},        {"6<Enter>", 4, 5},
      {"P<Enter>", 4, 5},         {"p<Enter>", 4, 4},
      {"<Home><End><PgDn><Tab>x<F1><Enter>", 4, 4},
  };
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
      {"<Shift-Down><Enter>", 4, 5},    // Shift with an arrow is the arrow
  };
  ExpectChoices(cases);
}

// The menu's own rule, and no other reader's: an extended key is matched
// by its scan-code character alone. So the capital H (Up's scan code)
// moves the bar as Up does, and so does each Alt key whose scan code is
// the character of a menu key; an entry keeps H as the letter and Up as 0.
TEST_F(MenuTest, AnExtendedKeyIsMatchedByItsScanCodeCharacterAlone) {
  const Case cases[] = {
      {"H<Enter>", 4, 3},
      {"<Up><Enter>", 4, 3},
      {"<Alt-x><Enter>", 4, 3},   // scan code 45, "-"
      {"<Alt-\\><Enter>", 4, 5},  // 43, "+"
      {"<Alt-m><Enter>", 4, 5},   // 50, "2"
      {"<Alt-]>", 4, 0},          // 27, Esc
  };
  ExpectChoices(cases);

  Harness entry("H<Up><Enter>");
  std::string typed;
  ASSERT_EQ(entry.Run([&](Toolkit& p) { typed = ReadEntry(p, kPanelInsideRight); }), RunEnd::Returned);
  EXPECT_EQ(typed, std::string("H\0", 2));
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
