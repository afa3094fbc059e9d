// "weekday" and "birth": the date and the age checked as the date prompts
// check them, in the same order.
#include <optional>
#include <string>

#include "cli/command_context.h"
#include "cli/date_operands.h"
#include "dates/birth_date.h"
#include "dates/calendar.h"
#include "dates/date_answer.h"
#include "dates/date_rules.h"
#include "dates/months.h"
#include "dates/old_new_style.h"
#include "text/message_texts.h"
#include "text/readings.h"

namespace stirps {

namespace {

// The date of the first three operands, or nothing once refused. An Old
// Style year is noted, and the date still taken.
std::optional<CalendarDate> ReadDateOperands(CommandContext& c, Operands operands, bool& oldStyle) {
  const double day = NumberReading(operands[0]);
  const int month = MonthOperand(operands[1]);
  const double year = NumberReading(operands[2]);
  if (!DayAccepted(day) || month == 0 || !DayFitsMonth(day, month) || !YearAccepted(year)) {
    Refuse(c, kInvalidDateText.fault);
    return std::nullopt;
  }
  if (year < kFirstNewStyleYear) oldStyle = true;
  if (month == 2 && day > februaryDays(static_cast<long long>(year))) {
    Refuse(c, kInvalidDateText.fault);
    return std::nullopt;
  }
  return CalendarDate{static_cast<long long>(day), month, static_cast<long long>(year)};
}

}  // namespace

int RunWeekday(CommandContext& c, Operands operands) {
  bool oldStyle = false;
  const std::optional<CalendarDate> date = ReadDateOperands(c, operands, oldStyle);
  if (!date) return kExitRefused;
  if (oldStyle) Note(c, kOldStyleWarning);
  const std::string_view weekday = WeekdayNameOf(*date);
  PutLine(c, c.plain ? std::string(weekday) : WeekdaySentence(weekday));
  return kExitAnswered;
}

int RunBirth(CommandContext& c, Operands operands) {
  bool oldStyle = false;
  const std::optional<CalendarDate> death = ReadDateOperands(c, operands, oldStyle);
  if (!death) return kExitRefused;
  const double years = NumberReading(operands[3]);
  const double months = NumberReading(operands[4]);
  const double days = NumberReading(operands[5]);
  if (!AgeYearsAccepted(years) || !AgeMonthsAccepted(months) || !AgeDaysAccepted(days)) {
    return Refuse(c, kInvalidDateText.fault);
  }
  const AgeAtDeath age{static_cast<long long>(years), static_cast<int>(months), static_cast<int>(days)};
  const CalendarDate birth = ComputeBirthDate(*death, age);
  // The screen warns for an early death year and again for an early birth
  // year; one note says it here.
  if (oldStyle || static_cast<double>(birth.year) < kFirstNewStyleYear) Note(c, kOldStyleWarning);
  const std::string_view weekday = WeekdayNameOf(birth);
  if (c.plain) {
    PutFields(c, {DateAsWritten(birth), weekday});
  } else {
    PutLine(c, BirthSentence(birth, MonthName(birth.month)));
    PutLine(c, WeekdaySentence(weekday));
  }
  return kExitAnswered;
}

}  // namespace stirps
