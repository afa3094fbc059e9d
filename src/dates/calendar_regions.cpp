/*
 * Finds the region for a typed code by walking the constant table in order, each region's own code
 * before its aliases, so the first match wins and the returned pointer stays valid throughout the
 * run.
 */
#include "dates/calendar_regions.h"

namespace stirps {

bool SameCode(std::string_view typed, std::string_view code) {
  if (typed.size() != code.size()) return false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    // Folds a to z alone; any other character must match exactly.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (upper(typed[i]) != upper(code[i])) return false;
  }
  return true;
}

const CalendarRegion* FindCalendarRegion(std::string_view code) {
  if (code.empty()) return nullptr;
  for (const CalendarRegion& region : kCalendarRegions) {
    if (SameCode(code, region.code)) return &region;
    for (const std::string_view alias : region.aliases) {
      if (!alias.empty() && SameCode(code, alias)) return &region;
    }
  }
  return nullptr;
}

}  // namespace stirps
