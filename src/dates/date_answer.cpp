/*
 * Turns a computed date into the wording shown to the user. The weekday is found from a count of
 * days, whose index picks the name that WeekdaySentence then puts in its sentence.
 */
#include "dates/date_answer.h"

#include "dates/calendar.h"
#include "text/number_text.h"

namespace stirps {

std::string WeekdaySentence(std::string_view weekday) { return "That date falls on a " + std::string(weekday); }

std::string BirthSentence(const CalendarDate& birth, std::string_view monthName) {
  // No blank is added before the day or the year, so the spacing there rests on what NumberText
  // returns.
  return "Person was born" + NumberText(static_cast<double>(birth.day)) + " " + std::string(monthName) +
         NumberText(static_cast<double>(birth.year));
}

std::string_view WeekdayNameOf(const CalendarDate& date) {
  const int index = WeekdayIndexOf(CountWeekdayDays(date.day, date.month, date.year));
  // The index counts from 1, where 1 is Thursday, so 5 gives element 4, Monday.
  return kWeekdayNames[static_cast<std::size_t>(index - 1)];
}

}  // namespace stirps
