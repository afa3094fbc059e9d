#include "dates/date_entry_screen.h"

#include <string>
#include <string_view>

#include "dates/calendar.h"
#include "dates/date_answer.h"
#include "dates/date_rules.h"
#include "platform/cp437.h"
#include "text/readings.h"
#include "ui/attr.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/program.h"

namespace stirps {

namespace {

void BlankFromColumn20(Program& p, int row, int blanks) {
  p.screen.Locate(row, 20);
  p.screen.Print(std::string(static_cast<std::size_t>(blanks), ' '));
}

double PromptForNumber(Program& p, int row, int blanks, std::string_view prompt) {
  return NumberReading(PromptForEntry(p, row, blanks, prompt));
}

// One age part: asked on its own row until accepted.
double ReadAgePart(Program& p, int line, std::string_view prompt, bool (*accepted)(double)) {
  for (;;) {
    const double value = PromptForNumber(p, p.work.panelTop + line, 37, prompt);
    if (accepted(value)) return value;
    ShowInvalidDate(p);
  }
}

}  // namespace

void ReadDate(Program& p) {
  const int top = p.work.panelTop;
  for (;;) {
    BlankFromColumn20(p, top + 2, 40);
    BlankFromColumn20(p, top + 3, 37);
    const double day = PromptForNumber(p, top + 1, 38, "Day of month (date): "_cp);
    if (!DayAccepted(day)) {
      ShowInvalidDate(p);
      continue;
    }

    int month = 0;
    while (month == 0) {
      const std::string entry =
          PromptForEntry(p, top + 2, 41, "Month (first 3 letters; e.g., Jan): "_cp, kMonthEntryLength);
      month = MonthFromEntry(TextReading(entry), p.tables.monthName);
      if (month == 0) ShowInvalidDate(p);
    }
    if (!DayFitsMonth(day, month)) {
      ShowInvalidDate(p);
      continue;
    }

    double year = 0;
    for (;;) {
      year = PromptForNumber(p, top + 3, 37, "Year (all four digits): "_cp);
      if (YearAccepted(year)) break;
      ShowInvalidDate(p);
    }
    if (year < kFirstNewStyleYear) ShowOldStyleWarning(p);
    if (month == 2 && day > februaryDays(static_cast<long long>(year))) {
      ShowInvalidDate(p);
      continue;
    }

    p.dates.dateDay = day;
    p.dates.dateMonth = month;
    p.dates.dateYear = year;
    return;
  }
}

void ReadAgeYears(Program& p) { p.dates.ageYears = ReadAgePart(p, 4, "Number of years old: "_cp, AgeYearsAccepted); }

void ReadAgeMonths(Program& p) {
  p.dates.ageMonths = ReadAgePart(p, 5, "Number of months old: "_cp, AgeMonthsAccepted);
}

void ReadAgeDays(Program& p) { p.dates.ageDays = ReadAgePart(p, 6, "Number of days old: "_cp, AgeDaysAccepted); }

void ShowOldStyleWarning(Program& p) {
  ShowTimedBox(p, 21, 18, 44, FNattr(4, 7), kOldStyleWarning, 2.5);
}

}  // namespace stirps
