// The texts of the common-ancestor calculator's box window and prompts.
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::common_ancestor_page {

// Goes on the top edge of the calculator's window, centred by LabelWindow; the blanks at both ends
// are part of the label.
inline constexpr std::string_view kTitle = " Common Ancestor Relationships "_cp;

// The explanation, a rule across the whole inside, then the box that gives
// every descendant a number: generation, then line (1 = A, 2 = B).
inline constexpr std::array<PageLine, 16> kBox = {{
    {1, 2, "Caculate the relationship between any two persons with a common ances-"_cp},
    {2, 2, "tor by entering their numbers as displayed in the box below. Shown will"_cp},
    {3, 2, "be the relationship of the first person entered to that of the second."_cp},
    {4, 1, "──────────────────────────────────────────────────────────────────────────"_cp},
    {5, 4, "Gener-  │ ↓ Line A   1 Common Ancestor   Line B ↓ │ Relationship"_cp},
    {6, 4, "ation ↓ │     ┌──────────────┴──────────────┐     │ ↓ to Ancestor"_cp},
    {7, 6, "  1st │ 11 Child <==>   Siblings  <==> Child 12 │ Child"_cp},
    {8, 6, "  2nd │ 21 Child <==> 1st Cousins <==> Child 22 │ Grandchild"_cp},
    {9, 6, "  3rd │ 31 Child <==> 2nd Cousins <==> Child 32 │ G-Grandchild"_cp},
    {10, 6, "  4th │ 41 Child <==> 3rd Cousins <==> Child 42 │ GG-Grandchild"_cp},
    {11, 6, "  5th │ 51 Child <==> 4th Cousins <==> Child 52 │ 3G-Grandchild"_cp},
    {12, 6, "  6th │ 61 Child <==> 5th Cousins <==> Child 62 │ 4G-Grandchild"_cp},
    {13, 6, "  7th │ 71 Child <==> 6th Cousins <==> Child 72 │ 5G-Grandchild"_cp},
    {14, 6, "  8th │ 81 Child <==> 7th Cousins <==> Child 82 │ 6G-Grandchild"_cp},
    {15, 6, "  9th │ 91 Child <==> 8th Cousins <==> Child 92 │ 7G-Grandchild"_cp},
    {16, 6, " 10th │101 Child <==> 9th Cousins <==> Child 102│ 8G-Grandchild"_cp},
}};

// Asked again by itself until AcceptBoxNumber takes the entry: blanks around 21 are dropped, while
// 012 is refused. Each asking first clears the second prompt's row, so that when both numbers were
// the same and the pair is asked anew, the old second entry is gone.
inline constexpr std::string_view kFirstPrompt = "  Enter No. of first person: "_cp;
// The order of the two prompts decides the wording, since the answer says what the first person is
// to the second: 11 then 32 gives "great uncle/aunt", 32 then 11 gives "grandnephew/niece".
inline constexpr std::string_view kSecondPrompt = "  Enter No. of second person: "_cp;

}  // namespace stirps::common_ancestor_page
