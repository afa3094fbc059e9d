/*
 * Writes whole numbers below 1e15 as plain digits and everything else in the shortest form that
 * reads back the same.
 */
#include "text/number_text.h"

#include <charconv>
#include <cmath>

namespace stirps {

std::string NumberText(double value) {
  // Negative zero gets the blank too and prints as " 0".
  std::string out = std::signbit(value) && value != 0 ? "" : " ";
  char buffer[64];
  std::to_chars_result r{};
  // Without this branch 100000 would come out as "1e+05"; the limit also keeps the cast within
  // long long.
  if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 1e15) {
    r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
  } else {
    r = std::to_chars(buffer, buffer + sizeof buffer, value);
  }
  out.append(buffer, r.ptr);
  return out;
}

}  // namespace stirps
