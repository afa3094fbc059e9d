// The Soundex coder's one value kept from one name to the next.
#pragma once

#include <string>

namespace stirps {

struct SoundexState {
  std::string previousDigit;  // a digit, a blank, or empty before the first use
};

}  // namespace stirps
