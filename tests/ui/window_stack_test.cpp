// Windows give back exactly what they covered, in any nesting, and the
// text operations land where their arithmetic says.
#include <gtest/gtest.h>

#include "support/harness.h"
#include "text/cp437.h"
#include "ui/attr.h"
#include "ui/direct_writers.h"

namespace stirps::testing {
namespace {

// A screen where every cell differs from its neighbours, so any cell put
// back in the wrong place shows.
void FillPattern(Toolkit& ui) {
  // The glyph repeats every 90 cells and the attribute every 251. The two share no factor, so the
  // pair first repeats after 22590 cells, far beyond the 2000 on the screen. Glyphs run from 33 to
  // 122, so no cell starts out as the blank that the shadow checks look for.
  for (int i = 0; i < kScreenCells; ++i) {
    ui.screen.image.cells[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(33 + i % 90),
                                                          static_cast<std::uint8_t>(i % 251)};
  }
}

// Records the screen of every animation frame.
class FrameRecorder : public ScriptedConsole {
 public:
  void Show(const ScreenImage& screen, FrameKind kind) override {
    // The base class still gets every frame, so its own bookkeeping goes on as usual; only the
    // animation frames are copied as well.
    ScriptedConsole::Show(screen, kind);
    if (kind == FrameKind::Animation) frames.push_back(screen);
  }
  // Whole copies, oldest first, so a later change to the screen can't alter a recorded step.
  std::vector<ScreenImage> frames;
};

// The box drawn in a frame: its left and right columns on its middle row.
std::pair<int, int> BoxSpan(const ScreenImage& s, int row, int attr) {
  // Columns count from 1, so 0 means that no cell of the row has the attribute, and {0, 0} comes
  // back when the box has not reached this row yet.
  int left = 0, right = 0;
  for (int c = 1; c <= kScreenCols; ++c) {
    // The box is known by its attribute alone, so the caller must pick one that stands nowhere
    // else on the row.
    if (s.At(row, c).attr == attr) {
      if (left == 0) left = c;
      right = c;
    }
  }
  return {left, right};
}

TEST(Windows, ShadowedWindowRestoresEveryCoveredCell) {
  for (int shadow : {0, 1, 2}) {
    Harness h;
    FillPattern(h.ui);
    const ScreenImage before = h.ui.screen.image;
    OpenWindow(h.ui, {.row = 5, .col = 10, .height = 6, .width = 20},
               {.attr = FNattr(14, 0), .shadow = static_cast<Shadow>(shadow)});
    PrintInWindow(h.ui, 1, 2, "text in it");
    // Without this check the test would also pass if opening and printing drew nothing at all.
    EXPECT_NE(h.ui.screen.image.cells, before.cells);
    CloseWindow(h.ui);
    EXPECT_EQ(h.ui.screen.image.cells, before.cells) << "shadow " << shadow;
    EXPECT_EQ(h.ui.windows.windowCount, 0);
    // Closing must hand the saved cells back to the pool as well, or later windows would run out
    // of room.
    EXPECT_EQ(h.ui.windows.poolUsed, 0);
  }
}

// The window covers columns 2 to 31 and rows 2 to 11. Its shadow is columns 32 and 33 from row 3
// down, and row 12 from column 4 to 33: one row lower and two columns further right than the
// window.
TEST(Windows, RightShadowCoversTwoColumnsAndARowOffsetByOne) {
  Harness h;
  FillPattern(h.ui);
  const ScreenImage before = h.ui.screen.image;
  OpenWindow(h.ui, {.row = 2, .col = 2, .height = 10, .width = 30},
             {.attr = FNattr(15, 0), .shadow = Shadow::Right, .opening = Opening::AtOnce});
  EXPECT_EQ(h.ui.screen.image.At(2, 32), before.At(2, 32));  // the window's own top row has no shadow
  for (int row = 3; row <= 11; ++row) {
    EXPECT_EQ(h.ui.screen.image.At(row, 32), (Cell{' ', 0}));
    EXPECT_EQ(h.ui.screen.image.At(row, 33), (Cell{' ', 0}));
  }
  EXPECT_EQ(h.ui.screen.image.At(12, 3), before.At(12, 3));
  EXPECT_EQ(h.ui.screen.image.At(12, 4), (Cell{' ', 0}));
  EXPECT_EQ(h.ui.screen.image.At(12, 33), (Cell{' ', 0}));
  EXPECT_EQ(h.Text(2, 2, 3), "╔══");
  EXPECT_EQ(h.Text(11, 30, 2), "═╝");
}

TEST(Windows, NestedWindowsCloseStepByStep) {
  Harness h;
  FillPattern(h.ui);
  // states[i] is the screen with i windows open, so closing the third window must bring back
  // states[2], and so on down to the bare pattern. The second window overlaps the first, so what
  // it saves includes part of the first one's box.
  std::vector<ScreenImage> states{h.ui.screen.image};
  OpenWindow(h.ui, {.row = 2, .col = 2, .height = 10, .width = 30}, {.attr = FNattr(15, 0)});
  states.push_back(h.ui.screen.image);
  OpenWindow(h.ui, {.row = 5, .col = 20, .height = 12, .width = 40}, {.attr = FNattr(14, 0), .frame = Frame::Single});
  states.push_back(h.ui.screen.image);
  OpenWindow(h.ui, {.row = 21, .col = 21, .height = 3, .width = 38}, {.attr = FNattr(15, 6)});
  for (int i = 2; i >= 0; --i) {
    CloseWindow(h.ui);
    EXPECT_EQ(h.ui.screen.image.cells, states[static_cast<std::size_t>(i)].cells) << i;
  }
}

TEST(Windows, TwoRowWindowDrawsOnlyItsShadow) {
  Harness h;
  FillPattern(h.ui);
  const ScreenImage before = h.ui.screen.image;
  OpenWindow(h.ui, {.row = 5, .col = 5, .height = 2, .width = 10}, {.attr = FNattr(15, 4)});
  EXPECT_EQ(h.ui.screen.image.At(5, 5), before.At(5, 5));  // no box
  EXPECT_EQ(h.ui.screen.image.At(6, 15), (Cell{' ', 0}));  // shadow beside
  EXPECT_EQ(h.ui.screen.image.At(7, 7), (Cell{' ', 0}));   // shadow below
  // Positions count from the window's top left corner as 0, 0: row 5 + 0, column 5 + 1.
  PrintInWindow(h.ui, 0, 1, "ab");
  EXPECT_EQ(h.Text(5, 6, 2), "ab");
  CloseWindow(h.ui);
  EXPECT_EQ(h.ui.screen.image.cells, before.cells);
}

TEST(Windows, CentringAndLabels) {
  Harness h;
  OpenWindow(h.ui, {.row = 21, .col = 21, .height = 3, .width = 38},
             {.attr = FNattr(15, 6), .opening = Opening::AtOnce});
  // The inside is columns 22 to 57, 36 cells for 35 characters; the odd cell is left over on the
  // left, so the text starts in column 23.
  CentreInWindow(h.ui, 1, "That is an invalid date. Try again."_cp);
  EXPECT_EQ(h.Text(22, 23, 35), "That is an invalid date. Try again.");
  CloseWindow(h.ui);

  OpenWindow(h.ui, {.row = 2, .col = 2, .height = 10, .width = 30},
             {.attr = FNattr(15, 0), .opening = Opening::AtOnce});
  // The label has 27 characters and starts at (2 + 31) div 2 - 13 = 3, just right of the corner.
  // Its own first line character therefore continues the frame.
  LabelWindow(h.ui, Label::TopCentre, "═ Move Cursor, Press ENTER "_cp);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗");
  LabelWindow(h.ui, Label::BottomCentre, " Footer "_cp);
  EXPECT_EQ(h.Text(11, 12, 8), " Footer ");  // (2 + 31) div 2 - 4
  LabelWindow(h.ui, Label::TopLeft, "L"_cp);
  LabelWindow(h.ui, Label::TopRight, "R"_cp);
  LabelWindow(h.ui, Label::BottomLeft, "l"_cp);
  LabelWindow(h.ui, Label::BottomRight, "r"_cp);
  LabelWindow(h.ui, static_cast<Label>(7), "nothing"_cp);
  // Corner labels stand two columns in from the window's edges: 2 + 2 = 4 on the left and 31 - 2 =
  // 29 on the right.
  EXPECT_EQ(h.Text(2, 4, 1), "L");
  EXPECT_EQ(h.Text(2, 29, 1), "R");
  EXPECT_EQ(h.Text(11, 4, 1), "l");
  EXPECT_EQ(h.Text(11, 29, 1), "r");
}

TEST(Windows, FrameStyles) {
  struct Case {
    int frame;
    const char* top;
    const char* middle;
    const char* bottom;
  } cases[] = {{1, "┌─┐", "│ │", "└─┘"}, {2, "╔═╗", "║ ║", "╚═╝"}, {3, "╓─╖", "║ ║", "╙─╜"}, {4, "╒═╕", "│ │", "╘═╛"},
               {5, "◄═╗", "║ ║", "╚═╝"}, {0, "   ", "   ", "   "}, {9, "   ", "   ", "   "}};
  for (const auto& c : cases) {
    Harness h;
    // Styles 0 and 9 draw no lines, yet the box is still painted in its colours, as the attribute
    // check in the middle cell shows.
    DrawBox(h.ui.screen, 1, 1, 3, 3, FNattr(15, 1), static_cast<Frame>(c.frame));
    EXPECT_EQ(h.Text(1, 1, 3), c.top) << c.frame;
    EXPECT_EQ(h.Text(2, 1, 3), c.middle) << c.frame;
    EXPECT_EQ(h.Text(3, 1, 3), c.bottom) << c.frame;
    EXPECT_EQ(h.Attr(2, 2), 0x1F);
  }
}

TEST(Windows, AnimationStepsFollowTheWindowShape) {
  struct Case {
    int height, width, sideStep;
  } cases[] = {{23, 78, 4}, {21, 40, 2}, {3, 38, 4}};
  for (const auto& c : cases) {
    FrameRecorder console;
    Toolkit ui(console);
    OpenWindow(ui, {.row = 2, .col = 1, .height = c.height, .width = c.width}, {.attr = 0x4F, .shadow = Shadow::None});
    // Guards the reads below: back() needs a frame to exist, and the steps are only worth
    // comparing if there was more than the finished window.
    ASSERT_GE(console.frames.size(), 2u);
    const int middle = 2 + c.height / 2;
    // The last frame is the window itself; sides move sideStep per frame
    // until they meet the edges.
    EXPECT_EQ(BoxSpan(console.frames.back(), middle, 0x4F), std::make_pair(1, c.width));
    auto [l1, r1] = BoxSpan(console.frames[console.frames.size() - 1], middle, 0x4F);
    for (std::size_t f = 1; f + 1 < console.frames.size(); ++f) {
      auto [la, ra] = BoxSpan(console.frames[f], middle, 0x4F);
      auto [lb, rb] = BoxSpan(console.frames[f + 1], middle, 0x4F);
      // Pairs are passed over while the box is not yet on the middle row, and once a side has met
      // its edge, where the last move may be shorter than a full step.
      if (la == 0 || lb == 0 || la == l1 || lb == l1) continue;
      EXPECT_EQ(la - lb, c.sideStep) << c.width << "x" << c.height;
      EXPECT_EQ(rb - ra, c.sideStep) << c.width << "x" << c.height;
    }
  }
}

// A console that has no use for the opening steps is shown the finished
// window alone, and the screen is the same as after every step.
TEST(Windows, WithoutAnimationOnlyTheFinishedWindowIsShown) {
  class StepsUnseen : public FrameRecorder {
   public:
    // The recorder is otherwise the same, so any difference in the number of frames comes from
    // this answer alone.
    bool ShowsAnimation() const override { return false; }
  };
  struct Case {
    int row, col, height, width;
    Frame frame;
    Shadow shadow;
  } cases[] = {{2, 1, 23, 78, Frame::Double, Shadow::None},
               {4, 10, 12, 30, Frame::Single, Shadow::Right},
               {9, 20, 3, 38, Frame::Double, Shadow::Left},
               {5, 5, 2, 40, Frame::Double, Shadow::Right}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.height << "x" << c.width);
    FrameRecorder stepped;
    StepsUnseen unseen;
    Toolkit a(stepped), b(unseen);
    FillPattern(a);
    FillPattern(b);
    OpenWindow(a, {c.row, c.col, c.height, c.width}, {.attr = 0x4F, .frame = c.frame, .shadow = c.shadow});
    OpenWindow(b, {c.row, c.col, c.height, c.width}, {.attr = 0x4F, .frame = c.frame, .shadow = c.shadow});
    // The recorder keeps animation frames only, so the finished window must still be shown as one
    // of that kind, even for the two-row window that has no box.
    EXPECT_EQ(unseen.frames.size(), 1u);
    EXPECT_TRUE(a.screen.image.cells == b.screen.image.cells);
    EXPECT_TRUE(unseen.frames.back().cells == stepped.frames.back().cells);
  }
}

TEST(Windows, CloseWithNothingOpenSaysSo) {
  Harness h;
  h.ui.screen.SetColours(15, 1);
  h.ui.screen.Locate(5, 7);
  // The message goes to the cursor in the current colours, like ordinary printing, and leaves the
  // cursor at the start of the next line.
  CloseWindow(h.ui);
  EXPECT_EQ(h.Text(5, 7, 19), "NO WINDOW TO REMOVE");
  EXPECT_EQ(h.Attr(5, 7), 0x1F);
  EXPECT_EQ(h.ui.screen.cursorRow(), 6);
  EXPECT_EQ(h.ui.screen.cursorCol(), 1);
}

TEST(Windows, NoRoomIsRefusedWithoutTouchingAnything) {
  Harness h;
  // Plain windows, opened at once, filling the table and then the pool.
  constexpr WindowLook kPlain{.attr = 0x07, .frame = Frame::Single, .shadow = Shadow::None, .opening = Opening::AtOnce};
  constexpr WindowPlace kSmall{.row = 1, .col = 1, .height = 3, .width = 3};
  constexpr WindowPlace kWholeScreen{.row = 1, .col = 1, .height = 25, .width = 80};
  for (int i = 0; i < kMaxWindows; ++i) ASSERT_TRUE(OpenWindow(h.ui, kSmall, kPlain));
  // Filled in after the table is full, so that any cell touched by the refused window or its text
  // shows up.
  FillPattern(h.ui);
  const ScreenImage before = h.ui.screen.image;
  EXPECT_FALSE(OpenWindow(h.ui, {.row = 2, .col = 2, .height = 5, .width = 5}, {.attr = 0x4F, .frame = Frame::Single}));
  // The refused window counts as the current one until it is closed, so its text is dropped and
  // does not land in the window below.
  PrintInWindow(h.ui, 1, 1, "lost");
  EXPECT_EQ(h.ui.screen.image.cells, before.cells);
  EXPECT_EQ(h.ui.windows.windowCount, kMaxWindows);
  CloseWindow(h.ui);  // pairs with the refused open
  // The first close only answers the refused open; the next one removes a real window. Callers can
  // thus pair each open with a close without looking at the result.
  EXPECT_EQ(h.ui.windows.windowCount, kMaxWindows);
  CloseWindow(h.ui);
  EXPECT_EQ(h.ui.windows.windowCount, kMaxWindows - 1);

  Harness big;
  ASSERT_TRUE(OpenWindow(big.ui, kWholeScreen, kPlain));  // 2000 cells
  ASSERT_TRUE(OpenWindow(big.ui, kWholeScreen, kPlain));
  ASSERT_TRUE(OpenWindow(big.ui, kWholeScreen, kPlain));
  ASSERT_TRUE(OpenWindow(big.ui, kWholeScreen, kPlain));  // 8000: full
  // Four times 2000 cells fill the pool, so even the nine cells of a 3 by 3 window are refused,
  // and the refusal takes nothing from the pool.
  EXPECT_FALSE(OpenWindow(big.ui, kSmall, kPlain));
  EXPECT_EQ(big.ui.windows.poolUsed, kSavePoolCells);
}

TEST(DirectWriters, RunOnAndClipping) {
  Harness h;
  // Text runs on from column 80 to column 1 of the next row, unlike the rectangle of QFILL below,
  // which is cut off at the edges.
  QPRINT(h.ui.screen, 1, 79, "abcd", 0x1F);
  EXPECT_EQ(h.Text(1, 79, 2), "ab");
  EXPECT_EQ(h.Text(2, 1, 2), "cd");
  QPRINT(h.ui.screen, 25, 79, "xyz", 0x1F);  // the last cell, then nothing
  EXPECT_EQ(h.Text(25, 79, 2), "xy");
  QPRINT(h.ui.screen, 3, 0, "off", 0x1F);  // starts off the screen: nothing
  QFILL(h.ui.screen, 24, 79, 5, 5, '#', 0x1F);
  EXPECT_EQ(h.Text(25, 80, 1), "#");
  // Of the four cells from 0, 0 to 1, 1 only the last is on the screen; the part outside is
  // skipped and the rest still coloured.
  QATTR(h.ui.screen, 0, 0, 2, 2, 0x4F);
  EXPECT_EQ(h.Attr(1, 1), 0x4F);
  // Centred between columns 1 and 80: (1 + 80) div 2 - 1 = 39.
  QPRINTC(h.ui.screen, 4, 1, 80, "ab", 0x1F);
  EXPECT_EQ(h.Text(4, 39, 2), "ab");
}

}  // namespace
}  // namespace stirps::testing
