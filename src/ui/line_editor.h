// Reading a typed entry after a prompt.
#pragma once

#include <string>
#include <string_view>

#include "ui/input_panel.h"

namespace stirps {

struct Toolkit;

inline constexpr int kMaxEntryLength = 255;
// Shown in the field's first cell while characters are hidden on its left.
inline constexpr char kHiddenOnLeft = 17;  // ◄

// Reads one entry typed into the field that runs from the text cursor to
// lastColumn on the cursor's row, echoed in the current colours. An entry
// longer than the field scrolls within it: the latest characters and the
// cursor stay in view, the marker stands in the first cell. Backspace and
// Left remove the last character, Esc erases the entry, Enter ends it and
// moves the cursor to the start of the next line. Every other key is
// stored as typed, a control key as its code (shown as its glyph), an
// extended key as character 0 (shown blank); a sequence that names no key
// and the mouse are passed over. Up to kMaxEntryLength characters: a key beyond them
// beeps and is ignored (once for the rest of a paste).
//
// A Latin letter with a mark that the code page lacks is stored as its
// base letter (Ł as L), unless the entry's letters stand for numbers.
enum class MarkedLetters { kAsBaseLetters, kAsStandIns };
std::string ReadEntry(Toolkit& ui, int lastColumn, MarkedLetters marked = MarkedLetters::kAsBaseLetters);

// The prompt convention: blank the row from the prompt column to the
// panel's inside edge, where an earlier entry may have reached, show the
// prompt there and read the entry in the field that follows it up to that
// edge.
std::string PromptForEntry(Toolkit& ui, int row, std::string_view prompt,
                           MarkedLetters marked = MarkedLetters::kAsBaseLetters);

}  // namespace stirps
