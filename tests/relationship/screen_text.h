// Reading the screen in the relationship screen tests.
#pragma once

#include <cstddef>
#include <string>

namespace stirps::testing {

// A UTF-8 text padded with blanks to `cells` screen cells.
inline std::string Padded(const std::string& utf8, int cells) {
  int n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return utf8 + std::string(static_cast<std::size_t>(cells - n), ' ');
}

inline std::string Repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

inline std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') + 1 - b);
}

}  // namespace stirps::testing
