// The words of the Old Style / New Style answer, for the screen and the
// command line alike: the lines of its result window, its plain fields,
// its refusals, and the list of regions.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dates/old_new_style.h"
#include "text/message_texts.h"

namespace stirps {

// What a message box says about a refused date; an impossible day gets the
// date prompts' own words.
MessageText StyleRefusalText(StyleRefusal refusal);

// The answer, a line for each line of the result window; none is wider
// than 41 characters.
std::vector<std::string> OldNewStyleLines(const OldNewStyleFacts& facts);

// The facts alone: the Julian date and the Gregorian, YYYY-MM-DD with the
// year from 1 January; the weekday; the calendar in force ("julian",
// "gregorian" or "swedish").
std::array<std::string, 4> OldNewStyleFields(const OldNewStyleFacts& facts);

// Every region with its codes, name and the two days of its change, under
// a heading, then how some numbered their years: one line each.
std::vector<std::string> RegionListLines();

// A region's facts: its codes parted by blanks, its name, its last Julian
// and its first Gregorian day as YYYY-MM-DD.
std::array<std::string, 4> RegionFields(const CalendarRegion& region);

}  // namespace stirps
