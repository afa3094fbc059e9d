// Surname prefixes after which the name is worth coding a second time
// without them (Le Blanc, De Witt, Van Dyke, ...).
#pragma once

#include <array>
#include <string_view>

namespace stirps {

// Matched exactly as written, case included: "vOn" and "dI" are not prefixes.
inline constexpr std::array<std::string_view, 6> kTwoLetterPrefixes = {"LE", "Le", "DI", "Di", "DE", "De"};
// "DES" and "Des" are already caught by "DE" and "De"; they stay in the list
// so it reads as the full set.
inline constexpr std::array<std::string_view, 6> kThreeLetterPrefixes = {"VON", "Von", "VAN", "Van", "DES", "Des"};

// Looks only at the first characters: Lewis, Dean and Lee match too.
bool HasSurnamePrefix(std::string_view shownName);

}  // namespace stirps
