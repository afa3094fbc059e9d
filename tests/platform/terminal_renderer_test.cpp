// The diff output: replayed on a small terminal model, it must leave the
// terminal showing exactly the wanted cells, and only changes may cost bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/cp437.h"
#include "platform/terminal_renderer.h"

namespace stirps {
namespace {

// Just enough of a VT terminal to check what the renderer sends: VT100
// cursor moves, erase, 16-colour SGR, UTF-8 text, no line wrap.
class TerminalModel {
 public:
  void Apply(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      const unsigned char b = static_cast<unsigned char>(bytes[i]);
      if (b == 0x1b) {
        ASSERT_LT(i + 1, bytes.size());
        if (bytes[i + 1] != '[') {
          i += 2;  // ESC > and the like
          continue;
        }
        std::size_t j = i + 2;
        std::string params;
        while (j < bytes.size() && !(bytes[j] >= 0x40 && bytes[j] <= 0x7e)) params += bytes[j++];
        ASSERT_LT(j, bytes.size());
        Csi(params, bytes[j]);
        i = j + 1;
      } else if (b == '\r') {
        col = 1;
        ++i;
      } else if (b == '\n') {
        ASSERT_LT(row, kScreenRows) << "a line feed on the last row scrolls";
        ++row;
        ++i;
      } else if (b == '\b') {
        if (col > 1) --col;
        ++i;
      } else {
        std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        const std::string ch = bytes.substr(i, len);
        i += len;
        const std::string code = Utf8ToCp437(ch);
        ASSERT_EQ(code.size(), 1u) << "not a screen character";
        ASSERT_TRUE(ScreenImage::OnScreen(row, col)) << row << "," << col;
        screen.At(row, col) = {static_cast<std::uint8_t>(code[0]), static_cast<std::uint8_t>(attr)};
        if (col < width) ++col;  // line wrap is off
      }
    }
  }

  ScreenImage screen{};
  int row = 1, col = 1, attr = 0x07;
  int width = kScreenCols;  // a wider terminal leaves the cursor on column 81 after column 80

 private:
  static std::vector<int> Numbers(const std::string& params) {
    std::vector<int> out;
    int n = -1;
    for (char c : params) {
      if (c >= '0' && c <= '9') {
        n = (n < 0 ? 0 : n * 10) + (c - '0');
      } else if (c == ';') {
        out.push_back(n);
        n = -1;
      }
    }
    out.push_back(n);
    return out;
  }

  void Csi(const std::string& params, char final) {
    static constexpr int kClassicOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // ANSI index -> classic
    const auto n = Numbers(params);
    switch (final) {
      case 'H':
        row = n[0] < 0 ? 1 : n[0];
        col = n.size() > 1 && n[1] > 0 ? n[1] : 1;
        break;
      case 'A':
        row -= n[0] < 0 ? 1 : n[0];
        break;
      case 'B':
        row += n[0] < 0 ? 1 : n[0];
        break;
      case 'C':
        col += n[0] < 0 ? 1 : n[0];
        break;
      case 'D':
        col -= n[0] < 0 ? 1 : n[0];
        break;
      case 'J':
        for (auto& c : screen.cells) c = {' ', 0x07};
        break;
      case 'm':
        for (int p : n) {
          if (p <= 0) attr = 0x07;
          else if (p >= 30 && p <= 37) attr = (attr & 0xF0) | kClassicOf[p - 30];
          else if (p >= 90 && p <= 97) attr = (attr & 0xF0) | (kClassicOf[p - 90] + 8);
          else if (p >= 40 && p <= 47) attr = (attr & 0x8F) | (kClassicOf[p - 40] << 4);
          else if (p == 5) attr |= 0x80;
          else if (p == 25) attr &= 0x7F;
        }
        break;
      default:
        break;
    }
  }
};

// Where the terminal first looks different from the wanted screen, or ""
// when it looks the same. Code 0 shows as a blank, and a blank shows only
// its background and blink: its foreground cannot be seen, except under a
// visible cursor, which some terminals draw in that colour.
std::string FirstDifference(const ScreenImage& a, const ScreenImage& b) {
  for (int i = 0; i < kScreenCells; ++i) {
    Cell x = a.cells[static_cast<std::size_t>(i)], y = b.cells[static_cast<std::size_t>(i)];
    if (x.ch == 0) x.ch = ' ';
    if (y.ch == 0) y.ch = ' ';
    const bool underCursor =
        b.cursorVisible && i == (b.cursorRow - 1) * kScreenCols + (b.cursorCol - 1);
    if (x.ch == ' ' && y.ch == ' ' && !underCursor) {
      x.attr &= 0xF0;
      y.attr &= 0xF0;
    }
    if (!(x == y)) {
      return "row " + std::to_string(i / kScreenCols + 1) + " col " + std::to_string(i % kScreenCols + 1) + ": " +
             std::to_string(x.ch) + "/" + std::to_string(x.attr) + " against " + std::to_string(y.ch) + "/" +
             std::to_string(y.attr);
    }
  }
  return "";
}

ScreenImage BlueScreen() {
  ScreenImage s;
  for (auto& c : s.cells) c = {' ', 0x1F};
  return s;
}

TEST(TerminalRenderer, FirstFrameDrawsEverythingAndLaterFramesOnlyChanges) {
  TerminalRenderer r(ColourMode::Ansi16);
  TerminalModel term;
  ScreenImage want = BlueScreen();
  std::string out;
  r.Render(want, out);
  term.Apply(out);
  EXPECT_EQ(FirstDifference(term.screen, want), "");

  out.clear();
  r.Render(want, out);
  EXPECT_EQ(out, "");  // nothing changed, nothing sent
}

TEST(TerminalRenderer, RandomChangesLeaveTheTerminalShowingTheScreen) {
  std::mt19937 rng(7);
  TerminalRenderer r(ColourMode::Ansi16);
  TerminalModel term;
  ScreenImage want = BlueScreen();
  for (int round = 0; round < 200; ++round) {
    const int changes = static_cast<int>(rng() % 60);
    for (int k = 0; k < changes; ++k) {
      const int at = static_cast<int>(rng() % kScreenCells);
      const int run = 1 + static_cast<int>(rng() % 12);
      const auto attr = static_cast<std::uint8_t>(rng() % 256);
      for (int i = at; i < std::min(at + run, kScreenCells); ++i) {
        want.cells[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(rng() % 256), attr};
      }
    }
    want.cursorVisible = rng() % 2 == 0;
    std::string out;
    r.Render(want, out);
    term.Apply(out);
    ASSERT_EQ(FirstDifference(term.screen, want), "") << "round " << round;
    if (want.cursorVisible) {
      EXPECT_EQ(term.row, want.cursorRow);
      EXPECT_EQ(term.col, want.cursorCol);
    }
    if (round == 100) {
      r.Invalidate();  // as after a resize: a full redraw must still be right
    }
  }
}

TEST(TerminalRenderer, MovingTheMenuBarIsCheap) {
  // A menu bar moving from one item to the next: 28 cells change colour on
  // each of two rows.
  TerminalRenderer r(ColourMode::Ansi16);
  ScreenImage before = BlueScreen();
  for (int row = 3; row <= 10; ++row) {
    for (int col = 3; col <= 30; ++col) before.At(row, col) = {' ', 0x0F};
  }
  const std::string item = "            Help            ";
  for (int col = 3; col <= 30; ++col) {
    before.At(9, col).ch = static_cast<std::uint8_t>(item[static_cast<std::size_t>(col - 3)]);
    before.At(9, col).attr = 0x70;
  }
  std::string out;
  r.Render(before, out);
  ScreenImage after = before;
  for (int col = 3; col <= 30; ++col) {
    after.At(9, col).attr = 0x0F;
    after.At(10, col).attr = 0x70;
  }
  out.clear();
  r.Render(after, out);
  EXPECT_LE(out.size(), 100u) << out;
}

TEST(TerminalRenderer, BlanksAndTheCursorStayRightOnAWiderTerminal) {
  // Mostly blanks in colours that differ by foreground only, a cursor that
  // moves about, and a terminal wider than the screen: the renderer may
  // neither rely on the cursor's column after column 80 nor leave a blank
  // under the cursor in the wrong foreground.
  std::mt19937 rng(11);
  TerminalRenderer r(ColourMode::Ansi16);
  TerminalModel term;
  term.width = 100;
  constexpr std::uint8_t kAttrs[] = {0x1F, 0x17, 0x10, 0x4F, 0x40, 0x0E, 0x07, 0x9F};
  ScreenImage want = BlueScreen();
  for (int round = 0; round < 300; ++round) {
    const int changes = static_cast<int>(rng() % 30);
    for (int k = 0; k < changes; ++k) {
      const int at = static_cast<int>(rng() % kScreenCells);
      const int run = 1 + static_cast<int>(rng() % 20);
      const std::uint8_t attr = kAttrs[rng() % std::size(kAttrs)];
      const std::uint8_t ch = rng() % 4 == 0 ? static_cast<std::uint8_t>('A' + rng() % 26) : rng() % 2 ? ' ' : 0;
      for (int i = at; i < std::min(at + run, kScreenCells); ++i) want.cells[static_cast<std::size_t>(i)] = {ch, attr};
    }
    want.cursorVisible = rng() % 3 != 0;
    want.cursorRow = 1 + static_cast<int>(rng() % kScreenRows);
    want.cursorCol = 1 + static_cast<int>(rng() % kScreenCols);
    std::string out;
    r.Render(want, out);
    term.Apply(out);
    ASSERT_EQ(FirstDifference(term.screen, want), "") << "round " << round;
    if (want.cursorVisible) {
      ASSERT_EQ(term.row, want.cursorRow) << "round " << round;
      ASSERT_EQ(term.col, want.cursorCol) << "round " << round;
    }
  }
}

TEST(TerminalRenderer, ABlanksForegroundIsSentOnlyUnderTheCursor) {
  TerminalRenderer r(ColourMode::Ansi16);
  TerminalModel term;
  ScreenImage want = BlueScreen();
  std::string out;
  r.Render(want, out);
  term.Apply(out);

  for (int col = 10; col <= 20; ++col) want.At(5, col).attr = 0x1E;  // yellow on blue, still blank
  out.clear();
  r.Render(want, out);
  EXPECT_EQ(out, "");

  want.cursorVisible = true;
  want.cursorRow = 5;
  want.cursorCol = 12;
  out.clear();
  r.Render(want, out);
  term.Apply(out);
  EXPECT_EQ(term.screen.At(5, 12).attr, 0x1E);
  EXPECT_EQ(term.screen.At(5, 11).attr, 0x1F);  // unseen, so not sent
  EXPECT_EQ(term.row, 5);
  EXPECT_EQ(term.col, 12);
}

TEST(TerminalRenderer, MovesAreRelativeWhenThatIsShorter) {
  // One cell changing on each of ten rows down a column: after the first
  // absolute move, each step down is a line feed and a backspace.
  TerminalRenderer r(ColourMode::Ansi16);
  TerminalModel term;
  ScreenImage want = BlueScreen();
  std::string out;
  r.Render(want, out);
  term.Apply(out);
  for (int row = 5; row <= 14; ++row) want.At(row, 40).ch = 'x';
  out.clear();
  r.Render(want, out);
  term.Apply(out);
  EXPECT_EQ(FirstDifference(term.screen, want), "");
  std::string expected = "\x1b[5;40Hx";
  for (int i = 0; i < 9; ++i) expected += "\n\bx";
  EXPECT_EQ(out, expected);
}

TEST(TerminalRenderer, MonochromeKeepsLightBackgroundsApart) {
  TerminalRenderer r(ColourMode::Mono);
  EXPECT_EQ(r.AttrSequence(0x1F), "\x1b[0;1m");   // white on blue: plain, bright
  EXPECT_EQ(r.AttrSequence(0x70), "\x1b[0;7m");   // the bar: reverse
  EXPECT_EQ(r.AttrSequence(0x4F), "\x1b[0;1;7m");  // the panel: reverse
  EXPECT_EQ(r.AttrSequence(0x0E), "\x1b[0;1m");   // yellow on black
}

TEST(TerminalRenderer, TrueColourUsesTheClassicPalette) {
  TerminalRenderer r(ColourMode::TrueColour);
  EXPECT_EQ(r.AttrSequence(0x16), "\x1b[0;38;2;170;85;0;48;2;0;0;170m");  // brown on blue
  TerminalRenderer ansi(ColourMode::Ansi16);
  EXPECT_EQ(ansi.AttrSequence(0x6E | 0x80), "\x1b[0;93;43;5m");  // blinking yellow on brown
}

}  // namespace
}  // namespace stirps
