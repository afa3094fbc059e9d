// Waiting for one key under a footer.
#pragma once

#include <string_view>

namespace stirps {

struct Toolkit;

// Writes the footer centred on the top window's bottom frame and waits for
// exactly one keystroke or a left click (an extended key is consumed
// whole; pasted text is passed over), the cursor at the footer.
void PauseForKey(Toolkit& ui, std::string_view footer);

}  // namespace stirps
