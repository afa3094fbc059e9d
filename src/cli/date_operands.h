// How the date commands read a MONTH operand.
#pragma once

#include <string_view>

namespace stirps {

// A month given as its number 1-12, or read as the month prompt reads it;
// 0 for neither.
int MonthOperand(std::string_view operand);

}  // namespace stirps
