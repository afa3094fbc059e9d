// The date and age prompts on the scripted console: which answers are asked
// again after each kind of rejection, and the Old Style warning.
#include "dates/date_entry_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dates/date_state.h"
#include "support/harness.h"
#include "support/screen_reading.h"
#include "text/cp437.h"
#include "ui/attr.h"
#include "ui/input_panel.h"

namespace stirps::testing {
namespace {

// The work area as the menu tree leaves it, with the panel drawn.
void DrawPanel(Program& prog, int lines) {
  FillStartupTables(prog.tables);
  Toolkit& ui = prog.ui;
  ui.screen.SetColours(15, 1);
  ui.screen.Clear();
  ui.work.panelTop = 12;
  ui.work.panelLines = lines;
  DrawInputPanel(ui);
}

RunEnd RunReadDate(Harness& h) {
  return h.Run([](Program& p) {
    DrawPanel(p, 3);
    ReadDate(p.ui, p.tables, p.dates);
  });
}

TEST(ReadDate, AcceptsADateAndLeavesTheEntriesInThePanel) {
  Harness h("15th<Enter>fEB<Enter>1904<Enter>");
  ASSERT_EQ(RunReadDate(h), RunEnd::Returned);
  EXPECT_EQ(h.p.dates.dateDay, 15);
  EXPECT_EQ(h.p.dates.dateMonth, 2);
  EXPECT_EQ(h.p.dates.dateYear, 1904);
  EXPECT_EQ(h.Text(13, 19, 42), " Day of month (date): 15th                ");
  EXPECT_EQ(h.Text(14, 19, 42), " Month (first 3 letters; e.g., Jan): fEB  ");
  EXPECT_EQ(h.Text(15, 19, 42), " Year (all four digits): 1904             ");
  EXPECT_EQ(h.Attr(14, 56), kPanelAttr);
  EXPECT_EQ(h.Beeps(), 0);
  EXPECT_TRUE(h.Waits().empty());
}

// A day too large for its month is refused as soon as the month is known:
// the year is never asked, and the whole date starts again.
TEST(ReadDate, DayTooLargeForMonthRestartsBeforeTheYear) {
  for (const char* script : {"31<Enter>Apr<Enter>", "30<Enter>Feb<Enter>", "31<Enter>nov<Enter>"}) {
    Harness h(script);
    EXPECT_EQ(RunReadDate(h), RunEnd::WaitingForKey) << script;  // waiting for a new day
    ASSERT_EQ(h.Waits(), std::vector<double>{2}) << script;
    const ScreenImage during = h.WaitScreens()[0];
    EXPECT_EQ(ShownText(during, 22, 23, 35), "That is an invalid date. Try again.");
    EXPECT_EQ(ShownText(during, 15, 20, 37), Blanks(37)) << script;  // no year prompt yet
    // All three rows blanked again, the day prompt waiting.
    EXPECT_EQ(h.Text(13, 20, 38), "Day of month (date): " + Blanks(17)) << script;
    EXPECT_EQ(h.Text(14, 20, 41), Blanks(41)) << script;
    EXPECT_EQ(h.Text(15, 20, 37), Blanks(37)) << script;
    EXPECT_EQ(h.ui.screen.cursorRow(), 13);
    EXPECT_EQ(h.ui.screen.cursorCol(), 41);
  }
}

TEST(ReadDate, TwentyNinthOfFebruaryInACommonYearAsksTheWholeDateAgain) {
  // Had only the year been asked again, "1" would be refused as a year and
  // the keys would run out.
  Harness h("29<Enter>Feb<Enter>1900<Enter>1<Enter>Mar<Enter>1900<Enter>");
  ASSERT_EQ(RunReadDate(h), RunEnd::Returned);
  EXPECT_EQ(h.Waits(), std::vector<double>{2});
  EXPECT_EQ(ShownText(h.WaitScreens()[0], 15, 20, 28), "Year (all four digits): 1900");
  EXPECT_EQ(h.p.dates.dateDay, 1);
  EXPECT_EQ(h.p.dates.dateMonth, 3);
  EXPECT_EQ(h.p.dates.dateYear, 1900);
}

// A refused date whose year entry ran to the panel's edge: when the day is
// asked again, nothing of it is left on the year's row.
TEST(ReadDate, AskingAgainBlanksEntriesToThePanelsEdge) {
  Harness h("29<Enter>Feb<Enter>1900 and the rest of a long entry<Enter>");
  EXPECT_EQ(RunReadDate(h), RunEnd::WaitingForKey);  // back at the day
  EXPECT_EQ(ShownText(h.WaitScreens()[0], 15, 56, 4), "ntry");
  EXPECT_EQ(h.Text(15, 19, 43), Blanks(42) + "║");
}

TEST(ReadDate, TwentyNinthOfFebruaryInLeapYears) {
  for (const char* year : {"2000", "1904", "2400"}) {
    Harness h(std::string("29<Enter>Feb<Enter>") + year + "<Enter>");
    ASSERT_EQ(RunReadDate(h), RunEnd::Returned) << year;
    EXPECT_TRUE(h.Waits().empty()) << year;
    EXPECT_EQ(h.p.dates.dateDay, 29);
  }
  Harness h("29<Enter>Feb<Enter>3000<Enter>");
  EXPECT_EQ(RunReadDate(h), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Waits(), std::vector<double>{2});
  EXPECT_EQ(h.ui.screen.cursorRow(), 13);  // back at the day
}

TEST(ReadDate, BadYearAsksOnlyTheYear) {
  Harness h("15<Enter>Jun<Enter>999<Enter>10000<Enter>1800.5<Enter>x<Enter>1999<Enter>");
  ASSERT_EQ(RunReadDate(h), RunEnd::Returned);
  EXPECT_EQ(h.Waits(), (std::vector<double>{2, 2, 2, 2}));
  EXPECT_EQ(h.Beeps(), 4);
  EXPECT_EQ(h.p.dates.dateDay, 15);
  EXPECT_EQ(h.p.dates.dateMonth, 6);
  EXPECT_EQ(h.p.dates.dateYear, 1999);
  EXPECT_EQ(h.Text(13, 20, 23), "Day of month (date): 15");
  // The old entry was blanked before the prompt came back.
  EXPECT_EQ(h.Text(15, 20, 37), "Year (all four digits): 1999" + Blanks(9));
}

TEST(ReadDate, BadMonthAsksOnlyTheMonth) {
  Harness h("15<Enter><Enter>Ma<Enter>Mai<Enter>,Jan<Enter>Sept<Enter>1999<Enter>");
  ASSERT_EQ(RunReadDate(h), RunEnd::Returned);
  EXPECT_EQ(h.Waits(), (std::vector<double>{2, 2, 2, 2}));
  EXPECT_EQ(h.p.dates.dateDay, 15);
  EXPECT_EQ(h.p.dates.dateMonth, 9);
  EXPECT_EQ(h.Text(14, 20, 41), "Month (first 3 letters; e.g., Jan): Sept ");
}

TEST(ReadDate, BadDayAsksTheDayAgain) {
  // Below 1, above 31, not a number, and a fraction.
  Harness h("0<Enter>32<Enter>x<Enter>15.5<Enter>15<Enter>Jun<Enter>1999<Enter>");
  ASSERT_EQ(RunReadDate(h), RunEnd::Returned);
  EXPECT_EQ(h.Waits(), (std::vector<double>{2, 2, 2, 2}));
  EXPECT_EQ(h.p.dates.dateDay, 15);
  EXPECT_EQ(h.p.dates.dateMonth, 6);
}

TEST(ReadDate, MonthEntryStaysInsideThePanel) {
  Harness h("15<Enter>September<Enter>1999<Enter>");
  ASSERT_EQ(RunReadDate(h), RunEnd::Returned);
  EXPECT_EQ(h.p.dates.dateMonth, 9);
  EXPECT_EQ(h.Text(14, 56, 6), "◄ber ║");  // the field scrolls: the marker, the latest letters, the cursor
  EXPECT_EQ(h.Text(14, 62, 2), "██");      // the shadow is untouched
}

// The whole entry is read, however long: leading blanks are dropped before
// the three letters are taken, and a long run of zeros is still a number.
TEST(ReadDate, LongEntriesAreReadWhole) {
  struct Case {
    std::string day, month;
    double dayRead;
    int monthRead;
  } cases[] = {
      {"15", "   Jan", 15, 1},
      {"000000000000000000016", "Mar", 16, 3},
      {"15", std::string(200, ' ') + "dec", 15, 12},
  };
  for (const auto& c : cases) {
    Harness h(c.day + "<Enter>" + c.month + "<Enter>1999<Enter>");
    ASSERT_EQ(RunReadDate(h), RunEnd::Returned) << c.month;
    EXPECT_TRUE(h.Waits().empty()) << c.month;
    EXPECT_EQ(h.p.dates.dateDay, c.dayRead);
    EXPECT_EQ(h.p.dates.dateMonth, c.monthRead);
  }
}

TEST(ReadDate, ATabBeforeTheDayIsNoNumber) {
  Harness h("<Tab>15<Enter>15<Enter>Jan<Enter>1999<Enter>");
  ASSERT_EQ(RunReadDate(h), RunEnd::Returned);
  EXPECT_EQ(h.Waits(), std::vector<double>{2});
  EXPECT_EQ(h.p.dates.dateDay, 15);
}

TEST(ReadDate, EarlyYearIsAcceptedAfterTheOldStyleWarning) {
  Harness h("14<Enter>Sep<Enter>1752<Enter>");
  ASSERT_EQ(RunReadDate(h), RunEnd::Returned);
  EXPECT_EQ(h.p.dates.dateYear, 1752);
  EXPECT_EQ(h.Waits(), std::vector<double>{2.5});
  EXPECT_EQ(h.Beeps(), 1);
  const ScreenImage during = h.WaitScreens()[0];
  EXPECT_EQ(
      ShownText(during, 21, 18, 44), "╔" + [] {
        std::string s;
        for (int i = 0; i < 42; ++i) s += "═";
        return s;
      }() + "╗");
  EXPECT_EQ(ShownText(during, 22, 18, 44), "║Check Old Style/New Style date explanation║");
  EXPECT_EQ(during.At(22, 30).attr, FNattr(4, 7));
  EXPECT_EQ(during.At(22, 62).attr, 0);  // right shadow
  // Gone again, the blue background back.
  EXPECT_EQ(h.Text(22, 18, 46), Blanks(46));
  EXPECT_EQ(h.Attr(22, 30), kBackgroundAttr);
}

TEST(ReadDate, EarlyTwentyNinthOfFebruaryWarnsThenStartsAgain) {
  Harness h("29<Enter>Feb<Enter>1700<Enter>");
  EXPECT_EQ(RunReadDate(h), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Waits(), (std::vector<double>{2.5, 2}));
  EXPECT_EQ(h.ui.screen.cursorRow(), 13);
}

TEST(AgePrompts, EachAsksOnlyItselfAgain) {
  const std::string nines(255, '9');
  Harness h("-1<Enter>2.5<Enter>" + nines + "<Enter>100000<Enter>99999<Enter>" + "12<Enter>0.5<Enter>11<Enter>" +
            "31<Enter>-0<Enter>");
  ASSERT_EQ(RunEnd::Returned, h.Run([](Program& p) {
    DrawPanel(p, 6);
    ReadAgeYears(p.ui, p.dates);
    ReadAgeMonths(p.ui, p.dates);
    ReadAgeDays(p.ui, p.dates);
  }));
  EXPECT_EQ(h.Waits(), (std::vector<double>{2, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(h.p.dates.ageYears, 99999);
  EXPECT_EQ(h.p.dates.ageMonths, 11);
  EXPECT_EQ(h.p.dates.ageDays, 0);
  EXPECT_EQ(h.Text(16, 20, 37), "Number of years old: 99999" + Blanks(11));
  EXPECT_EQ(h.Text(17, 20, 37), "Number of months old: 11" + Blanks(13));
  EXPECT_EQ(h.Text(18, 20, 37), "Number of days old: -0" + Blanks(15));
}

TEST(AgePrompts, ZeroAndOrdinaryAgesAreAccepted) {
  Harness h("150<Enter>0<Enter>30<Enter>");
  ASSERT_EQ(RunEnd::Returned, h.Run([](Program& p) {
    DrawPanel(p, 6);
    ReadAgeYears(p.ui, p.dates);
    ReadAgeMonths(p.ui, p.dates);
    ReadAgeDays(p.ui, p.dates);
  }));
  EXPECT_TRUE(h.Waits().empty());
  EXPECT_EQ(h.p.dates.ageYears, 150);
  EXPECT_EQ(h.p.dates.ageMonths, 0);
  EXPECT_EQ(h.p.dates.ageDays, 30);
}

}  // namespace
}  // namespace stirps::testing
