#include "cli/date_operands.h"

#include <array>
#include <string>

#include "dates/date_answer.h"
#include "dates/date_rules.h"
#include "text/readings.h"

namespace stirps {

namespace {

std::array<std::string, 13> MonthNameTable() {
  std::array<std::string, 13> table{};
  for (std::size_t m = 1; m <= 12; ++m) table[m] = kMonthNames[m - 1];
  return table;
}

}  // namespace

int MonthOperand(std::string_view operand) {
  const std::string_view text = TextField(operand);
  if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
    const double number = NumberReading(text);
    return IsWholeNumber(number) && number >= 1 && number <= 12 ? static_cast<int>(number) : 0;
  }
  static const std::array<std::string, 13> monthName = MonthNameTable();
  return MonthFromEntry(text, monthName);
}

}  // namespace stirps
