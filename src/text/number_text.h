// Numbers joined into sentences.
#pragma once

#include <string>

namespace stirps {

// Decimal, with one leading blank when not negative (the sign's place) and
// none after: " 12", "-3", " 16777215", " 2.5".
std::string NumberText(double value);

}  // namespace stirps
