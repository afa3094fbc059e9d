// What the SVG picture shows for what the real screens cannot: every colour
// of the palette, blinking cells, half blocks and the text cursor. (The
// replay test checks real screens against the text output.)
#include "screen_svg.h"

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <sstream>
#include <string>

namespace stirps {
namespace {

// Indexed by the colour number in an attribute byte: the low four bits give the foreground, and
// the three bits above them the background, which therefore only reaches the first eight.
constexpr std::array<const char*, 16> kClassic = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
};

using Grid = std::array<std::array<std::string, kScreenCols + 1>, kScreenRows + 1>;

ScreenImage BlankBlue() {
  ScreenImage image;
  for (Cell& cell : image.cells) cell = {' ', 0x1F};
  return image;
}

// The colour that fills each cell, from the whole-cell rectangles in order.
Grid Paint(const std::string& svg) {
  // Rows and columns count from 1, as on the screen, so index 0 stays unused. A cell that no
  // rectangle covers keeps an empty string.
  Grid grid;
  static const std::regex rect(R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)" fill="(#[0-9A-F]{6})"/>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator(); ++it) {
    const int x = std::stoi((*it)[1]), y = std::stoi((*it)[2]), w = std::stoi((*it)[3]), h = std::stoi((*it)[4]);
    if (w % kSvgCellWidth != 0 || h % kSvgCellHeight != 0) continue;  // part of a cell
    // Pixels count from 0 and cells from 1: a rectangle two cell widths from the left and three
    // wide fills columns 3 to 5. A later rectangle overwrites an earlier one, as it does in the
    // picture.
    for (int r = y / kSvgCellHeight + 1; r <= (y + h) / kSvgCellHeight; ++r) {
      for (int c = x / kSvgCellWidth + 1; c <= (x + w) / kSvgCellWidth; ++c) grid[r][c] = (*it)[5];
    }
  }
  return grid;
}

// The colour of the character drawn in each cell (ASCII texts only).
Grid Ink(const std::string& svg) {
  Grid grid;
  static const std::regex text(R"re(<text x="([\d ]+)" y="(\d+)" fill="(#[0-9A-F]{6})">)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
    // The y of a text lies inside its row of cells, so whole division gives the row.
    const int row = std::stoi((*it)[2]) / kSvgCellHeight + 1;
    std::istringstream xs((*it)[1]);
    // The x attribute lists one position for each character, and the loop ends when the list runs
    // out.
    for (int x = 0; xs >> x;) grid[row][x / kSvgCellWidth + 1] = (*it)[3];
  }
  return grid;
}

TEST(ScreenSvg, EveryColourIsTheClassicOneAndBlinkingCellsAreDrawnSteady) {
  ScreenImage image = BlankBlue();
  for (int colour = 0; colour < 16; ++colour) {
    // Three steps on, modulo eight, the background never equals the foreground's low three bits,
    // so no letter vanishes into its cell. Colour 6 gets background 1 and, being even, the blink
    // bit: attribute 0x96.
    const int background = (colour + 3) & 7;
    const int blink = colour % 2 == 0 ? 0x80 : 0;
    image.At(3, colour + 1) = {'A', static_cast<std::uint8_t>(colour | background << 4 | blink)};
  }
  const std::string svg = ScreenSvg(image);
  const Grid paint = Paint(svg), ink = Ink(svg);
  for (int colour = 0; colour < 16; ++colour) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(ink[3][colour + 1], kClassic[colour]);
    // The blink bit must not be taken for a bright background, so the expected colour stays among
    // the first eight.
    EXPECT_EQ(paint[3][colour + 1], kClassic[(colour + 3) & 7]);
  }
  EXPECT_EQ(paint[1][1], "#0000AA");
  EXPECT_EQ(svg.find("animate"), std::string::npos);
  EXPECT_EQ(svg.find("blink"), std::string::npos);
}

TEST(ScreenSvg, BlocksFillTheirPartOfTheCellInTheForegroundColour) {
  ScreenImage image = BlankBlue();
  const std::uint8_t yellowOnBlack = 0x0E;
  image.At(2, 1) = {219, yellowOnBlack};  // full
  image.At(2, 2) = {223, yellowOnBlack};  // upper half
  image.At(2, 3) = {220, yellowOnBlack};  // lower half
  image.At(2, 4) = {221, yellowOnBlack};  // left half
  image.At(2, 5) = {222, yellowOnBlack};  // right half
  const std::string svg = ScreenSvg(image);
  // A full block counts as a whole-cell rectangle, so Paint sees it in the foreground colour.
  EXPECT_EQ(Paint(svg)[2][1], "#FFFF55");
  // Row 2 starts one cell height down, and column n starts n - 1 widths across.
  const int top = kSvgCellHeight, w = kSvgCellWidth, h = kSvgCellHeight;
  auto rect = [](int x, int y, int width, int height) {
    return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" fill=\"#FFFF55\"/>";
  };
  EXPECT_NE(svg.find(rect(w, top, w, h / 2)), std::string::npos);
  // The lower and right halves take what the whole division left over, so that an odd cell size
  // would leave no gap.
  EXPECT_NE(svg.find(rect(2 * w, top + h / 2, w, h - h / 2)), std::string::npos);
  EXPECT_NE(svg.find(rect(3 * w, top, w / 2, h)), std::string::npos);
  EXPECT_NE(svg.find(rect(4 * w + w / 2, top, w - w / 2, h)), std::string::npos);
  // The half blocks' own cells stay black beneath.
  for (int col = 2; col <= 5; ++col) EXPECT_EQ(Paint(svg)[2][col], "#000000") << col;
}

TEST(ScreenSvg, TheCursorIsAnUnderlineOnlyWhenShownOnTheScreen) {
  struct Case {
    bool visible;
    int row, col;
    bool drawn;
  };
  // The last case is a cursor that is switched on but stands below the last row.
  for (const Case& c : {Case{true, 5, 10, true}, Case{false, 5, 10, false}, Case{true, 26, 1, false}}) {
    SCOPED_TRACE(c.row);
    ScreenImage image = BlankBlue();
    image.cursorVisible = c.visible;
    image.cursorRow = c.row;
    image.cursorCol = c.col;
    const std::string svg = ScreenSvg(image);
    const std::size_t at = svg.find("class=\"cursor\"");
    // A failed assertion ends the test here, so the searches below start from a position that was
    // found.
    ASSERT_EQ(at != std::string::npos, c.drawn);
    if (c.drawn) {
      // Column 10 starts nine cell widths from the left edge.
      const std::string x = "x=\"" + std::to_string((c.col - 1) * kSvgCellWidth) + "\"";
      EXPECT_NE(svg.find(x, at), std::string::npos);
      EXPECT_NE(svg.find("fill=\"#FFFFFF\"", at), std::string::npos);  // the cell's foreground
    }
  }
}

}  // namespace
}  // namespace stirps
