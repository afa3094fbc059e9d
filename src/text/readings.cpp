/*
 * Cuts an entry down to its text field or its leading number. Neither reading reports an error:
 * unusable input gives an empty text or 0, and the caller judges the value.
 */
#include "text/readings.h"

#include <cmath>
#include <cstdlib>

namespace stirps {

std::string_view TextField(std::string_view entry) {
  std::size_t i = 0;
  while (i < entry.size() && (entry[i] == ' ' || entry[i] == '\t')) ++i;
  entry.remove_prefix(i);
  if (!entry.empty() && entry.front() == '"') {
    entry.remove_prefix(1);
    // Commas inside the quotes are kept. With no closing quote find gives npos, and substr then
    // takes all the rest.
    return entry.substr(0, entry.find('"'));
  }
  return entry.substr(0, entry.find(','));
}

// The copy outlives the entry, which TextField's view does not.
std::string TextReading(std::string_view entry) { return std::string(TextField(entry)); }

double NumberReading(std::string_view entry) {
  std::size_t i = 0;
  while (i < entry.size() && entry[i] == ' ') ++i;
  std::string number;
  if (i < entry.size() && (entry[i] == '+' || entry[i] == '-')) number += entry[i++];
  bool point = false;
  bool digits = false;
  for (; i < entry.size(); ++i) {
    const char c = entry[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      // A second point ends the number, so "1.2.3" reads as 1.2.
      point = true;
    } else {
      break;
    }
    number += c;
  }
  // A sign or point alone, as in "-.", counts as no number.
  if (!digits) return 0;
  // strtod reads exactly this grammar; a huge entry comes out as infinity,
  // which every range check refuses.
  return std::strtod(number.c_str(), nullptr);
}

// Infinity equals its own floor, so it has to be ruled out first.
bool IsWholeNumber(double value) { return std::isfinite(value) && std::floor(value) == value; }

}  // namespace stirps
