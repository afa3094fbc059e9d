// "Date of Birth from Age".
#include <string>

#include "dates/birth_date.h"
#include "dates/date_answer.h"
#include "dates/date_calculator_page.h"
#include "dates/date_entry_screen.h"
#include "dates/date_state.h"
#include "dates/routines.h"
#include "dates/show_weekday_screen.h"
#include "text/cp437.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/toolkit.h"

namespace stirps {

// Reads the date of death and the age, works out the birth date, shows it, and then passes it on
// through the shared state to ShowWeekday for the weekday.
void RunDateOfBirth(Toolkit& ui, const StartupTables& tables, DateState& d) {
  namespace page = date_calculator_page;
  OpenIntroduction(ui, {.height = 9}, page::kDateOfBirthTitle, page::kDateOfBirthIntro);
  // Six rows: day, month and year from ReadDate, then one for each part of the age.
  DrawInputPanel(ui, kDatePanelTop, 6);

  ReadDate(ui, tables, d);
  ReadAgeYears(ui, d);
  ReadAgeMonths(ui, d);
  ReadAgeDays(ui, d);
  // Every value was accepted as a whole number within its range.
  const CalendarDate death{static_cast<long long>(d.dateDay), static_cast<int>(d.dateMonth),
                           static_cast<long long>(d.dateYear)};
  const AgeAtDeath age{static_cast<long long>(d.ageYears), static_cast<int>(d.ageMonths), static_cast<int>(d.ageDays)};
  const CalendarDate birth = ComputeBirthDate(death, age);

  CloseWindow(ui);
  // The weekday is written into this window too.
  OpenResultWindow(ui, {.row = 2, .col = 41, .height = 4, .width = 36}, LeftOpen::Extra);
  // monthName is 1-based, so the month is its own index, with no 1 taken off.
  CentreInWindow(ui, 1, BirthSentence(birth, tables.monthName[static_cast<std::size_t>(birth.month)]));

  // The birth date replaces the date of death, which from here on survives only in the local copy.
  // These fields must be set before ShowWeekday, which is handed nothing else about the birth.
  d.dateDay = static_cast<double>(birth.day);
  d.dateMonth = birth.month;
  d.dateYear = static_cast<double>(birth.year);
  d.warningYear = static_cast<double>(birth.year);
  d.birthDateMode = true;
  ShowWeekday(ui, tables, d);
}

}  // namespace stirps
