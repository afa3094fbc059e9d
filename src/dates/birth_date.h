// The date of birth from a death date and the age at death, worked out
// part by part (years, months, days) as the routine explains to the user.
#pragma once

namespace stirps {

struct CalendarDate {
  long long day = 0;
  int month = 0;  // 1..12
  long long year = 0;
};

struct AgeAtDeath {
  long long years = 0;  // 0 or more
  int months = 0;       // 0..11
  int days = 0;         // 0..30
};

// Subtracts each part, then borrows a month for a day below 1 and a year for
// a month below 1. The borrowed month counts its real length when the age
// has no months, 31 days otherwise. Should the day still not be a day of its
// month (a death on 1 or 2 March with an age of 29 or 30 days), the months
// before are borrowed in turn. Finally ClampBirthDay.
CalendarDate ComputeBirthDate(const CalendarDate& death, const AgeAtDeath& age);

// A day beyond the end of its month becomes the month's last day (31 May
// less one month is 30 April); a day that fits is left alone.
void ClampBirthDay(CalendarDate& birth);

}  // namespace stirps
