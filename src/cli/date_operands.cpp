#include "cli/date_operands.h"

#include "dates/date_rules.h"
#include "dates/date_state.h"
#include "text/readings.h"

namespace stirps {

int MonthOperand(std::string_view operand) {
  const std::string_view text = TextField(operand);
  if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
    const double number = NumberReading(text);
    return IsWholeNumber(number) && number >= 1 && number <= 12 ? static_cast<int>(number) : 0;
  }
  // The names the month prompt reads by, filled as at start-up.
  StartupTables tables;
  FillStartupTables(tables);
  return MonthFromEntry(text, tables.monthName);
}

}  // namespace stirps
