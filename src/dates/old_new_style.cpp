/*
 * Reads an Old or New Style date and works out what that day was called in a region. ReadStyleYear
 * parses the year, and FactsOfStyleDate picks the calendar, checks the day and turns it into a day
 * number, from which the weekday and the other calendars' dates are derived. The region's calendar
 * changes, taken in order, then tell which calendar was in force. The GEDCOM functions write their
 * values from those finished facts and do no checking themselves.
 */
#include "dates/old_new_style.h"

#include "dates/date_answer.h"
#include "dates/date_rules.h"
#include "dates/months.h"

namespace stirps {

namespace {

// Where the year began on 25 March, 1 January to 24 March carried the
// number of the year before.
constexpr int kLastDualYearMonth = 3;
constexpr int kLastDualYearDay = 24;

// More digits than any year has: a longer run is refused before it could
// overflow.
constexpr std::size_t kMaxYearDigits = 9;
constexpr std::size_t kMaxDualYearDigits = 4;

constexpr std::string_view kGedcom7Julian = "JULIAN ";
constexpr std::string_view kGedcom551Julian = "@#DJULIAN@ ";

std::string_view Trimmed(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t");
  // For text of blanks only, begin is npos, and substr would throw on it.
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t") + 1 - begin);
}

// The number a run of 1 to maxDigits digits spells; nothing for any other text.
std::optional<long long> DigitsValue(std::string_view text, std::size_t maxDigits) {
  // The length is tested before any arithmetic; nine digits stay far inside a long long, and no
  // sign gets past the loop below.
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

long long PowerOfTen(std::size_t digits) {
  long long power = 1;
  for (std::size_t i = 0; i < digits; ++i) power *= 10;
  return power;
}

bool InDualYearSpan(const CalendarDate& date) {
  return date.month < kLastDualYearMonth || (date.month == kLastDualYearMonth && date.day <= kLastDualYearDay);
}

std::optional<long long> LadyDayYearOf(const CalendarDate& julian, const CalendarRegion& region) {
  // Expects a Julian date with its year counted from January. If the region's first year from
  // January is 1752, 11 February 1732 gives 1731, while 25 March 1732 gives nothing.
  if (!InDualYearSpan(julian) || julian.year >= region.firstYearFromJanuary) return std::nullopt;
  return julian.year - 1;
}

// Within this unnamed namespace the name hides the two-argument DayNumberOf; the call still finds
// that one because its argument types belong to stirps.
long long DayNumberOf(const CivilDay& day) { return DayNumberOf(day.calendar, day.date); }

bool FallsBetween(const CalendarDate& date, const CalendarChange& change) {
  // Compares dates as written, not day numbers, and leaves out both ends, as the last and the
  // first day were real dates there.
  return CompareDates(change.last.date, date) < 0 && CompareDates(date, change.first.date) < 0;
}

// A date in the calendar that ended is past the change only after its last
// day; a date in any other, from the first day of the next. The two tests
// differ only where both days have one number (Alaska).
bool PastChange(const CalendarChange& change, const CivilDay& typed, long long dayNumber) {
  // Where the first day's number is the last day's plus one, both tests agree. Where the numbers
  // are equal, the calendar typed decides: the old date is still before the change, the new one is
  // past it.
  if (typed.calendar == change.last.calendar) return dayNumber > DayNumberOf(change.last);
  return dayNumber >= DayNumberOf(change.first);
}

std::string GedcomDay(const CalendarDate& date) {
  std::string month(MonthAbbreviation(date.month));
  for (char& c : month) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return std::to_string(date.day) + " " + month + " " + std::to_string(date.year);
}

}  // namespace

// The part before the slash must be a full year; the part after it only has to end the next year
// correctly. Blanks around either part are dropped, and a second slash fails as a non-digit in the
// tail.
std::variant<TypedYear, StyleRefusal> ReadStyleYear(std::string_view text) {
  text = Trimmed(text);
  const std::size_t slash = text.find('/');
  // With no slash, substr runs to the end and takes the whole text.
  const std::optional<long long> year = DigitsValue(Trimmed(text.substr(0, slash)), kMaxYearDigits);
  if (!year || !YearAccepted(static_cast<double>(*year))) return StyleRefusal::InvalidDate;
  if (slash == std::string_view::npos) return TypedYear{*year, std::nullopt};
  const std::string_view tail = Trimmed(text.substr(slash + 1));
  const std::optional<long long> digits = DigitsValue(tail, kMaxDualYearDigits);
  if (!digits) return StyleRefusal::InvalidDualYear;
  const long long next = *year + 1;
  // Compares as many digits as were typed: for "1699/00", 1700 % 100 is 0 and matches; for
  // "1731/33", 1732 % 100 is 32 and does not.
  if (next % PowerOfTen(tail.size()) != *digits) return StyleRefusal::DualYearNotNext;
  // The later year is the one counted from January, so "1731/32" is stored as 1732 with 1731 as
  // its ladyDayYear.
  return TypedYear{next, *year};
}

// Lets 30 February through for any year and region, so FactsOfStyleDate has to check the day again
// once it knows the calendar.
bool DayFitsMonthInSomeCalendar(double day, int month) {
  return DayFitsMonth(day, month) ||
         (month == kLastSwedishDay.month && day == static_cast<double>(kLastSwedishDay.day));
}

std::vector<CalendarChange> CalendarChangesOf(const CalendarRegion& region) {
  std::vector<CalendarChange> changes;
  if (region.swedishCalendar) {
    // 29 February 1700 was left out; 1712 went back with a 30 February.
    const long long first = DayNumberOf(Calendar::Swedish, kFirstSwedishDay);
    const long long last = DayNumberOf(Calendar::Swedish, kLastSwedishDay);
    // One before the first Swedish day is 28 February 1700 in the Julian calendar; one after the
    // last is 1 March 1712.
    changes.push_back(
        {{DateOfDayNumber(Calendar::Julian, first - 1), Calendar::Julian}, {kFirstSwedishDay, Calendar::Swedish}});
    changes.push_back(
        {{kLastSwedishDay, Calendar::Swedish}, {DateOfDayNumber(Calendar::Julian, last + 1), Calendar::Julian}});
  }
  // Comes last because FactsOfStyleDate walks the changes in time order and stops at the first not
  // yet reached.
  changes.push_back({{region.lastJulianDay, Calendar::Julian}, {region.firstGregorianDay, Calendar::Gregorian}});
  return changes;
}

std::variant<OldNewStyleFacts, StyleRefusal> FactsOfStyleDate(long long day, int month, const TypedYear& year,
                                                              Style style, const CalendarRegion& region) {
  const CalendarDate date{day, month, year.year};
  // The order of these tests decides the reason given: LadyDayYearOf also returns nothing outside
  // the span, so the span is tested first and a failure after it can only mean a year begun in
  // January.
  if (year.ladyDayYear) {
    if (style == Style::New) return StyleRefusal::DualYearNewStyle;
    if (!InDualYearSpan(date)) return StyleRefusal::DualYearOutOfSpan;
    if (!LadyDayYearOf(date, region)) return StyleRefusal::YearFromJanuary;
  }
  Calendar calendar = Calendar::Gregorian;
  if (style == Style::Old) {
    // The span includes both its ends, so in Sweden 30 February 1712 is read as Swedish and
    // accepted below; as a Julian date it would be refused, that month having 29 days.
    calendar = region.swedishCalendar && InSwedishSpan(date) ? Calendar::Swedish : Calendar::Julian;
  }
  if (day < 1 || day > MonthLengthIn(calendar, month, date.year)) return StyleRefusal::InvalidDate;

  OldNewStyleFacts facts;
  // Only a pointer is kept, so the region must outlive the facts.
  facts.region = &region;
  facts.typed = {date, calendar};
  facts.dayNumber = DayNumberOf(facts.typed);
  facts.weekday = WeekdayOfDayNumber(facts.dayNumber);
  facts.julian = DateOfDayNumber(Calendar::Julian, facts.dayNumber);
  facts.gregorian = DateOfDayNumber(Calendar::Gregorian, facts.dayNumber);
  // Taken from the Julian date, not the typed one, so a New Style 22 February 1732 is judged as 11
  // February.
  facts.ladyDayYear = LadyDayYearOf(facts.julian, region);
  const std::vector<CalendarChange> changes = CalendarChangesOf(region);
  for (const CalendarChange& change : changes) {
    // Starting from Julian, each change passed replaces the calendar, so the last one passed
    // stands.
    if (!PastChange(change, facts.typed, facts.dayNumber)) break;
    facts.inForce = change.first.calendar;
  }
  for (const CalendarChange& change : changes) {
    // Such a date is marked, not refused. In Sweden an Old Style 29 February 1700 lies between 28
    // February and 1 March, yet it still gets a day number, and its Swedish date is 1 March.
    if (FallsBetween(date, change)) facts.neverCivil = change;
  }
  // Gedcom7DateOf reads swedish without a test whenever inForce is Swedish, so the two must be set
  // together.
  if (facts.inForce == Calendar::Swedish) facts.swedish = DateOfDayNumber(Calendar::Swedish, facts.dayNumber);
  return facts;
}

std::string DateAsWritten(const CalendarDate& date, std::optional<long long> ladyDayYear) {
  std::string year = std::to_string(date.year);
  if (ladyDayYear) {
    const long long lastTwo = date.year % 100;
    // The zero keeps two digits after the slash: 1704 with 1703 gives "1703/04", and 1700 with
    // 1699 gives "1699/00".
    year = std::to_string(*ladyDayYear) + "/" + (lastTwo < 10 ? "0" : "") + std::to_string(lastTwo);
  }
  return std::to_string(date.day) + " " + std::string(MonthName(date.month)) + " " + year;
}

Gedcom7Date Gedcom7DateOf(const OldNewStyleFacts& facts) {
  switch (facts.inForce) {
    case Calendar::Gregorian: return {GedcomDay(facts.gregorian), ""};
    case Calendar::Swedish:
      // GEDCOM 7.0 has no Swedish calendar: the Julian day, and the date
      // as Sweden wrote it.
      return {std::string(kGedcom7Julian) + GedcomDay(facts.julian), DateAsWritten(*facts.swedish)};
    case Calendar::Julian: break;
  }
  return {std::string(kGedcom7Julian) + GedcomDay(facts.julian),
          facts.ladyDayYear ? DateAsWritten(facts.julian, facts.ladyDayYear) : ""};
}

// A Swedish day is written as its Julian date here too, but with no phrase to carry the Swedish
// one or a dual year.
std::string Gedcom551DateOf(const OldNewStyleFacts& facts) {
  if (facts.inForce == Calendar::Gregorian) return GedcomDay(facts.gregorian);
  return std::string(kGedcom551Julian) + GedcomDay(facts.julian);
}

}  // namespace stirps
