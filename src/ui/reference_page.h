// Reference pages: a page's lines in a yellow-on-black window with a single
// frame that grows open, its title on the top frame and its footer on the
// bottom one, waiting there for any key.
#pragma once

#include <span>

#include "text/page.h"

namespace stirps {

struct Toolkit;

// Writes each line in the top window at its row and column.
void PrintPageLines(Toolkit& ui, std::span<const PageLine> lines);

// Opens the page's window with its title and lines, waits for one key under
// its footer, and lets it go as the page says.
void ShowReferencePage(Toolkit& ui, const Page& page);
// Each page in turn, the next opening once the one before has gone.
void ShowReferencePages(Toolkit& ui, std::span<const Page> pages);

}  // namespace stirps
