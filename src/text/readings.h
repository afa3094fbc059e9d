// The two ways an entry is read: as text and as a number.
#pragma once

#include <string>
#include <string_view>

namespace stirps {

// Leading blanks and tabs dropped; up to the first comma, or, when it
// begins with a double quote, the part up to the next one. Trailing blanks
// are kept.
std::string TextReading(std::string_view entry);
// The same part of the entry, as a view into it.
std::string_view TextField(std::string_view entry);

// The number at the start of the entry: leading blanks, an optional sign,
// digits and one decimal point; the first other character ends it. No
// number gives 0 ("3rd" is 3, "x" is 0, "1,5" is 1).
double NumberReading(std::string_view entry);

// True when the entry's number has no fractional part.
bool IsWholeNumber(double value);

}  // namespace stirps
