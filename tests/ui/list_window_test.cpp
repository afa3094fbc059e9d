// The list window: items scrolling under a menu's bar between a heading
// and notes that stay, the pointers on its frame, what Enter and Esc give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"
#include "support/screen_reading.h"
#include "ui/attr.h"
#include "ui/list_window.h"

namespace stirps::testing {
namespace {

// A list on the blue screen in the menus' look, with thirty items: a
// window from row 2 has room for seventeen of them, rows 5 to 21, between
// the heading's rule on row 4 and the notes' on row 22.
class ListWindowTest : public ::testing::Test {
 protected:
  ListWindowTest() {
    MenuSettings& m = h.ui.menu;
    m.menuAttr = FNattr(15, 0);
    m.menuBarAttr = FNattr(0, 7);
    for (int i = 1; i <= 30; ++i) items.push_back("Item " + std::to_string(i));
    OnBlueScreen(h);
  }

  // The item chosen, or 0; -1 while the keys ran out with the list shown.
  int Choose(std::string_view keys, int first = 1) {
    h.Keys(keys);
    int chosen = -1;
    const RunEnd end = h.Run([&](Toolkit& ui) {
      chosen = ChooseFromList(
          ui, {.title = " Title ", .footer = " Footer ", .heading = heading, .items = items, .notes = notes, .row = 2},
          first);
    });
    return end == RunEnd::Returned ? chosen : -1;
  }

  int BarRow() const {
    for (int row = 1; row <= 25; ++row) {
      if (h.Attr(row, 31) == kBarAttr) return row;
    }
    return 0;
  }

  Harness h;
  std::vector<std::string> heading = {"A heading of twenty"};
  std::vector<std::string> items;
  std::vector<std::string> notes = {"A note"};
};

TEST_F(ListWindowTest, WindowStandsCentredAsWideAsItsWidestRow) {
  ASSERT_EQ(Choose(""), -1);
  // 19 characters and the frame: columns 29 to 49, the shadow to 51.
  EXPECT_EQ(h.Text(2, 29, 21), "╔══════ Title ══════╗");
  EXPECT_EQ(h.Text(3, 29, 21), "║A heading of twenty║");
  EXPECT_EQ(h.Text(4, 29, 21), "╟───────────────────╢");
  EXPECT_EQ(h.Text(5, 29, 21), "║Item 1             ║");
  EXPECT_EQ(h.Text(22, 29, 21), "╟───────────────────╢");
  EXPECT_EQ(h.Text(23, 29, 21), "║A note             ║");
  EXPECT_EQ(h.Text(24, 29, 21), "╚═════ Footer ══════╝");
  EXPECT_EQ(h.Attr(25, 50), kShadowAttr);
  EXPECT_EQ(h.Attr(3, 51), kShadowAttr);
  EXPECT_EQ(h.Attr(3, 31), kMenuAttr);
  EXPECT_EQ(BarRow(), 5);
}

// Keys typed with the list shown from item `first`: where the bar stands,
// the first item in view, and the pointers on the right frame.
struct Scroll {
  const char* keys;
  int first;
  int barRow;
  const char* topItem;
  const char* topFrame;     // on row 5
  const char* bottomFrame;  // on row 21
};

class ListScrollTest : public ListWindowTest, public ::testing::WithParamInterface<Scroll> {};

void PrintTo(const Scroll& s, std::ostream* os) { *os << s.keys << " from " << s.first; }

TEST_P(ListScrollTest, ItemsScrollUnderTheBar) {
  const Scroll& c = GetParam();
  ASSERT_EQ(Choose(c.keys, c.first), -1);
  EXPECT_EQ(BarRow(), c.barRow);
  EXPECT_EQ(Trimmed(h.Text(5, 30, 19)), c.topItem);
  EXPECT_EQ(h.Text(5, 49, 1), c.topFrame);
  EXPECT_EQ(h.Text(21, 49, 1), c.bottomFrame);
  EXPECT_EQ(h.Text(23, 30, 6), "A note");  // the notes stay
}

#define DOWN17 "<Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down>"
#define UP17 "<Up><Up><Up><Up><Up><Up><Up><Up><Up><Up><Up><Up><Up><Up><Up><Up><Up>"

INSTANTIATE_TEST_SUITE_P(
    Keys, ListScrollTest,
    ::testing::Values(Scroll{"", 1, 5, "Item 1", "║", "▼"}, Scroll{"<Down><Down>", 1, 7, "Item 1", "║", "▼"},
                      // As little scrolled as shows the bar.
                      Scroll{"", 25, 21, "Item 9", "▲", "▼"},
                      // One past the last row scrolls by one; back up, the bar
                      // stays on the top row until the list is back at its start.
                      Scroll{DOWN17, 1, 21, "Item 2", "▲", "▼"}, Scroll{DOWN17 "<Up>", 1, 20, "Item 2", "▲", "▼"},
                      Scroll{DOWN17 UP17, 1, 5, "Item 1", "║", "▼"},
                      // Round the ends: Up on the first shows the last page,
                      // Down on the last the first.
                      Scroll{"<Up>", 1, 21, "Item 14", "▲", "║"}, Scroll{"<Up><Down>", 1, 5, "Item 1", "║", "▼"},
                      // The menus' other keys.
                      Scroll{"PP8+", 1, 7, "Item 1", "║", "▼"}));

#undef DOWN17
#undef UP17

TEST_F(ListWindowTest, EnterChoosesEscLeavesTheScreenAsBefore) {
  const ScreenImage before = h.ui.screen.image;
  EXPECT_EQ(Choose("<Up><Up><Enter>"), 29);
  EXPECT_EQ(Choose("<Down><Esc>", 4), 0);
  EXPECT_TRUE(h.ui.screen.image.cells == before.cells);
  EXPECT_EQ(h.ui.windows.windowCount, 0);
}

// A click chooses the item in view on its row, however far the list has
// scrolled; the wheel moves the bar as the arrows do; a right click is Esc.
TEST_F(ListWindowTest, TheMouseChoosesAndScrollsAsTheKeysDo) {
  std::string wheeledPastTheLastRow;
  for (int i = 0; i < 17; ++i) wheeledPastTheLastRow += "<WheelDown>";
  const struct {
    std::string keys;
    int first, chosen;
  } cases[] = {
      {"<Click 7,35>", 1, 3},
      {"<Click 5,30>", 25, 9},  // items 9 to 25 in view
      {"<Click 21,48>", 25, 25},
      {"<Click 3,35><Click 23,35><Click 5,29><Click 5,49><Click 4,35><Enter>", 1, 1},  // no item there
      {"<WheelUp><Enter>", 1, 30},
      {wheeledPastTheLastRow + "<Click 5,35>", 1, 2},
      {"<RightClick 7,35>", 1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Choose(c.keys, c.first), c.chosen) << c.keys << " from " << c.first;
}

// While the list waits, the cursor stands hidden on the first letter of
// the item under the bar.
TEST_F(ListWindowTest, TheCursorStandsOnTheItemUnderTheBar) {
  ASSERT_EQ(Choose("<Down><Down>"), -1);
  EXPECT_EQ(h.console.lastShown().attentionRow, 7);
  EXPECT_EQ(h.console.lastShown().attentionCol, 30);
  ASSERT_EQ(Choose("", 25), -1);
  EXPECT_EQ(h.console.lastShown().attentionRow, 21);
  EXPECT_FALSE(h.console.lastShown().cursorVisible);
}

TEST_F(ListWindowTest, AListThatFitsHasNoPointers) {
  items.resize(3);
  ASSERT_EQ(Choose("<Up>"), -1);
  EXPECT_EQ(h.Text(7, 29, 21), "║Item 3             ║");
  EXPECT_EQ(h.Text(5, 49, 1), "║");
  EXPECT_EQ(h.Text(8, 29, 21), "╟───────────────────╢");  // the notes follow the last item
}

}  // namespace
}  // namespace stirps::testing
