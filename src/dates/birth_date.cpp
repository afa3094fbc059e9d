#include "dates/birth_date.h"

#include "dates/calendar.h"

namespace stirps {

namespace {

void StepBackOneMonth(CalendarDate& date) {
  if (--date.month < 1) {
    date.month += 12;
    --date.year;
  }
}

}  // namespace

CalendarDate ComputeBirthDate(const CalendarDate& death, const AgeAtDeath& age) {
  CalendarDate birth{death.day - age.days, death.month - age.months, death.year - age.years};
  if (birth.day < 1) --birth.month;
  // Months go down by at most 12 in all (11 of age and one borrowed), so
  // one year is enough.
  if (birth.month < 1) {
    --birth.year;
    birth.month += 12;
  }
  if (birth.day < 1) {
    // With months of age the borrowed month is not the one before the death
    // month, so a full 31 days are taken and the clamp trims the rest.
    birth.day += age.months == 0 ? MonthLength(birth.month, birth.year) : 31;
  }
  while (birth.day < 1) {
    StepBackOneMonth(birth);
    birth.day += MonthLength(birth.month, birth.year);
  }
  ClampBirthDay(birth);
  return birth;
}

void ClampBirthDay(CalendarDate& birth) {
  const int length = MonthLength(birth.month, birth.year);
  if (birth.day > length) birth.day = length;
}

}  // namespace stirps
