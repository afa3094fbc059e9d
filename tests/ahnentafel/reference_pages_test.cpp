// The reference pages of the ahnentafel menu: their windows, titles,
// footers and fixed lines, how they close, and that every line fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ahnentafel/ahnentafel_info_page.h"
#include "ahnentafel/generation_table_page.h"
#include "ahnentafel/routines.h"
#include "ahnentafel/sample_chart_page.h"
#include "ahnentafel/sample_list_page.h"
#include "ahnentafel/tiny_tafel_page.h"
#include "support/screen_reading.h"

namespace stirps::testing {
namespace {

struct PageText {
  int row;  // window row
  int col;  // window column
  std::string text;
};

int Cells(const std::string& utf8) { return static_cast<int>(Utf8ToCp437(utf8).size()); }

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

const std::vector<PageText> kGenerationTable = {
    {1, 2, "Below are listed ahnentafel numbers for 14"},
    {2, 2, "generations."},
    {3, 2, "Generation No.  1 includes only No. 1"},
    {4, 2, "Generation No.  2 includes Nos. 2 - 3"},
    {5, 2, "Generation No.  3 includes Nos. 4 - 7"},
    {6, 2, "Generation No.  4 includes Nos. 8 - 15"},
    {7, 2, "Generation No.  5 includes Nos. 16 - 31"},
    {8, 2, "Generation No.  6 includes Nos. 32 - 63"},
    {9, 2, "Generation No.  7 includes Nos. 64 - 127"},
    {10, 2, "Generation No.  8 includes Nos. 128 - 255"},
    {11, 2, "Generation No.  9 includes Nos. 256 - 511"},
    {12, 2, "Generation No. 10 includes Nos. 512 - 1023"},
    {13, 2, "Generation No. 11 includes Nos. 1024 - 2047"},
    {14, 2, "Generation No. 12 includes Nos. 2048 - 4095"},
    {15, 2, "Generation No. 13 includes Nos. 4096 - 8191"},
    {16, 2, "Generation No. 14 includes Nos. 8192 - 16383"},
};

const std::vector<PageText> kSampleChart = {
    {1, 1, ""},  // an empty row above the chart
    {2, 2, "Sample Chart No. 1                                     ┌─16─[chart──2]─"},
    {3, 2, "No. 16 on this Chart                     ┌──8──────────┴─17─[chart──3]─"},
    {4, 2, "is No. 1 on Chart 2        ┌─4───────────┤             ┌─18─[chart──4]─"},
    {5, 2, "                           │             └──9──────────┴─19─[chart──5]─"},
    {6, 2, "             ┌─2───────────┤                           ┌─20─[chart──6]─"},
    {7, 2, "             │             │             ┌─10──────────┴─21─[chart──7]─"},
    {8, 2, "             │             └─5───────────┤             ┌─22─[chart──8]─"},
    {9, 2, "             │                           └─11──────────┴─23─[chart──9]─"},
    {10, 2, "─1───────────┤                                         ┌─24─[chart─10]─"},
    {11, 2, "             │                           ┌─12──────────┴─25─[chart─11]─"},
    {12, 2, "             │             ┌─6───────────┤             ┌─26─[chart─12]─"},
    {13, 2, "             │             │             └─13──────────┴─27─[chart─13]─"},
    {14, 2, "             └─3───────────┤                           ┌─28─[chart─14]─"},
    {15, 2, "                           │             ┌─14──────────┴─29─[chart─15]─"},
    {16, 2, "                           └─7───────────┤             ┌─30─[chart─16]─"},
    {17, 2, "                                         └─15──────────┴─31─[chart─17]─"},
    {18, 2, "Spouse of No. 1 ______________"},
    {19, 1, ""},
};

const std::vector<PageText> kHeaderItems = {
    {1, 1, "Code                 Description                     Remarks"},
    {2, 1, "───┬─────────────────────────────────────┬────────────────────────────────"},
    {3, 1, " N │ Name of person submitting data      │ MANDATORY FIRST RECORD"},
    {4, 1, " A │ Address data                        │ 0 to 5 address lines, optional"},
    {5, 1, " T │ Telephone no including area code    │ Optional"},
    {6, 1, " S │ Communication Service/telephone no. │ 0 to 5 service lines, optional"},
    {7, 1, "   │ (MCI, ITT, ONT, RCA, ESL, CIS, SOU) │"},
    {8, 1, " B │ Bulletin Board/telephone number     │ Optional"},
    {9, 1, " C │ Communications nnnn/X/P             │ Optional"},
    {10, 1, "   │   nnnn=maximum baud rate            │"},
    {11, 1, "   │   X=O(rig. only)/A(ns. only)/B(oth) │"},
    {12, 1, "   │   P=Protocol (Xmodem, Kermit, etc.) │"},
    {13, 1, " D │ Diskette format d/f/c               │ Optional"},
    {14, 1, "   │   d=diameter (3,5,8)                │"},
    {15, 1, "   │   f=format MS-DOS, Apple II, etc.   │"},
    {16, 1, "   │   c=capacity in KB                  │"},
    {17, 1, " F │ File format                         │ Free-form, optional"},
    {18, 1, "   │ ROOTS II/III, PAF Version 1, etc.   │"},
    {19, 1, " R │ Remark                              │ Free-form, optional"},
    {20, 1, " Z │ Number of data items                │ REQUIRED LAST HEADER ITEM"},
    {21, 1, "   │ Data items (SEE NEXT SCREEN)        │ Equal to number in Z line"},
    {22, 1, " W │ Date Tiny Tafel made (DD MMM YYYY)  │ MANDATORY TERMINATOR "},
};

const std::vector<PageText> kDataItems = {
    {4, 1, "───────────────┬─────────────────────────────────────────────────────────"},
    {5, 1, " Column        │            Description"},
    {6, 1, "───────────────┼─────────────────────────────────────────────────────────"},
    {7, 1, " 1 thru 4      │ Soundex Code [MANDATORY]"},
    {8, 1, " 5             │ Space delimiter"},
    {9, 1, " 6 thru 9      │ Earliest ancestor birth year"},
    {10, 1, " 10            │ Interest flag, ancestor end of family line (see NOTE)"},
    {11, 1, " 11 thru 14    │ Latest descendant birth year"},
    {12, 1, " 15            │ Interest flag, descendant end of family line (see NOTE)"},
    {13, 1, " 16 thru 16+SL │ Surname string area [SL=total surname length]"},
    {14, 1, " above + PL    │ Place name area [PL=total place name length]"},
    {15, 1, " above + 1     │ Carriage return [EACH LINE MUST HAVE A CARRIAGE RETURN]"},
    {16, 1, "───────────────┴─────────────────────────────────────────────────────────"},
    {17, 1, " NOTE On Interest Flags:"},
    {18, 1, "    [space] = No interest [level 0]      . = Low interest [level 1]"},
    {19, 1, "    :  = Moderate interest [level 2]     * = Highest interest [level 3]"},
};

const std::vector<PageText> kInfoList = {
    {9, 2, "  1. You, your birthdate and place"},
    {10, 2, "  2. Your father, his birthdate & place, marriage, etc."},
    {11, 2, "  3, Your mother, her information"},
    {12, 2, "  4. Your father's father, his information"},
    {13, 2, "  5. Your father's mother, her information"},
    {14, 2, "  6. etc."},
};

const std::vector<PageText> kTinyTafelFixed = {
    {7, 2, "C 2400/B/X"},
    {8, 2, "D 5/360K/DSDD"},
    {10, 2, "R Sample database"},
    {21, 2, "W 11 Dec 1986"},
};

struct PageCase {
  const char* name;
  std::function<void(Toolkit&)> routine;
  int pagesBefore;  // pages to leave with a key before this one shows
  int row, col, height, width;
  std::string title, footer;
  std::vector<PageText> lines;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

const std::vector<PageCase>& Pages() {
  static const std::vector<PageCase> pages = {
      {"GenerationTable", ShowGenerationTable, 0, 4, 15, 18, 48, " Ahnentafel Nos. by Generation ",
       " Press ENTER to Continue ", kGenerationTable},
      {"SampleChart", ShowSampleChart, 0, 2, 2, 21, 75, " Standard Ancestor Chart ", " Press ENTER to Continue ",
       kSampleChart},
      {"AhnentafelInfo", ShowAhnentafelInfo, 0, 2, 2, 23, 75, " About Ahnentafels and Tiny Tafels ",
       " Press ENTER to Continue ", kInfoList},
      {"SampleList1", ShowSampleList, 0, 2, 2, 18, 75, " Sample Four-Generation Ahnentafel List",
       " Continued, Press ENTER ", {{3, 2, std::string(71, '-')}}},
      {"SampleList2", ShowSampleList, 1, 2, 2, 18, 75, " Four-Generation Ahnentafel List, Part II",
       " Continued, Press ENTER ", {}},
      {"SampleList3", ShowSampleList, 2, 2, 2, 22, 75, " Four-Generation Ahnentafel List, Part III ",
       " Press ENTER to Continue ", {}},
      {"TinyTafel1", ShowTinyTafelExample, 0, 1, 9, 23, 60, " Tiny Tafel Example ",
       " Press ENTER For Explanation of Codes ", kTinyTafelFixed},
      {"TinyTafel2", ShowTinyTafelExample, 1, 1, 2, 24, 76, " Explanation of Tiny Tafel Header Items ",
       " Press ENTER For Explanation of Data Items ", kHeaderItems},
      {"TinyTafel3", ShowTinyTafelExample, 2, 1, 2, 21, 76, " Explanation of Tiny Tafel Data Items ",
       " Press ENTER to Continue ", kDataItems},
  };
  return pages;
}

class ReferencePages : public ::testing::TestWithParam<PageCase> {
 protected:
  // Runs the routine up to the pause of the page under test.
  void ShowPage(Harness& h) {
    h.Keys(Repeat("x", GetParam().pagesBefore));
    EXPECT_EQ(OnBlueScreen(h).Run(GetParam().routine), RunEnd::WaitingForKey);
  }
};

TEST_P(ReferencePages, WindowTitleAndFooter) {
  const PageCase& c = GetParam();
  Harness h;
  ShowPage(h);
  EXPECT_EQ(h.ui.windows.windowCount, 1);  // the earlier pages are closed
  const int bottom = c.row + c.height - 1;
  const int right = c.col + c.width - 1;
  EXPECT_EQ(h.Text(c.row, c.col, 1), "┌");
  EXPECT_EQ(h.Text(c.row, right, 1), "┐");
  EXPECT_EQ(h.Text(bottom, c.col, 1), "└");
  EXPECT_EQ(h.Text(bottom, right, 1), "┘");
  EXPECT_EQ(h.Attr(c.row + 1, c.col + 1), 0x0E);  // yellow on black
  EXPECT_EQ(h.Attr(c.row + 1, right + 1), 0x00);  // the shadow on the right
  // Centred on the frames; what stands next to them shows the exact blanks.
  const int titleAt = (c.col + right) / 2 - Cells(c.title) / 2;
  EXPECT_EQ(h.Text(c.row, titleAt - 1, Cells(c.title) + 2), "─" + c.title + "─");
  const int footerAt = (c.col + right) / 2 - Cells(c.footer) / 2;
  EXPECT_EQ(h.Text(bottom, footerAt - 1, Cells(c.footer) + 2), "─" + c.footer + "─");
}

TEST_P(ReferencePages, FixedLinesStandExactlyInsideTheWindow) {
  const PageCase& c = GetParam();
  Harness h;
  ShowPage(h);
  for (const PageText& line : c.lines) {
    EXPECT_GE(line.row, 1);
    EXPECT_LE(line.row, c.height - 2) << line.text;
    EXPECT_LE(line.col + Cells(line.text) - 1, c.width - 2) << line.text;
    EXPECT_EQ(h.Text(c.row + line.row, c.col + line.col, Cells(line.text)), line.text);
    // Nothing more on the row after the text.
    const int after = c.col + line.col + Cells(line.text);
    EXPECT_EQ(h.Text(c.row + line.row, after, c.col + c.width - 1 - after),
              std::string(static_cast<std::size_t>(c.col + c.width - 1 - after), ' '))
        << line.text;
  }
}

INSTANTIATE_TEST_SUITE_P(AllOfThem, ReferencePages, ::testing::ValuesIn(Pages()),
                         [](const auto& page) { return std::string(page.param.name); });

// Every line of every page's data lies inside the window's interior.
TEST(ReferencePageData, EveryLineFitsItsWindow) {
  std::vector<Page> pages = {generation_table_page::kPage, sample_chart_page::kPage, ahnentafel_info_page::kPage};
  pages.insert(pages.end(), tiny_tafel_page::kPages.begin(), tiny_tafel_page::kPages.end());
  pages.insert(pages.end(), sample_list_page::kPages.begin(), sample_list_page::kPages.end());
  for (const Page& page : pages) {
    for (const PageLine& line : page.lines) {
      EXPECT_GE(line.row, 1) << line.text;
      EXPECT_LE(line.row, page.place.height - 2) << line.text;
      EXPECT_GE(line.col, kCentredInWindow) << line.text;
      EXPECT_LE(std::max(line.col, 1) + static_cast<int>(line.text.size()) - 1, page.place.width - 2)
          << Cp437ToUtf8(line.text);
    }
  }
}

TEST(AhnentafelInfo, ProseRowsKeepTheirPlaces) {
  Harness h;
  EXPECT_EQ(OnBlueScreen(h).Run(ShowAhnentafelInfo), RunEnd::WaitingForKey);
  for (int row = 1; row <= 21; ++row) EXPECT_NE(Trimmed(h.Text(2 + row, 4, 71)), "") << row;
  EXPECT_TRUE(Trimmed(h.Text(10, 4, 71)).ends_with("this in an ahnentafel:"));
  EXPECT_NE(h.Text(17, 4, 71).find("\"Sample Ahnentafel List\""), std::string::npos);
  EXPECT_NE(h.Text(23, 4, 71).find("\"Tiny Tafel Example\""), std::string::npos);
}

TEST(TinyTafelDataItems, TheIntroductionLeadsIntoTheTable) {
  Harness h("xx");
  EXPECT_EQ(OnBlueScreen(h).Run(ShowTinyTafelExample), RunEnd::WaitingForKey);
  for (int row = 1; row <= 3; ++row) EXPECT_NE(Trimmed(h.Text(1 + row, 3, 74)), "") << row;
  EXPECT_TRUE(Trimmed(h.Text(4, 3, 74)).ends_with("to include in your Tafel:"));
}

// What the sample list's screens show: entries in number order, the
// generations underlined, and no more than the layout allows.
TEST(SampleList, EntriesAndTheUnderlinedEndOfEachGeneration) {
  struct Expect {
    int firstRow, lastRow;
    std::vector<int> underlinedRows;
  };
  const std::vector<Expect> pages = {{4, 16, {5, 8, 16}}, {1, 16, {16}}, {1, 20, {20}}};
  std::vector<int> numbers;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    Harness h(Repeat("x", static_cast<int>(i)));
    EXPECT_EQ(OnBlueScreen(h).Run(ShowSampleList), RunEnd::WaitingForKey);
    const Expect& e = pages[i];
    for (int row = e.firstRow; row <= e.lastRow; ++row) {
      const std::string line = h.Text(2 + row, 4, 71);
      EXPECT_EQ(h.Text(2 + row, 3, 1), " ");
      EXPECT_EQ(h.Text(2 + row, 75, 1), " ");
      const bool underlined = std::find(e.underlinedRows.begin(), e.underlinedRows.end(), row) != e.underlinedRows.end();
      if (underlined) {
        EXPECT_EQ(line.find(' '), std::string::npos) << line;
        EXPECT_EQ(line.back(), '_');
      } else {
        EXPECT_EQ(line.find('_'), std::string::npos) << line;
      }
      // Undo the underline to read the number field.
      std::string plain = line;
      for (char& ch : plain) {
        if (ch == '_') ch = ' ';
      }
      EXPECT_EQ(plain[7], ' ') << line;
      const std::string field = Trimmed(plain.substr(0, 7));
      if (field.empty()) {
        EXPECT_NE(plain[8], ' ') << "a continuation line holds data: " << line;
      } else {
        EXPECT_EQ(plain.substr(0, 7).find_last_not_of(' '), 6u) << "numbers are right-aligned: " << line;
        numbers.push_back(std::stoi(field));
      }
    }
    EXPECT_EQ(h.Text(2 + e.lastRow + 1, 2, 1), "└") << "the entries fill the window";
  }
  ASSERT_GE(numbers.size(), 15u);
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(numbers[static_cast<std::size_t>(n - 1)], n);
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
  EXPECT_EQ(numbers.back(), 31);
  EXPECT_EQ(numbers.size(), 15u + 12u);  // four of Nos. 16 to 31 are unknown
}

TEST(SampleList, PreparedByIsCentredAboveTheRule) {
  Harness h;
  EXPECT_EQ(OnBlueScreen(h).Run(ShowSampleList), RunEnd::WaitingForKey);
  for (int row : {3, 4}) {
    const std::string text = Trimmed(h.Text(row, 3, 73));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(h.Text(row, CentredColumn(2, 75, text.size()), static_cast<int>(text.size())), text);
  }
  EXPECT_TRUE(h.Text(3, 3, 73).find("Prepared by: ") != std::string::npos);
}

// Any one keystroke leaves a page; an extended key is taken whole.
class AnyKey : public ::testing::TestWithParam<const char*> {};

TEST_P(AnyKey, LeavesEveryPageAndRestoresTheScreen) {
  struct Routine {
    std::function<void(Toolkit&)> run;
    int pages;
  };
  for (const Routine& r : {Routine{ShowGenerationTable, 1}, Routine{ShowSampleChart, 1},
                           Routine{ShowAhnentafelInfo, 1}, Routine{ShowSampleList, 3},
                           Routine{ShowTinyTafelExample, 3}}) {
    Harness h(Repeat(GetParam(), r.pages));
    OnBlueScreen(h);
    const std::string before = h.ScreenText();
    ASSERT_EQ(h.Run(r.run), RunEnd::Returned);
    EXPECT_EQ(h.console.keysLeft(), 0u);
    EXPECT_EQ(h.ui.windows.windowCount, 0);
    EXPECT_EQ(h.ScreenText(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, AnyKey, ::testing::Values("<Enter>", "x", " ", "<Esc>", "<F1>", "<Down>"));

TEST(GenerationTable, ClosesTheWayAResultWindowDoes) {
  Harness h("<Enter>");
  OnBlueScreen(h);
  h.ui.work.panelTop = 15;
  h.ui.work.panelLines = 2;
  h.ui.screen.Locate(16, 20);
  h.ui.screen.Print("left over");
  ASSERT_EQ(h.Run(ShowGenerationTable), RunEnd::Returned);
  EXPECT_EQ(h.ui.work.resultWindowOpen, 1);  // closed by the clean-up between routines
  EXPECT_EQ(h.Text(16, 20, 9), "         ");  // which also clears the panel area
  EXPECT_EQ(h.ui.windows.windowCount, 0);
}

}  // namespace
}  // namespace stirps::testing
