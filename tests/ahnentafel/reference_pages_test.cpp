// The reference pages of the ahnentafel menu: what our own wording must
// keep to, and how the pages close. What each page shows is kept in the
// golden screens (tests/screens).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ahnentafel/routines.h"
#include "support/screen_reading.h"

namespace stirps::testing {
namespace {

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
    Harness h(Repeated("x", static_cast<int>(i)));
    EXPECT_EQ(OnBlueScreen(h).Run(ShowSampleList), RunEnd::WaitingForKey);
    const Expect& e = pages[i];
    for (int row = e.firstRow; row <= e.lastRow; ++row) {
      const std::string line = h.Text(2 + row, 4, 71);
      EXPECT_EQ(h.Text(2 + row, 3, 1), " ");
      EXPECT_EQ(h.Text(2 + row, 75, 1), " ");
      const bool underlined =
          std::find(e.underlinedRows.begin(), e.underlinedRows.end(), row) != e.underlinedRows.end();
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

// Any one keystroke leaves a page; an extended key is taken whole.
class AnyKey : public ::testing::TestWithParam<const char*> {};

TEST_P(AnyKey, LeavesEveryPageAndRestoresTheScreen) {
  struct Routine {
    std::function<void(Toolkit&)> run;
    int pages;
  };
  for (const Routine& r : {Routine{ShowGenerationTable, 1}, Routine{ShowSampleChart, 1}, Routine{ShowAhnentafelInfo, 1},
                           Routine{ShowSampleList, 3}, Routine{ShowTinyTafelExample, 3}}) {
    Harness h(Repeated(GetParam(), r.pages));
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
  EXPECT_EQ(h.ui.work.resultWindowOpen, 1);   // closed by the clean-up between routines
  EXPECT_EQ(h.Text(16, 20, 9), "         ");  // which also clears the panel area
  EXPECT_EQ(h.ui.windows.windowCount, 0);
}

}  // namespace
}  // namespace stirps::testing
