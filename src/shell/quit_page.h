// The closing notice, in a white-on-red window that stays on the screen
// when the program ends. The maker and address are made up.
#pragma once

#include <array>

#include "text/cp437.h"
#include "text/page.h"

namespace stirps::quit_page {

inline constexpr WindowPlace kPlace = {.row = 9, .col = 11, .height = 11, .width = 60};

inline constexpr std::array<PageLine, 9> kLines = {{
    {1, 2, "STIRPS is copyright (c) 2026 Example Family Software. You"_cp},
    {2, 2, "may copy it and pass it on freely, provided it is whole."_cp},
    {3, 2, "             Example Family Software"_cp},
    {4, 2, "             123 Imaginary Lane"_cp},
    {5, 2, "             Sampleton, ZZ 00000"_cp},
    {6, 2, "             Telephone (555) 555-0100"_cp},
    {7, 2, "Corrections and additions are welcome: write to the"_cp},
    {8, 2, "address above, or leave a message for us in the genealogy"_cp},
    {9, 2, "forums of the message boards you use. Thank you!"_cp},
}};

}  // namespace stirps::quit_page
