// "Old Style/New Style Dates" as a user meets it from the Date menu: where
// the answer stands and what it leaves, Esc at each prompt, and where the
// asking starts again after each refusal. What each screen shows is kept
// in the golden screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/harness.h"
#include "support/screen_reading.h"

namespace stirps::testing {
namespace {

constexpr const char* kRoutine = "<Up><Up><Up><Up><Up><Up><Enter><Down><Down><Down><Enter>";
constexpr const char* kWashington = "11<Enter>Feb<Enter>1731/32<Enter>O<Enter><Enter>";
constexpr const char* kWashingtonFirstLine = "Old Style: Friday 11 February 1731/32";

// The rows inside the window the routine left open, without the blanks around them.
std::vector<std::string> AnswerRows(const Harness& h) {
  const WindowRecord& w = h.ui.windows.records[1];
  std::vector<std::string> rows;
  for (int r = w.row + 1; r < w.row + w.height - 1; ++r) rows.push_back(Trimmed(h.Text(r, w.col + 1, w.width - 2)));
  return rows;
}

bool Shows(const std::vector<std::string>& rows, const std::string& line) {
  return std::find(rows.begin(), rows.end(), line) != rows.end();
}

TEST(OldNewStyleScreen, AnswerStaysBesideTheMenuUntilTheNextChoice) {
  Harness h(std::string(kRoutine) + kWashington);
  ASSERT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═════ Date Calculator ══════╗");
  EXPECT_EQ(h.Attr(7, 3), kBarAttr);       // on "Main Menu", item 5
  EXPECT_EQ(h.ui.windows.windowCount, 2);  // the menu over the answer
  EXPECT_EQ(h.ui.work.resultWindowOpen, -1);
  const WindowRecord& answer = h.ui.windows.records[1];
  EXPECT_EQ(answer.row, 2);
  EXPECT_EQ(answer.col, 34);
  EXPECT_EQ(answer.height, 7 + 2);                     // a row for each line
  EXPECT_EQ(answer.width, 37 + 4);                     // the widest line, a blank each side
  EXPECT_EQ(h.Text(3, 36, 37), kWashingtonFirstLine);  // after the frame and a blank
  EXPECT_EQ(h.Attr(3, 36), kResultAttr);
  EXPECT_EQ(h.Attr(3, 34 + 41), kShadowAttr);
  // The introduction has gone; the panel keeps the entries.
  EXPECT_EQ(h.Text(11, 2, 42), Blanks(42));
  EXPECT_EQ(h.Text(21, 20, 31), "Old Style or New Style (O/N)? O");
  EXPECT_EQ(h.Waits(), std::vector<double>{1});
  EXPECT_EQ(h.Beeps(), 0);

  Harness next(std::string(kRoutine) + kWashington + "<Enter>");  // "Main Menu"
  ASSERT_EQ(next.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(next.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗");
  EXPECT_EQ(next.Attr(10, 3), kBarAttr);  // on "Quit"
  EXPECT_EQ(next.ui.windows.windowCount, 1);
  EXPECT_EQ(next.Text(3, 34, 45), Blanks(45));
  for (int row = 17; row <= 25; ++row) EXPECT_EQ(next.Attr(row, 18), kBackgroundAttr) << row;
}

TEST(OldNewStyleScreen, EscErasesTheEntryAtEveryPrompt) {
  Harness h(std::string(kRoutine) + "99<Esc>11<Enter>Ju<Esc>Feb<Enter>1999<Esc>1731/32<Enter>N<Esc>O<Enter><Enter>");
  ASSERT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(AnswerRows(h).front(), kWashingtonFirstLine);
  EXPECT_EQ(h.Beeps(), 0);
}

// Esc at the list of regions leaves the routine with all it opened closed:
// the Date menu comes back as after the routine, on nothing but the panel.
TEST(OldNewStyleScreen, EscAtTheRegionListLeavesTheRoutine) {
  Harness h(std::string(kRoutine) + "11<Enter>Feb<Enter>1731/32<Enter>O<Enter><Down><Esc>");
  ASSERT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═════ Date Calculator ══════╗");
  EXPECT_EQ(h.Attr(7, 3), kBarAttr);
  EXPECT_EQ(h.ui.windows.windowCount, 1);
  EXPECT_NE(h.ui.work.resultWindowOpen, -1);
  EXPECT_EQ(h.Text(11, 2, 42), Blanks(42));  // the introduction's last rows
  EXPECT_EQ(h.Text(3, 34, 10), Blanks(10));
  EXPECT_EQ(h.Text(21, 20, 31), "Old Style or New Style (O/N)? O");
  EXPECT_EQ(h.Beeps(), 0);
}

// Each refusal beeps, shows its box and asks again from the entry it
// refused; the keys after it fit only the prompt that should be asked.
struct Refusal {
  const char* keys;
  std::vector<std::string> boxes;
  const char* answerLine;  // a line of the answer once the keys are done
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.keys; }

class OldNewStyleScreenRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(OldNewStyleScreenRefusal, AsksAgainFromTheEntryRefused) {
  const Refusal& r = GetParam();
  Harness h(std::string(kRoutine) + r.keys);
  ASSERT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  ASSERT_EQ(h.ui.windows.windowCount, 2) << h.ScreenText();  // the menu over the answer
  EXPECT_TRUE(Shows(AnswerRows(h), r.answerLine)) << h.ScreenText();
  EXPECT_EQ(MessagesShown(h), r.boxes);
  EXPECT_EQ(h.Beeps(), static_cast<int>(r.boxes.size()));
}

const std::string kInvalidDate = "That is an invalid date. Try again.";

INSTANTIATE_TEST_SUITE_P(
    EachRefusal, OldNewStyleScreenRefusal,
    ::testing::Values(
        // Before the year: a day no month has, or none this month has in any calendar.
        Refusal{"32<Enter>11<Enter>Feb<Enter>1731/32<Enter>O<Enter><Enter>", {kInvalidDate}, kWashingtonFirstLine},
        Refusal{"31<Enter>Apr<Enter>11<Enter>Feb<Enter>1731/32<Enter>O<Enter><Enter>",
                {kInvalidDate},
                kWashingtonFirstLine},
        // Sweden's 30 February passes the day's check, and is a date there.
        Refusal{
            "30<Enter>Feb<Enter>1712<Enter>O<Enter><Up><Up><Up><Up><Enter>", {}, "Swedish: Friday 30 February 1712"},
        // The year alone again.
        Refusal{"11<Enter>Feb<Enter>1731/3x<Enter>1731/32<Enter>O<Enter><Enter>",
                {"That is an invalid dual year. Try again."},
                kWashingtonFirstLine},
        Refusal{"11<Enter>Feb<Enter>1731/33<Enter>1731/32<Enter>O<Enter><Enter>",
                {"The second year must follow the first. Try again."},
                kWashingtonFirstLine},
        Refusal{"11<Enter>Feb<Enter>173<Enter>1731/32<Enter>O<Enter><Enter>", {kInvalidDate}, kWashingtonFirstLine},
        // The style alone again.
        Refusal{"11<Enter>Feb<Enter>1731/32<Enter>x<Enter>O<Enter><Enter>",
                {"That is not O or N. Try again."},
                kWashingtonFirstLine},
        // Refused once the region is known: the style, then the region again,
        // the bar where it was.
        Refusal{"11<Enter>Feb<Enter>1731/32<Enter>N<Enter><Enter>O<Enter><Enter>",
                {"A dual year is an Old Style date. Try again."},
                kWashingtonFirstLine},
        // ... the year, then the style and the region again.
        Refusal{"11<Enter>Feb<Enter>1731/32<Enter>O<Enter><Down><Down><Down><Down><Down><Down><Enter>"
                "1732<Enter>O<Enter><Enter>",
                {"No dual year: the year began 1 Jan. Try again."},
                "Region: France"},
        Refusal{"1<Enter>Apr<Enter>1731/32<Enter>O<Enter><Enter>1731<Enter>O<Enter><Enter>",
                {"Dual years are for 1 Jan to 24 Mar. Try again."},
                "Old Style: Thursday 1 April 1731"},
        // ... or the whole date, for a day the calendar typed never had.
        Refusal{"29<Enter>Feb<Enter>1700<Enter>N<Enter><Enter>29<Enter>Feb<Enter>1700<Enter>O<Enter><Enter>",
                {kInvalidDate},
                "Old Style: Thursday 29 February 1699/00"}));

TEST(OldNewStyleScreen, MainMenuIsTheDateMenusFifthItem) {
  Harness h("<Up><Up><Up><Up><Up><Up><Enter><Down><Down><Down><Down><Enter>");
  ASSERT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗");
  EXPECT_EQ(h.Attr(10, 3), kBarAttr);  // on "Quit"
}

}  // namespace
}  // namespace stirps::testing
