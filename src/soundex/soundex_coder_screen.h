// "Soundex Code from Name": the screens around the coder.
#pragma once

#include <string_view>

namespace stirps {

struct Toolkit;

// Beeps and shows "Also try coding without the prefix" for two seconds when
// the shown name begins with a listed prefix; otherwise does nothing. The
// windows under the hint are left as they were.
void CheckSurnamePrefix(Toolkit& ui, std::string_view shownName);

}  // namespace stirps
