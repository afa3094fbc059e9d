// The message boxes: a beep, a box for two seconds, and the screen exactly
// as before; and the pause for one key.
#include <gtest/gtest.h>

#include <cstring>

#include "support/harness.h"
#include "support/screen_reading.h"
#include "ui/attr.h"
#include "ui/messages.h"
#include "ui/pause.h"
#include "ui/work_area.h"

namespace stirps::testing {
namespace {

void BlueWithText(Toolkit& ui) {
  ui.screen.SetColours(15, 1);
  ui.screen.Clear();
  for (int row = 1; row <= 25; ++row) {
    ui.screen.Locate(row, 1);
    ui.screen.Print("background text on row " + std::to_string(row));
  }
}

TEST(MessageBoxes, EachBeepsShowsTwoSecondsAndRestores) {
  struct Case {
    void (*show)(Toolkit&);
    int row, width;
    const char* text;
  } cases[] = {
      {ShowInvalidDate, 21, 38, "That is an invalid date. Try again."},
      {ShowInvalidNumber, 21, 40, "That is an invalid number. Try again."},
      {ShowAncestorMustBeLarger, 21, 38, "Ancestor No. must be larger."},
      {ShowInvalidName, 21, 38, "Not a valid name. Please re-enter."},
      {ShowNotDescended, 19, 40, "No. 12 is not descended from 3."},
  };
  for (const auto& c : cases) {
    Harness h;
    h.console.SetRecording(true);
    BlueWithText(h.ui);
    h.ui.messages.descendantText = " 12";
    h.ui.messages.ancestorText = " 3";
    const ScreenImage before = h.ui.screen.image;
    ASSERT_EQ(h.Run(c.show), RunEnd::Returned);
    EXPECT_EQ(h.ui.screen.image.cells, before.cells) << c.text;
    ASSERT_EQ(h.Waits(), std::vector<double>{2}) << c.text;
    EXPECT_EQ(h.Beeps(), 1);
    EXPECT_EQ(h.console.events().front().kind, ConsoleEvent::Kind::Beep);  // the beep comes first
    // What was shown during the wait: the box on its rows with its text
    // inside (the golden screens keep where the text stands).
    const ScreenImage& shown = h.console.events().back().screen;
    Harness view;
    view.ui.screen.image = shown;
    EXPECT_EQ(Trimmed(view.Text(c.row + 1, 22, c.width - 2)), c.text);
    EXPECT_EQ(view.Text(c.row, 21, 1), "╔");
    EXPECT_EQ(view.Text(c.row + 2, 20 + c.width, 1), "╝");
    EXPECT_EQ(view.Attr(c.row + 1, 22), FNattr(15, 6));
    EXPECT_EQ(view.Attr(c.row + 3, 23), 0);  // shadow
    // The cursor, hidden, on the message's first character meanwhile.
    EXPECT_FALSE(shown.cursorVisible);
    EXPECT_EQ(shown.attentionRow, c.row + 1);
    EXPECT_EQ(view.Text(shown.attentionRow, shown.attentionCol, static_cast<int>(std::strlen(c.text))), c.text);
  }
}

TEST(MessageBoxes, NotDescendedWithFiveDigitNumbersFillsTheInside) {
  Harness h;
  h.ui.messages.descendantText = " 12345";
  h.ui.messages.ancestorText = " 16383";
  h.console.SetRecording(true);
  ASSERT_EQ(h.Run(ShowNotDescended), RunEnd::Returned);
  Harness view;
  view.ui.screen.image = h.console.events().back().screen;
  EXPECT_EQ(view.Text(20, 22, 38), "No. 12345 is not descended from 16383.");
  EXPECT_EQ(view.Text(20, 21, 1), "║");
  EXPECT_EQ(view.Text(20, 60, 1), "║");
}

TEST(MessageBoxes, KeysTypedDuringTheWaitStayQueued) {
  Harness h("x");
  ASSERT_EQ(h.Run(ShowInvalidNumber), RunEnd::Returned);
  EXPECT_EQ(h.console.keysLeft(), 1u);
}

// A page's window for PauseForKey's footer, whose bottom frame is row 22.
constexpr WindowPlace kPageWindow{.row = 2, .col = 9, .height = 21, .width = 61};
constexpr WindowLook kPageLook{.attr = FNattr(14, 0), .frame = Frame::Single, .opening = Opening::AtOnce};

TEST(PauseForKey, FooterAndExactlyOneKeystroke) {
  Harness h("<F5>z");
  OpenWindow(h.ui, kPageWindow, kPageLook);
  ASSERT_EQ(h.Run([](Toolkit& ui) { PauseForKey(ui, " Press ENTER to Continue "); }), RunEnd::Returned);
  EXPECT_EQ(h.Text(22, 27, 25), " Press ENTER to Continue ");
  EXPECT_EQ(h.console.keysLeft(), 1u);  // the whole of F5 was taken, "z" is left
  // While it waited, the cursor stood hidden on the footer's first letter.
  const ScreenImage& shown = h.console.lastShown();
  EXPECT_FALSE(shown.cursorVisible);
  EXPECT_EQ(shown.attentionRow, 22);
  EXPECT_EQ(shown.attentionCol, 28);
}

// Any key or a left click ends the wait, whole and alone; pasted text, the
// wheel and the right button are no key.
TEST(PauseForKey, AnyKeystrokeOrALeftClickButPastedText) {
  struct Case {
    const char* keys;
    std::size_t left;  // keys left after the wait
  } cases[] = {
      {"<Alt-P>z", 1},
      {"<Shift-Tab>z", 1},
      {"<Centre>z", 1},
      {"<Ctrl-F5>z", 1},
      {"<Unknown>z", 1},
      {"<Alt-Enter>z", 1},
      {"♪z", 1},
      {"<Paste>Smith<Enter>Jones</Paste><Esc>z", 1},
      {"<Click 12,40>z", 1},
      {"<Click 1,1>z", 1},
      {"<Click 25,255>z", 1},  // anywhere, even far off the screen
      {"<WheelUp><WheelDown><RightClick 12,40>z", 0},
  };
  for (const auto& c : cases) {
    Harness h(c.keys);
    OpenWindow(h.ui, kPageWindow, kPageLook);
    EXPECT_EQ(h.Run([](Toolkit& ui) { PauseForKey(ui, " Press ENTER to Continue "); }), RunEnd::Returned) << c.keys;
    EXPECT_EQ(h.console.keysLeft(), c.left) << c.keys;
  }
  Harness pasteOnly("<Paste>Smith</Paste>");
  EXPECT_EQ(pasteOnly.Run([](Toolkit& ui) { PauseForKey(ui, " Press ENTER to Continue "); }), RunEnd::WaitingForKey);
}

TEST(WorkArea, ClosesFlaggedWindowsAndBlanksThePanelArea) {
  Harness h;
  BlueWithText(h.ui);
  const ScreenImage before = h.ui.screen.image;
  OpenWindow(h.ui, {.row = 2, .col = 34, .height = 3, .width = 45},
             {.attr = FNattr(14, 0), .opening = Opening::AtOnce});
  OpenWindow(h.ui, {.row = 2, .col = 41, .height = 4, .width = 36},
             {.attr = FNattr(14, 0), .opening = Opening::AtOnce});
  h.ui.work = {19, 2, -1, -1};
  PrepareWorkArea(h.ui);
  EXPECT_EQ(h.ui.windows.windowCount, 0);
  EXPECT_EQ(h.ui.work.resultWindowOpen, 1);
  EXPECT_EQ(h.ui.work.extraWindowOpen, 1);
  Harness view;
  view.ui.screen.image = before;
  for (int row = 1; row <= 25; ++row) {
    const bool blanked = row >= 19;
    EXPECT_EQ(h.Text(row, 18, 46), blanked ? std::string(46, ' ') : view.Text(row, 18, 46)) << row;
  }
  EXPECT_EQ(h.Text(19, 1, 17), "background text o");  // left of column 18 untouched
  EXPECT_EQ(h.ui.screen.currentAttr, 0x1F);
}

TEST(WorkArea, FlagsOtherThanMinusOneCloseNothing) {
  for (int flag : {0, 1}) {
    Harness h;
    OpenWindow(h.ui, {.row = 2, .col = 34, .height = 3, .width = 45},
               {.attr = FNattr(14, 0), .opening = Opening::AtOnce});
    h.ui.work = {2, 0, flag, flag};
    PrepareWorkArea(h.ui);
    EXPECT_EQ(h.ui.windows.windowCount, 1);
  }
}

}  // namespace
}  // namespace stirps::testing
