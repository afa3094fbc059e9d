// The closing notice. The maker and address are made up.
#pragma once

#include <array>
#include <string_view>

#include "platform/cp437.h"

namespace stirps::quit_page {

inline constexpr std::array<std::string_view, 9> kLines = {
    "STIRPS is copyright (c) 2026 Example Family Software. You"_cp,
    "may copy it and pass it on freely, provided it is whole."_cp,
    "             Example Family Software"_cp,
    "             123 Imaginary Lane"_cp,
    "             Sampleton, ZZ 00000"_cp,
    "             Telephone (555) 555-0100"_cp,
    "Corrections and additions are welcome: write to the"_cp,
    "address above, or leave a message for us in the genealogy"_cp,
    "forums of the message boards you use. Thank you!"_cp,
};

}  // namespace stirps::quit_page
