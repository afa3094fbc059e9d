// The fixed texts of "Henry No. Relationships": the introduction, the prompt
// and the pieces the answer's sentences are made of.
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::henry_relationship_page {

inline constexpr std::string_view kTitle = " Relationship From Henry No. "_cp;

inline constexpr std::array<PageLine, 6> kIntro = {{
    {1, 2, "Routine for describing the relation-"_cp},
    {2, 2, "ship of a given individual to a pro-"_cp},
    {3, 2, "genitor by entering a Modified Henry"_cp},
    {4, 2, "Number. See explanation elsewhere."_cp},
    {6, 2, "Enter Henry Number as prompted"_cp},
    {7, 2, "[use only digits and letters]:"_cp},
}};

inline constexpr std::string_view kPrompt = "Enter number of descendant: "_cp;
inline constexpr std::string_view kFooter = " Press ENTER to Continue "_cp;

// "No. 112 is 11's 2nd child" + " and 1's grandchild".
inline constexpr std::string_view kNo = "No. "_cp;
inline constexpr std::string_view kIsProgenitor = " is the progenitor"_cp;
inline constexpr std::string_view kIs = " is "_cp;
inline constexpr std::string_view kPossessive = "'s"_cp;
inline constexpr std::string_view kChild = " child"_cp;
inline constexpr std::string_view kAnd = " and "_cp;
inline constexpr std::string_view kGrandchild = " grandchild"_cp;
inline constexpr std::string_view kGreatGrandchild = " great grandchild"_cp;

}  // namespace stirps::henry_relationship_page
