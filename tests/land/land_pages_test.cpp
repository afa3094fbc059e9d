// The three land pages as the user sees them while they wait for a key:
// every cell of every window row, the frame, title and footer, the colours,
// and the columns where the widest rows end.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "land/land_conversions_page.h"
#include "land/routines.h"
#include "land/section_measurements_page.h"
#include "land/township_layout_page.h"
#include "platform/cp437.h"
#include "support/harness.h"
#include "support/screen_reading.h"

namespace stirps::testing {
namespace {


// The rows as they must read, UTF-8, written out here once more so that an
// accidental edit of a page's data shows up as a failing cell.
const std::vector<std::string> kConversionRows = {
    "          Linear              │              Area",
    "──────────────────────────────┼────────────────────────────────",
    "  1 yd           = 3 ft       │  1 acre       = 10 sq chains",
    "  1 rod [perch   = 16.5 ft    │  1 acre       = 160 sq rods",
    "    or pole]                  │  1 acre       = 43,560 sq ft",
    "  1 rod          = 25 links   │  160 acres    = 1 quarter",
    "  4 rods         = 1 chain    │  640 acres    = 1 section",
    "  1 chain        = 4 rods     │  1 sq mi      = 1 section",
    "  1 chain        = 66 ft      │  1 sq mi      = 4 quarters",
    "  1 chain        = 100 links  │  1 sq mi      = 640 acres",
    "  25 links       = 1 rod      │  1 section    = 640 acres",
    "  25 links       = 16.5 ft    │  1 section    = 1 sq mi",
    "  100 links      = 1 chain    │  1 quarter    = 160 acres",
    "  100 links      = 66 ft      │  4 quarters   = 1 sq mi",
    "  1 mile         = 80 chains  │  36 sq mile   = 1 township",
    "  1 mile         = 320 rods   │  10 sq chains = 1 acre",
    "  1 mile         = 1,760 yds  │  160 sq rods  = 1 acre",
    "  1 mile         = 5,280 ft   │  43,560 sq ft = 1 acre [approx",
    "                              │               208 ft x 208 ft]",
};

const std::vector<std::string> kSectionRows = {
    "5 Acres, S. 1/2 of┌──────┬──────┬─────────────┬───────────────────────────┐",
    "N.W. 1/4 of N.W.  │______│  10  │             │                           │",
    "1/4 of N.W. 1/4-->│      │ Acres│ N.E. 1/4 of │                           │",
    "                  ├──────┴──────┤ N.W. 1/4    │                           │",
    "S. 1/2 of N.W.--->│   20 Acres  │  40 Acres   │      North East 1/4       │",
    "1/4 of N.W. 1/4   │             │             │                           │",
    "                  ├─────────────┴─────────────┤     1 Quarter Section     │",
    "                  │                           │         160 Acres         │",
    "  1 SECTION       │    S. 1/2 of N.W. 1/4     │                           │",
    "  1 SQUARE MILE   │          80 Acres         │                           │",
    "640 ACRES         │                           │                           │",
    "                  ├───────────────────────────┴───────────────────────────┤",
    "                  │                                                       │",
    "                  │                                                       │",
    "  1 rod=16.5 ft   │                       South 1/2                       │",
    "  1 chain=66 ft   │                                                       │",
    "  4 rods=1 chain  │                      1/2 Section                      │",
    " 80 chains=1 mile │                       320 Acres                       │",
    "320 rods=5,280 ft │                                                       │",
    "320 rods=1 mile   │                                                       │",
    "                  └───────────────────────────────────────────────────────┘",
    "                  <───────────────────5,280 feet──────────────────────────>",
};

const std::vector<std::string> kTownshipRows = {
    "┌────┬────┬────┬────┬────┬────┐",
    "│  6 │  5 │  4 │  3 │  2 │  1 │  1 Township",
    "├────┼────┼────┼────┼────┼────┤ 36 Square Miles",
    "│  7 │  8 │  9 │ 10 │ 11 │ 12 │",
    "├────┼────┼────┼────┼────┼────┤ Townships are numbered according to",
    "│ 18 │ 17 │ 16 │ 15 │ 14 │ 13 │ their position in relation to a given",
    "├────┼────┼────┼────┼────┼────┤ point. A typical designation might be",
    "│ 19 │ 20 │ 21 │ 22 │ 23 │ 24 │ Township 11 North, Range 4 West (of",
    "├────┼────┼────┼────┼────┼────┤ the given point). This means that from",
    "│ 30 │ 29 │ 28 │ 27 │ 26 │ 25 │ the given point it is 11 townships",
    "├────┼────┼────┼────┼────┼────┤ north and 4 townships west.",
    "│ 31 │ 32 │ 33 │ 34 │ 35 │ 36 │",
    "└────┴────┴────┴────┴────┴────┘",
};
struct PageCase {
  const char* name;
  void (*routine)(Toolkit&);
  int top, left, height, width;  // the window, frame included
  int textCol;                   // screen column of each row's first cell
  std::string title;
  const std::vector<std::string>* rows;
  int longestRowEnd;  // screen column of the widest row's last character
};

// Names the page in failure messages instead of dumping its bytes.
void PrintTo(const PageCase& page, std::ostream* os) { *os << page.name; }

const PageCase kPages[] = {
    {"Conversions", ShowLandConversions, 2, 7, 21, 65, 8, " Land Measurement Conversions ", &kConversionRows, 70},
    {"Section", ShowSectionMeasurements, 1, 1, 24, 78, 3, " Section Land Measurements [Not to Scale] ", &kSectionRows,
     77},
    {"Township", ShowTownshipLayout, 2, 3, 15, 74, 5, " Typical Township, Showing Section Numbers ", &kTownshipRows,
     74},
};

// Cells of a UTF-8 text that holds only code page 437 characters.
int Cells(const std::string& utf8) {
  int n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class LandPage : public ::testing::TestWithParam<PageCase> {
 protected:
  // Shows the page over a blue screen and stops while it waits for its key.
  void SetUp() override {
    const PageCase& page = GetParam();
    h.ui.screen.SetColours(15, 1);
    h.ui.screen.Clear();
    ASSERT_EQ(h.Run(page.routine), RunEnd::WaitingForKey);
  }
  Harness h;
};

TEST_P(LandPage, RowsMatchCellForCell) {
  const PageCase& page = GetParam();
  const int right = page.left + page.width - 1;
  const int inside = page.width - 2;
  for (int i = 1; i <= page.height - 2; ++i) {
    const int row = page.top + i;
    std::string expected = Blanks(page.textCol - page.left - 1);
    if (i <= static_cast<int>(page.rows->size())) expected += (*page.rows)[static_cast<std::size_t>(i - 1)];
    expected += Blanks(inside - Cells(expected));
    EXPECT_EQ(h.Text(row, page.left + 1, inside), expected) << "window row " << i;
    EXPECT_EQ(h.Text(row, page.left, 1), "│") << "window row " << i;
    EXPECT_EQ(h.Text(row, right, 1), "│") << "window row " << i;
    for (int col = page.left; col <= right; ++col) ASSERT_EQ(h.Attr(row, col), kResultAttr) << row << "," << col;
  }
}

// Labels are centred between the window's first and last columns, so in a
// window of even width they lean one column to the left.
TEST_P(LandPage, TitleAndFooterAreCentredOnTheFrame) {
  const PageCase& page = GetParam();
  const int right = page.left + page.width - 1;
  auto framed = [&](const std::string& label) {
    const int start = (page.left + right) / 2 - Cells(label) / 2;
    std::string line;
    for (int col = page.left + 1; col < start; ++col) line += "─";
    line += label;
    for (int col = start + Cells(label); col < right; ++col) line += "─";
    return line;
  };
  const int bottom = page.top + page.height - 1;
  EXPECT_EQ(h.Text(page.top, page.left, 1), "┌");
  EXPECT_EQ(h.Text(page.top, page.left + 1, page.width - 2), framed(page.title));
  EXPECT_EQ(h.Text(page.top, right, 1), "┐");
  EXPECT_EQ(h.Text(bottom, page.left, 1), "└");
  EXPECT_EQ(h.Text(bottom, page.left + 1, page.width - 2), framed(" Press ENTER to Continue "));
  EXPECT_EQ(h.Text(bottom, right, 1), "┘");
}

TEST_P(LandPage, WidestRowEndsWhereExpected) {
  const PageCase& page = GetParam();
  const int right = page.left + page.width - 1;
  int widestEnd = 0;
  for (int i = 1; i <= static_cast<int>(page.rows->size()); ++i) {
    const std::string cells = h.Text(page.top + i, 1, right - 1);  // up to the frame, not including it
    const auto last = cells.find_last_not_of(' ');
    int end = 0;
    if (last != std::string::npos) end = Cells(cells.substr(0, last + 1));
    widestEnd = std::max(widestEnd, end);
  }
  EXPECT_EQ(widestEnd, page.longestRowEnd);
}

TEST_P(LandPage, ShadowStandsRightAndBelow) {
  const PageCase& page = GetParam();
  const int bottom = page.top + page.height - 1;
  const int right = page.left + page.width - 1;
  for (int row = page.top + 1; row <= bottom + 1; ++row) {
    for (int col = right + 1; col <= right + 2; ++col) EXPECT_EQ(h.Attr(row, col), kShadowAttr) << row << "," << col;
  }
  for (int col = page.left + 2; col <= right + 2; ++col) EXPECT_EQ(h.Attr(bottom + 1, col), kShadowAttr) << col;
  EXPECT_EQ(h.Attr(page.top, right + 1), kBackgroundAttr);  // none beside the top row
  EXPECT_EQ(h.Attr(bottom + 1, page.left + 1), kBackgroundAttr);
}

INSTANTIATE_TEST_SUITE_P(LandPages, LandPage, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& param) { return std::string(param.param.name); });

// The line drawing uses only the single-line characters each page names
// (a double line or a block would look nearly right on the screen).
TEST(LandPageData, BoxCharactersAreTheSingleLineCodes) {
  const std::set<int> single = {179, 196, 218, 191, 192, 217, 194, 193, 195, 180};
  const struct {
    const char* name;
    std::span<const PageLine> rows;
    std::set<int> allowed;
  } pages[] = {
      {"conversions", land_conversions_page::kLines, {179, 196, 197}},
      {"section", section_measurements_page::kLines, single},
      {"township", township_layout_page::kLines,
       [&] {
         auto codes = single;
         codes.insert(197);
         return codes;
       }()},
  };
  for (const auto& page : pages) {
    for (const PageLine& line : page.rows) {
      const std::string_view row = line.text;
      for (const char c : row) {
        const int code = static_cast<unsigned char>(c);
        if (code >= 32 && code < 127) continue;
        EXPECT_TRUE(page.allowed.count(code)) << page.name << ": code " << code << " in " << Cp437ToUtf8(row);
      }
    }
  }
}

// The section diagram needs the whole screen: its window fills rows 1 to 24
// and columns 1 to 78, the shadow takes row 25 and columns 79 and 80, and
// the arrow under the diagram stands on row 23 next to the right frame.
TEST(SectionPage, FillsTheScreenWithItsShadowOnTheLastRow) {
  Harness h;
  h.ui.screen.SetColours(15, 1);
  h.ui.screen.Clear();
  ASSERT_EQ(h.Run(ShowSectionMeasurements), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(1, 1, 1), "┌");
  EXPECT_EQ(h.Text(24, 78, 1), "┘");
  EXPECT_EQ(h.Text(23, 76, 3), "─>│");
  EXPECT_EQ(h.Text(25, 1, 80), Blanks(80));
  EXPECT_EQ(h.Attr(25, 2), kBackgroundAttr);
  for (int col = 3; col <= 80; ++col) EXPECT_EQ(h.Attr(25, col), kShadowAttr) << col;
  for (int col = 1; col <= 78; ++col) EXPECT_EQ(h.Attr(1, col), kResultAttr) << col;
  EXPECT_EQ(h.Attr(1, 79), kBackgroundAttr);
  EXPECT_EQ(h.Attr(1, 80), kBackgroundAttr);
}

}  // namespace
}  // namespace stirps::testing
