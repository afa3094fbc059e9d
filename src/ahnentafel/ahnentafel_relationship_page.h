// The fixed texts of "Relationship Between 2 Nos.".
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"

namespace stirps::ahnentafel_relationship_page {

inline constexpr std::string_view kTitle = " Ahnentafel Relationships "_cp;

inline constexpr std::array<std::string_view, 4> kHelpLines = {
    "This routine will give the relation-"_cp,
    "ship of two specified individuals."_cp,
    "Enter the ahnentafel number of the"_cp,
    "ancestor and descendant as prompted."_cp,
};

inline constexpr std::string_view kAncestorPrompt = "Enter the No. of the ancestor: "_cp;
inline constexpr std::string_view kDescendantPrompt = "Enter the No. of the descendant: "_cp;

// The inside of the answer window, which the answer's rows are laid out
// for; the command line prints the same rows.
inline constexpr int kAnswerColumns = 43;

}  // namespace stirps::ahnentafel_relationship_page
