// Reading a typed entry after a prompt.
#pragma once

#include <string>
#include <string_view>

#include "ui/input_panel.h"

namespace stirps {

struct Toolkit;

inline constexpr int kMaxEntryLength = 255;

// Reads one entry at the text cursor, echoed in the current colours.
// Backspace and Left remove the last character, Esc erases the entry, Enter
// ends it and moves the cursor to the start of the next line. Other extended
// keys are stored as character 0 (shown blank). Control characters are
// ignored: they are neither stored nor echoed. Keys beyond maxLength are
// ignored.
std::string ReadEntry(Toolkit& p, int maxLength = kMaxEntryLength);

// The prompt convention: blank `blanks` cells of the row from column 20 (and
// the rest of the panel's inside), show the prompt there and read the entry
// that follows it. The entry is kept to the cells left inside the panel (to
// column 60), and to maxLength.
std::string PromptForEntry(Toolkit& p, int row, int blanks, std::string_view prompt,
                           int maxLength = kMaxEntryLength);

}  // namespace stirps
