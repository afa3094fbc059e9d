// "Date of Birth from Age".
#include <string>

#include "dates/birth_date.h"
#include "dates/date_answer.h"
#include "dates/date_entry_screen.h"
#include "dates/date_state.h"
#include "dates/routines.h"
#include "dates/show_weekday_screen.h"
#include "platform/cp437.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/toolkit.h"

namespace stirps {

void RunDateOfBirth(Toolkit& p, const StartupTables& tables, DateState& d) {
  OpenIntroduction(p, {.height = 9}, " Date of Birth From Age "_cp);
  PrintInWindow(p, 1, 2, "Routine for finding date of birth"_cp);
  PrintInWindow(p, 2, 2, "from age at date of death. Actual"_cp);
  PrintInWindow(p, 3, 2, "date of birth may vary by a day"_cp);
  PrintInWindow(p, 4, 2, "or so because of the way age was"_cp);
  PrintInWindow(p, 5, 2, "originally figured."_cp);
  PrintInWindow(p, 7, 2, "Enter dates died and age at death:"_cp);

  DrawInputPanel(p, 12, 6);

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
