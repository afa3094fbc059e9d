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

void RunDateOfBirth(Toolkit& p, const StartupTables& tables, DateState& d) {
  namespace page = date_calculator_page;
  OpenIntroduction(p, {.height = 9}, page::kDateOfBirthTitle, page::kDateOfBirthIntro);
  DrawInputPanel(p, kDatePanelTop, 6);

  ReadDate(p, tables, d);
  ReadAgeYears(p, d);
  ReadAgeMonths(p, d);
  ReadAgeDays(p, d);
  // Every value was accepted as a whole number within its range.
  const CalendarDate death{static_cast<long long>(d.dateDay), static_cast<int>(d.dateMonth),
                           static_cast<long long>(d.dateYear)};
  const AgeAtDeath age{static_cast<long long>(d.ageYears), static_cast<int>(d.ageMonths), static_cast<int>(d.ageDays)};
  const CalendarDate birth = ComputeBirthDate(death, age);

  CloseWindow(p);
  // The weekday is written into this window too.
  OpenResultWindow(p, {.row = 2, .col = 41, .height = 4, .width = 36}, LeftOpen::Extra);
  CentreInWindow(p, 1, BirthSentence(birth, tables.monthName[static_cast<std::size_t>(birth.month)]));

  d.dateDay = static_cast<double>(birth.day);
  d.dateMonth = birth.month;
  d.dateYear = static_cast<double>(birth.year);
  d.warningYear = static_cast<double>(birth.year);
  d.birthDateMode = true;
  ShowWeekday(p, tables, d);
}

}  // namespace stirps
