// "Date of Birth from Age".
#include <string>

#include "dates/birth_date.h"
#include "dates/date_answer.h"
#include "dates/date_entry_screen.h"
#include "dates/routines.h"
#include "dates/show_weekday_screen.h"
#include "platform/cp437.h"
#include "ui/attr.h"
#include "ui/input_panel.h"
#include "ui/program.h"

namespace stirps {

void RunDateOfBirth(Program& p) {
  OpenWindow(p, 2, 2, 9, 40, FNattr(15, 6), 2, 2, 1);
  LabelWindow(p, 2, " Date of Birth From Age "_cp);
  PrintInWindow(p, 1, 2, "Routine for finding date of birth"_cp);
  PrintInWindow(p, 2, 2, "from age at date of death. Actual"_cp);
  PrintInWindow(p, 3, 2, "date of birth may vary by a day"_cp);
  PrintInWindow(p, 4, 2, "or so because of the way age was"_cp);
  PrintInWindow(p, 5, 2, "originally figured."_cp);
  PrintInWindow(p, 7, 2, "Enter dates died and age at death:"_cp);

  p.work.panelLines = 6;
  p.work.panelTop = 12;
  DrawInputPanel(p);

  DateState& d = p.dates;
  ReadDate(p);
  ReadAgeYears(p);
  ReadAgeMonths(p);
  ReadAgeDays(p);
  // Every value was accepted as a whole number within its range.
  const CalendarDate death{static_cast<long long>(d.dateDay), static_cast<int>(d.dateMonth),
                           static_cast<long long>(d.dateYear)};
  const AgeAtDeath age{static_cast<long long>(d.ageYears), static_cast<int>(d.ageMonths), static_cast<int>(d.ageDays)};
  const CalendarDate birth = ComputeBirthDate(death, age);

  CloseWindow(p);
  OpenWindow(p, 2, 41, 4, 36, FNattr(14, 0), 2, 2, 1);
  CentreInWindow(p, 1, BirthSentence(birth, p.tables.monthName[static_cast<std::size_t>(birth.month)]));
  p.work.extraWindowOpen = -1;

  d.dateDay = static_cast<double>(birth.day);
  d.dateMonth = birth.month;
  d.dateYear = static_cast<double>(birth.year);
  d.warningYear = static_cast<double>(birth.year);
  d.birthDateMode = true;
  ShowWeekday(p);
}

}  // namespace stirps
