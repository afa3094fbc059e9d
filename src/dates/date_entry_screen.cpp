/*
 * Asks for dates and ages in the input panel and stores in DateState only what passed the checks
 * of date_rules. The day and month are checked together before the year is known, so ReadDate must
 * test February once more when it has the year. Rows are counted from ui.work.panelTop, so the
 * panel has to be drawn before a prompt is shown.
 */
#include "dates/date_entry_screen.h"

#include <string>
#include <string_view>

#include "dates/calendar.h"
#include "dates/date_answer.h"
#include "dates/date_rules.h"
#include "dates/date_state.h"
#include "text/cp437.h"
#include "text/readings.h"
#include "ui/attr.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

// One age part: asked on its own row until accepted.
double ReadAgePart(Toolkit& ui, int line, std::string_view prompt, bool (*accepted)(double)) {
  return AskForNumber(ui, {.row = ui.work.panelTop + line, .text = prompt}, accepted, ShowInvalidDate);
}

// Shared by ReadYearEntry and ReadDate, so that the checked and the unchecked year are asked on
// the same row.
constexpr PromptRow YearPrompt(int top) { return {.row = top + 3, .text = "Year (all four digits): "_cp}; }

}  // namespace

DayAndMonth ReadDayAndMonth(Toolkit& ui, const StartupTables& tables, bool (*fits)(double day, int month)) {
  const int top = ui.work.panelTop;
  for (;;) {
    // A second round may follow a full entry; without this the old month and year would still
    // stand below the new day.
    BlankPromptRow(ui, top + 2);
    BlankPromptRow(ui, top + 3);
    const double day = PromptForNumber(ui, {.row = top + 1, .text = "Day of month (date): "_cp});
    if (!DayAccepted(day)) {
      ShowInvalidDate(ui);
      continue;
    }

    int month = 0;
    while (month == 0) {
      const std::string entry = PromptForEntry(ui, top + 2, "Month (first 3 letters; e.g., Jan): "_cp);
      month = MonthFromEntry(TextReading(entry), tables.monthName);
      if (month == 0) ShowInvalidDate(ui);
    }
    // Day 31 with April fails here, and both are asked again, since either could be the mistake.
    if (fits(day, month)) return {day, month};
    ShowInvalidDate(ui);
  }
}

std::string ReadYearEntry(Toolkit& ui) {
  const PromptRow prompt = YearPrompt(ui.work.panelTop);
  return PromptForEntry(ui, prompt.row, prompt.text);
}

void ReadDate(Toolkit& ui, const StartupTables& tables, DateState& dates) {
  for (;;) {
    // DayFitsMonth lets 29 February through for every year; the test below settles it.
    const auto [day, month] = ReadDayAndMonth(ui, tables, DayFitsMonth);
    const double year = AskForNumber(ui, YearPrompt(ui.work.panelTop), YearAccepted, ShowInvalidDate);
    if (year < kFirstNewStyleYear) ShowOldStyleWarning(ui);
    // 29 February 1900 gets this far and is refused, as that year's February has 28 days. The loop
    // then starts again from the day.
    if (month == 2 && day > februaryDays(static_cast<long long>(year))) {
      ShowInvalidDate(ui);
      continue;
    }

    // Stored only after the last check, so a refused entry leaves the earlier date untouched.
    dates.dateDay = day;
    dates.dateMonth = month;
    dates.dateYear = year;
    return;
  }
}

void ReadAgeYears(Toolkit& ui, DateState& dates) {
  dates.ageYears = ReadAgePart(ui, 4, "Number of years old: "_cp, AgeYearsAccepted);
}

void ReadAgeMonths(Toolkit& ui, DateState& dates) {
  dates.ageMonths = ReadAgePart(ui, 5, "Number of months old: "_cp, AgeMonthsAccepted);
}

void ReadAgeDays(Toolkit& ui, DateState& dates) {
  dates.ageDays = ReadAgePart(ui, 6, "Number of days old: "_cp, AgeDaysAccepted);
}

void ShowOldStyleWarning(Toolkit& ui) { ShowTimedBox(ui, 21, 18, 44, FNattr(kRed, kLightGrey), kOldStyleWarning, 2.5); }

}  // namespace stirps
