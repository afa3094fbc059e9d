// Clearing up between routines.
#pragma once

namespace stirps {

struct Toolkit;

// Closes the windows a routine left open (flags at -1, then set to 1) and
// blanks the area of the last input panel, leaving white on blue.
void PrepareWorkArea(Toolkit& ui);

}  // namespace stirps
