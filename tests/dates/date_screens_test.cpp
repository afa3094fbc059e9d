// The three Date menu items run from the menus, as a user reaches them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dates/routines.h"
#include "support/harness.h"
#include "support/screen_reading.h"
#include "ui/attr.h"

namespace stirps::testing {
namespace {

constexpr const char* kDateMenu = "<Up><Up><Up><Up><Up><Up><Enter>";

ScreenImage ScreenDuringWait(const Harness& h, std::size_t n) {
  const std::vector<ScreenImage> screens = h.WaitScreens();
  if (n < screens.size()) return screens[n];
  ADD_FAILURE() << "no wait " << n;
  return h.console.lastShown();
}

TEST(DayOfWeek, ShowsTheWeekdayInItsResultWindow) {
  Harness h(std::string(kDateMenu) + "<Enter>4<Enter>Jul<Enter>1776<Enter>");
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);  // back in the Date menu, waiting
  EXPECT_EQ(h.Text(2, 2, 30), "╔═════ Date Calculator ══════╗");
  EXPECT_EQ(h.Text(3, 41, 36), "║   That date falls on a Thursday  ║");
  EXPECT_EQ(h.Text(3, 45, 29), "That date falls on a Thursday");
  EXPECT_EQ(h.Attr(3, 45), FNattr(14, 0));
  EXPECT_EQ(h.Text(4, 41, 1), "╚");
  EXPECT_EQ(h.ui.work.resultWindowOpen, -1);
  EXPECT_EQ(h.ui.windows.windowCount, 2);  // the menu over the result window
  // The explanation window is gone; the panel keeps the entries.
  EXPECT_EQ(h.Text(5, 34, 7), Blanks(7));
  EXPECT_EQ(h.Attr(5, 34), kBackgroundAttr);
  EXPECT_EQ(h.Text(13, 20, 22), "Day of month (date): 4");
  EXPECT_EQ(h.Text(15, 20, 28), "Year (all four digits): 1776");
  EXPECT_EQ(h.Waits(), std::vector<double>{1});  // the welcome screen only
  EXPECT_EQ(h.p.dates.weekdayRow, 1);
}

TEST(DayOfWeek, EarlyDateWarnsOnceDuringEntryOnly) {
  Harness h(std::string(kDateMenu) + "<Enter>2<Enter>Sep<Enter>1752<Enter>");
  h.RunProgram();
  EXPECT_EQ(h.Text(3, 45, 29), "That date falls on a Saturday");
  EXPECT_EQ(h.Waits(), (std::vector<double>{1, 2.5}));
  // The warning came while the year was entered, before the answer.
  const ScreenImage& during = ScreenDuringWait(h, 1);
  EXPECT_EQ(ShownText(during, 3, 4, 35), "Routine for finding day of week for");
  EXPECT_EQ(ShownText(during, 15, 20, 28), "Year (all four digits): 1752");
  EXPECT_EQ(ShownText(during, 3, 45, 29), Blanks(29));
}

TEST(DayOfWeek, NextMenuChoiceClosesTheResultWindow) {
  Harness h(std::string(kDateMenu) + "<Enter>4<Enter>Jul<Enter>1776<Enter><Enter>");
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗");
  EXPECT_EQ(h.Text(3, 41, 36), Blanks(36));
  EXPECT_EQ(h.Attr(3, 45), kBackgroundAttr);
  EXPECT_EQ(h.ui.work.resultWindowOpen, 1);
  EXPECT_EQ(h.Text(13, 18, 44), Blanks(44));
}

struct BirthScreen {
  const char* entries;  // death date and age, one entry each
  const char* born;
  const char* weekday;
  std::vector<double> waits;  // after the welcome second
};

TEST(DateOfBirth, ShowsBirthDateAndWeekdayOnTwoLines) {
  const BirthScreen cases[] = {
      {"10<Enter>Mar<Enter>1900<Enter>0<Enter>0<Enter>15<Enter>",
       "Person was born 23 February 1900",
       "That date falls on a Friday",
       {}},
      {"1<Enter>Mar<Enter>1900<Enter>0<Enter>0<Enter>30<Enter>",
       "Person was born 30 January 1900",
       "That date falls on a Tuesday",
       {}},
      {"15<Enter>Jan<Enter>1900<Enter>30<Enter>1<Enter>20<Enter>",
       "Person was born 26 November 1869",
       "That date falls on a Friday",
       {}},
      // Born before the change of calendar: warned after the answer.
      {"20<Enter>Mar<Enter>1760<Enter>10<Enter>0<Enter>0<Enter>",
       "Person was born 20 March 1750",
       "That date falls on a Friday",
       {2.5}},
      // Died before it too: warned during entry and again after.
      {"15<Enter>Jun<Enter>1751<Enter>1<Enter>0<Enter>0<Enter>",
       "Person was born 15 June 1750",
       "That date falls on a Monday",
       {2.5, 2.5}},
  };
  for (const BirthScreen& c : cases) {
    Harness h(std::string(kDateMenu) + "<Down><Enter>" + c.entries);
    EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey) << c.born;
    // Inside the result window (columns 42 to 75); the golden screens keep
    // where a sentence stands.
    EXPECT_EQ(Trimmed(h.Text(3, 42, 34)), c.born);
    EXPECT_EQ(Trimmed(h.Text(4, 42, 34)), c.weekday) << c.born;
    EXPECT_EQ(h.Text(2, 41, 1), "╔");
    EXPECT_EQ(h.Text(5, 41, 1), "╚");
    EXPECT_EQ(h.Attr(3, 50), FNattr(14, 0));
    std::vector<double> waits{1};
    waits.insert(waits.end(), c.waits.begin(), c.waits.end());
    EXPECT_EQ(h.Waits(), waits) << c.born;
    EXPECT_EQ(h.ui.work.extraWindowOpen, -1);
    EXPECT_EQ(h.ui.work.resultWindowOpen, 0);
    EXPECT_FALSE(h.p.dates.birthDateMode);
    EXPECT_EQ(h.p.dates.weekdayRow, 2);
    EXPECT_EQ(h.ui.windows.windowCount, 2);
  }
}

// An age of nothing: the birth date is the death date, so the month typed
// comes back by its name. The fifteenth of each month of 1900 names every
// weekday too.
TEST(DateOfBirth, EveryMonthAndWeekdayByName) {
  const struct {
    const char* typed;
    const char* month;
    const char* weekday;
  } cases[] = {
      {"jan", "January", "Monday"}, {"FEB", "February", "Thursday"}, {"Mar", "March", "Thursday"},
      {"Apr", "April", "Sunday"},   {"May", "May", "Tuesday"},       {"Jun", "June", "Friday"},
      {"Jul", "July", "Sunday"},    {"Aug", "August", "Wednesday"},  {"Sep", "September", "Saturday"},
      {"Oct", "October", "Monday"}, {"Nov", "November", "Thursday"}, {"Dec", "December", "Saturday"},
  };
  for (const auto& c : cases) {
    Harness h(std::string(kDateMenu) + "<Down><Enter>15<Enter>" + c.typed +
              "<Enter>1900<Enter>0<Enter>0<Enter>0<Enter>");
    EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey) << c.typed;
    EXPECT_EQ(Trimmed(h.Text(3, 42, 34)), std::string("Person was born 15 ") + c.month + " 1900");
    EXPECT_EQ(Trimmed(h.Text(4, 42, 34)), std::string("That date falls on a ") + c.weekday) << c.month;
  }
}

TEST(DateOfBirth, WarningAfterTheAnswerShowsItFirst) {
  Harness h(std::string(kDateMenu) + "<Down><Enter>20<Enter>Mar<Enter>1760<Enter>10<Enter>0<Enter>0<Enter>");
  h.RunProgram();
  const ScreenImage& during = ScreenDuringWait(h, 1);
  EXPECT_EQ(ShownText(during, 3, 45, 29), "Person was born 20 March 1750");
  EXPECT_EQ(ShownText(during, 4, 46, 27), "That date falls on a Friday");
  EXPECT_EQ(ShownText(during, 22, 19, 42), "Check Old Style/New Style date explanation");
  EXPECT_EQ(h.p.dates.warningYear, 1750);
  EXPECT_EQ(h.p.dates.dateYear, 1750);  // the birth date replaced the death date
}

TEST(DateOfBirth, LongestSentenceFitsInsideTheWindow) {
  Harness h(std::string(kDateMenu) + "<Down><Enter>30<Enter>Sep<Enter>1000<Enter>99999<Enter>0<Enter>0<Enter>");
  h.RunProgram();
  EXPECT_EQ(h.Text(3, 41, 36), "║Person was born 30 September-98999║");
  EXPECT_EQ(h.Text(4, 41, 1), "║");
  EXPECT_NE(h.Text(4, 42, 34).find("That date falls on a "), std::string::npos);
}

TEST(DateOfBirth, NextMenuChoiceClosesTheResultWindow) {
  Harness h(std::string(kDateMenu) + "<Down><Enter>10<Enter>Mar<Enter>1900<Enter>0<Enter>0<Enter>15<Enter><Enter>");
  EXPECT_EQ(h.RunProgram(), RunEnd::WaitingForKey);
  EXPECT_EQ(h.Text(2, 2, 30), "╔═ Move Cursor, Press ENTER ═╗");
  EXPECT_EQ(h.Text(3, 41, 36), Blanks(36));
  EXPECT_EQ(h.Attr(4, 45), kBackgroundAttr);
  EXPECT_EQ(h.ui.work.extraWindowOpen, 1);
  EXPECT_EQ(h.ui.windows.windowCount, 1);
  EXPECT_EQ(h.Text(19, 18, 44), Blanks(44));
}

TEST(CalendarInfo, AnyKeyClosesThePage) {
  for (const char* key : {"<F1>", "x", "<Enter>"}) {
    Harness h;
    h.Keys(key);
    ASSERT_EQ(OnBlueScreen(h).Run(ShowCalendarInfo), RunEnd::Returned) << key;
    EXPECT_EQ(h.console.keysLeft(), 0u) << key;  // an extended key is consumed whole
    EXPECT_EQ(h.ui.windows.windowCount, 0);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(h.Row(row), Blanks(80)) << key << " row " << row;
  }
}

}  // namespace
}  // namespace stirps::testing
