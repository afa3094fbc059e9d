// "calendar": a date as a record gives it, Old Style or New Style, in a
// region; DAY and MONTH read as "weekday" reads them, YEAR perhaps a dual
// year. "--region list" lists the regions.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_context.h"
#include "cli/date_operands.h"
#include "dates/calendar_regions.h"
#include "dates/date_rules.h"
#include "dates/old_new_style.h"
#include "dates/old_new_style_answer.h"
#include "text/readings.h"

namespace stirps {

namespace {

constexpr std::string_view kNewOption = "--new";
constexpr std::string_view kRegionOption = "--region";
constexpr std::string_view kRegionList = "list";
// Checked in ReadRequest, since the command table lets calendar take any number of operands.
constexpr std::size_t kDateOperands = 3;

// The views point into the caller's arguments and own nothing, so a request must not outlive them.
struct CalendarRequest {
  Style style = Style::Old;
  std::optional<std::string_view> region;
  std::vector<std::string_view> date;
};

// Asked twice, to decide whether a date is required and whether to print the list; both places
// must agree on what counts as "list".
bool IsRegionList(std::string_view code) { return SameCode(code, kRegionList); }

// The options and the date's operands, or the command line's fault.
std::variant<CalendarRequest, std::string> ReadRequest(Operands operands) {
  CalendarRequest request;
  // Options may stand before, between or after the date's words, and a repeated --region replaces
  // the earlier one.
  for (std::size_t i = 0; i < operands.size(); ++i) {
    const std::string_view word = operands[i];
    if (word == kNewOption) {
      request.style = Style::New;
    } else if (word == kRegionOption) {
      if (i + 1 == operands.size()) return std::string(kRegionOption) + " needs a CODE";
      // The next word is the code whatever it looks like; the extra step keeps it from being read
      // again as an option or a date word.
      request.region = operands[++i];
    } else if (word.substr(0, kRegionOption.size() + 1) == std::string(kRegionOption) + "=") {
      // "--region=" is nine characters, so "--region=GB" leaves "GB" and a bare "--region=" leaves
      // an empty code.
      request.region = word.substr(kRegionOption.size() + 1);
    } else if (word.substr(0, 2) == "--") {
      // Reached by "--new=1", for instance: the dispatcher compares only the part before "=", so
      // it lets the word through.
      return "unknown option '" + std::string(word) + "'";
    } else {
      request.date.push_back(word);
    }
  }
  // Judged after the loop, because the region may follow the date on the command line.
  const bool list = request.region && IsRegionList(*request.region);
  if (list && !request.date.empty()) return "calendar --region list takes no DAY MONTH YEAR";
  if (!list && request.date.size() != kDateOperands) {
    return "calendar takes 3 operands (DAY MONTH YEAR), not " + std::to_string(request.date.size());
  }
  return request;
}

int PutRegionList(CommandContext& c) {
  if (c.plain) {
    for (const CalendarRegion& region : kCalendarRegions) {
      const auto fields = RegionFields(region);
      PutFields(c, {fields[0], fields[1], fields[2], fields[3]});
    }
  } else {
    for (const std::string& line : RegionListLines()) PutLine(c, line);
  }
  return kExitAnswered;
}

}  // namespace

int RunCalendar(CommandContext& c, Operands operands) {
  const auto read = ReadRequest(operands);
  if (const auto* fault = std::get_if<std::string>(&read)) return UsageError(c, *fault);
  const CalendarRequest& request = std::get<CalendarRequest>(read);
  // Comes before the lookup, as "list" is a request and not the code of a region.
  if (request.region && IsRegionList(*request.region)) return PutRegionList(c);

  const CalendarRegion* region = &kCalendarRegions[kDefaultRegionIndex];
  if (request.region) {
    region = FindCalendarRegion(*request.region);
    if (region == nullptr) {
      // An unknown code is a refused input with exit status 1, not a usage error with status 2.
      return Refuse(c, "No region has the code '" + std::string(*request.region) +
                           "'; 'stirps calendar --region list' lists them.");
    }
  }
  // In the order the date prompts ask: day, month, then year.
  const double day = NumberReading(request.date[0]);
  const int month = MonthOperand(request.date[1]);
  // Day and month are settled before the year is read, so when several parts are wrong this
  // refusal is the one reported. A month of 0 stands for an operand that could not be read.
  if (!DayAccepted(day) || month == 0) return Refuse(c, StyleRefusalText(StyleRefusal::InvalidDate).fault);
  const auto year = ReadStyleYear(request.date[2]);
  if (const auto* refusal = std::get_if<StyleRefusal>(&year)) return Refuse(c, StyleRefusalText(*refusal).fault);
  const auto facts =
      FactsOfStyleDate(static_cast<long long>(day), month, std::get<TypedYear>(year), request.style, *region);
  // Parts that were accepted one by one can still be refused as a date.
  if (const auto* refusal = std::get_if<StyleRefusal>(&facts)) return Refuse(c, StyleRefusalText(*refusal).fault);

  const OldNewStyleFacts& answer = std::get<OldNewStyleFacts>(facts);
  if (c.plain) {
    const auto fields = OldNewStyleFields(answer);
    PutFields(c, {fields[0], fields[1], fields[2], fields[3]});
  } else {
    for (const std::string& line : OldNewStyleLines(answer)) PutLine(c, line);
  }
  return kExitAnswered;
}

}  // namespace stirps
