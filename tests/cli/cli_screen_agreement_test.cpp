// The command line prints one line for each row of the answer window. The
// screens and the command line phrase from the same facts but lay their
// rows out each for itself, so each calculator is run both ways on the same
// input and the rows compared.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "run_cli.h"
#include "support/harness.h"
#include "support/screen_reading.h"
#include "ui/toolkit.h"

namespace stirps::testing {
namespace {

struct Agreement {
  std::vector<std::string_view> args;
  std::string keys;  // from start-up to the answer on the screen
};

void PrintTo(const Agreement& a, std::ostream* os) {
  for (const auto arg : a.args) *os << arg << ' ';
}

// The rows of the window the routine left open, without the blanks around
// them. A row written whole over the right frame keeps what stands there.
std::vector<std::string> AnswerWindowRows(const Harness& h) {
  const WindowRecord& w = h.ui.windows.records[1];
  std::vector<std::string> rows;
  for (int r = w.row + 1; r < w.row + w.height - 1; ++r) {
    std::string row = h.Text(r, w.col + 1, w.width - 1);
    if (row.ends_with("║")) row.erase(row.size() - std::string("║").size());
    rows.push_back(Trimmed(row));
  }
  return rows;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class CliAgreesWithTheScreen : public ::testing::TestWithParam<Agreement> {};

TEST_P(CliAgreesWithTheScreen, LineForRow) {
  const Agreement& a = GetParam();
  const CliRun cli = RunCli(a.args);
  ASSERT_EQ(cli.status, 0) << cli;
  Harness h(a.keys);
  ASSERT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  ASSERT_GE(h.ui.windows.windowCount, 1);
  EXPECT_EQ(Lines(cli.out), AnswerWindowRows(h)) << h.ScreenText();
}

// From the main menu, with its bar on Help, to an item of a sub-menu.
std::string Item(int menu, int item) {
  std::string keys;
  for (int i = menu; i < 7; ++i) keys += "<Up>";
  keys += "<Enter>";
  for (int i = 1; i < item; ++i) keys += "<Down>";
  return keys + "<Enter>";
}

std::string Entries(std::initializer_list<std::string_view> entries) {
  std::string keys;
  for (const auto e : entries) keys += std::string(e) + "<Enter>";
  return keys;
}

constexpr int kDateMenu = 1, kAhnentafelMenu = 3, kRelationshipMenu = 4, kHenryMenu = 5;
constexpr int kOldNewStyleItem = 4;

// "Old Style/New Style Dates" from the main menu, its entries typed.
std::string StyleEntries(std::initializer_list<std::string_view> entries) {
  return Item(kDateMenu, kOldNewStyleItem) + Entries(entries);
}

// Then the bar moved down the list of regions from Britain, and Enter.
std::string StyleDate(std::initializer_list<std::string_view> entries, int regionsDown) {
  std::string keys = StyleEntries(entries);
  for (int i = 0; i < regionsDown; ++i) keys += "<Down>";
  return keys + "<Enter>";
}

std::vector<Agreement> Cases() {
  std::vector<Agreement> cases = {
      {{"weekday", "4", "Jul", "1776"}, Item(kDateMenu, 1) + Entries({"4", "Jul", "1776"})},
      {{"birth", "31", "Dec", "1950", "72", "11", "30"},
       Item(kDateMenu, 2) + Entries({"31", "Dec", "1950", "72", "11", "30"})},
      {{"chart", "5"}, Item(kAhnentafelMenu, 3) + Entries({"5"})},
      {{"chart", "1048576"}, Item(kAhnentafelMenu, 3) + Entries({"1048576"})},
      {{"chart", "16777215"}, Item(kAhnentafelMenu, 3) + Entries({"16777215"})},
      {{"henry", "21"}, Item(kHenryMenu, 1) + Entries({"21"})},
      {{"henry", "1b1c21"}, Item(kHenryMenu, 1) + Entries({"1b1c21"})},
      {{"henry", "1ZZZZZZZZZZZ"}, Item(kHenryMenu, 1) + Entries({"1ZZZZZZZZZZZ"})},
      {{"henry-letter", "k"}, Item(kHenryMenu, 3) + Entries({"k"})},
      {{"henry-letter", "0"}, Item(kHenryMenu, 3) + Entries({"0"})},
      // A dual year, in Britain and in Scotland; Julian and Gregorian days in
      // force; days never written there, typed in either style; the Swedish
      // calendar, and the one day it skipped.
      {{"calendar", "11", "Feb", "1731/32"}, StyleDate({"11", "Feb", "1731/32", "O"}, 0)},
      {{"calendar", "30", "Jan", "1648/49"}, StyleDate({"30", "Jan", "1648/49", "o"}, 0)},
      {{"calendar", "--region", "SCT", "11", "Feb", "1598/99"}, StyleDate({"11", "Feb", "1598/99", "O"}, 1)},
      {{"calendar", "--new", "4", "Jul", "1776"}, StyleDate({"4", "Jul", "1776", "N"}, 0)},
      {{"calendar", "--region", "ES", "4", "Oct", "1582"}, StyleDate({"4", "Oct", "1582", "O"}, 2)},
      {{"calendar", "--region", "ES", "5", "Oct", "1582"}, StyleDate({"5", "Oct", "1582", "O"}, 2)},
      {{"calendar", "--region", "RU", "25", "Oct", "1917"}, StyleDate({"25", "Oct", "1917", "Old"}, 25)},
      {{"calendar", "5", "Sep", "1752"}, StyleDate({"5", "Sep", "1752", "O"}, 0)},
      {{"calendar", "--new", "10", "Sep", "1752"}, StyleDate({"10", "Sep", "1752", "new"}, 0)},
      {{"calendar", "--region", "SE", "30", "Feb", "1712"}, StyleDate({"30", "Feb", "1712", "O"}, 23)},
      {{"calendar", "--region", "SE", "29", "Feb", "1700"}, StyleDate({"29", "Feb", "1700", "O"}, 23)},
      {{"calendar", "--region", "US-AK", "6", "Oct", "1867"}, StyleDate({"6", "Oct", "1867", "O"}, 24)},
  };
  // Parents, the short and the long forms, and the numbers either side of
  // the split.
  using Pair = std::pair<std::string_view, std::string_view>;
  // clang-format off
  for (const auto& [ancestor, descendant] :
       std::vector<Pair>{{"3", "1"}, {"5", "1"}, {"27", "3"}, {"16383", "1"}, {"16383", "1023"}, {"16382", "2047"},
                         {"16383", "4095"}, {"1000", "125"}, {"999", "124"}, {"16383", "8191"}}) {
    // clang-format on
    cases.push_back({{"ahnentafel", ancestor, descendant}, Item(kAhnentafelMenu, 2) + Entries({ancestor, descendant})});
  }
  static const std::vector<std::string> kNumbers = {"1", "2", "3", "4", "5"};
  for (const auto& left : kNumbers) {
    for (const auto& top : kNumbers) {
      cases.push_back({{"cousin", left, top}, Item(kRelationshipMenu, 1) + Entries({left, top})});
    }
  }
  // clang-format off
  for (const auto& [first, second] : std::vector<Pair>{
           {"11", "12"}, {"51", "52"}, {"21", "32"}, {"101", "52"}, {"11", "42"}, {"42", "11"}, {"1", "32"},
           {"101", "1"}, {"31", "21"}}) {
    // clang-format on
    cases.push_back({{"common", first, second}, Item(kRelationshipMenu, 2) + Entries({first, second})});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, CliAgreesWithTheScreen, ::testing::ValuesIn(Cases()));

// The list of regions shows the lines of --region list: its heading above
// a rule, the regions under the bar, and its notes below another rule.
TEST(CliAgreesWithTheScreen, RegionListShowsTheLinesOfRegionList) {
  constexpr std::ptrdiff_t kNotes = 3;  // Britain's and Scotland's year starts, Sweden's calendar
  const std::vector<std::string> lines = Lines(RunCli({"calendar", "--region", "list"}).out);
  ASSERT_GT(lines.size(), 1u + kNotes);
  const std::vector<std::string> heading(lines.begin(), lines.begin() + 1);
  const std::vector<std::string> notes(lines.end() - kNotes, lines.end());
  const std::vector<std::string> regions(lines.begin() + 1, lines.end() - kNotes);
  // From the top of the list, and with the bar moved up round to its end.
  for (const bool atEnd : {false, true}) {
    Harness h(StyleEntries({"11", "Feb", "1731/32", "O"}) + (atEnd ? "<Up>" : ""));
    ASSERT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
    const WindowRecord& w = *h.ui.windows.Top();
    std::vector<std::string> rows;
    for (int r = w.row + 1; r < w.row + w.height - 1; ++r) rows.push_back(Trimmed(h.Text(r, w.col + 1, w.width - 2)));
    const auto shown = static_cast<std::ptrdiff_t>(rows.size()) - 1 - kNotes - 2;  // the heading, the notes, two rules
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, static_cast<std::ptrdiff_t>(regions.size()));  // too many to show at once
    std::vector<std::string> expected = heading;
    expected.push_back(Trimmed(Repeated("─", w.width - 2)));
    const auto first = atEnd ? regions.end() - shown : regions.begin();
    expected.insert(expected.end(), first, first + shown);
    expected.push_back(Trimmed(Repeated("─", w.width - 2)));
    expected.insert(expected.end(), notes.begin(), notes.end());
    EXPECT_EQ(rows, expected) << h.ScreenText();
  }
}

// A refusal's message box says what the command line reports, and asks again.
TEST(CliAgreesWithTheScreen, RefusalBoxSaysWhatTheCommandLineReports) {
  struct Refusal {
    std::vector<std::string_view> args;
    std::string keys;
  };
  const Refusal cases[] = {
      {{"calendar", "11", "Feb", "1731/3x"}, StyleEntries({"11", "Feb", "1731/3x"})},
      {{"calendar", "11", "Feb", "1731/33"}, StyleEntries({"11", "Feb", "1731/33"})},
      {{"calendar", "1", "Apr", "1731/32"}, StyleDate({"1", "Apr", "1731/32", "O"}, 0)},
      {{"calendar", "--region", "FR", "11", "Feb", "1731/32"}, StyleDate({"11", "Feb", "1731/32", "O"}, 6)},
      {{"calendar", "--new", "11", "Feb", "1731/32"}, StyleDate({"11", "Feb", "1731/32", "N"}, 0)},
      {{"calendar", "--new", "29", "Feb", "1700"}, StyleDate({"29", "Feb", "1700", "N"}, 0)},
      {{"calendar", "30", "Feb", "1712"}, StyleDate({"30", "Feb", "1712", "O"}, 0)},
  };
  for (const Refusal& c : cases) {
    const CliRun cli = RunCli(c.args);
    ASSERT_EQ(cli.status, 1) << cli;
    Harness h(c.keys);
    ASSERT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
    const std::string fault = cli.err.substr(std::string("stirps: ").size(), cli.err.size() - 9);
    EXPECT_EQ(MessagesShown(h), std::vector<std::string>{fault + " Try again."}) << cli;
  }
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The Daitch-Mokotoff window sets its codes several to a row under the
// name, so its rows are not the command line's: the name as shown and the
// codes are compared instead, those the window leaves out counted by its
// last row.
TEST(DaitchMokotoffAgreement, TheScreenShowsTheNameAndCodesOfDm) {
  constexpr int kSoundexMenu = 2;
  for (const std::string_view name :
       {"Peters", "Łukasiewicz", "Müller", "Dvořák", "Schwarzenegger", "Bierschbach", "Kleinman", "o'Brien-Nowy Targ",
        "Cichocicki", "Cackcarzaca", "Cacacacaca", "Cichocicki-Cichocki"}) {
    SCOPED_TRACE(name);
    const CliRun cli = RunCli({"dm", "--plain", name});
    ASSERT_EQ(cli.status, 0) << cli;
    const std::vector<std::string> all = Words(cli.out);
    const CliRun named = RunCli({"dm", name});
    ASSERT_EQ(named.status, 0) << named;
    Harness h(Item(kSoundexMenu, 3) + Entries({name}));
    ASSERT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
    std::vector<std::string> rows = AnswerWindowRows(h);
    ASSERT_GE(rows.size(), 2u) << h.ScreenText();
    EXPECT_EQ(rows.front(), named.out.substr(0, named.out.find('\t')));
    std::size_t leftOut = 0;
    if (const std::vector<std::string> last = Words(rows.back()); last.size() == 3 && last[0] == "and") {
      leftOut = std::stoul(last[1]);
      rows.pop_back();
    }
    std::vector<std::string> shown;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      for (const std::string& code : Words(rows[r])) shown.push_back(code);
    }
    EXPECT_EQ(shown.size() + leftOut, all.size());
    EXPECT_EQ(shown, std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(shown.size())));
  }
}

}  // namespace
}  // namespace stirps::testing
