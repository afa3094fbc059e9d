// The texts of the welcome window.
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"
#include "text/version.h"

namespace stirps::welcome_page {

inline constexpr std::string_view kWelcome = "WELCOME TO"_cp;

// The product name in block letters cut out of a solid bar, 56 cells wide.
inline constexpr std::array<std::string_view, 7> kBanner = {
    "████████████████████████████████████████████████████████"_cp,
    "███████      ██      ██  ██     ███     ███      ███████"_cp,
    "███████  ████████  ████  ██  ██  ██  ██  ██  ███████████"_cp,
    "███████      ████  ████  ██     ███     ███      ███████"_cp,
    "███████████  ████  ████  ██  █  ███  ██████████  ███████"_cp,
    "███████      ████  ████  ██  ██  ██  ██████      ███████"_cp,
    "████████████████████████████████████████████████████████"_cp,
};

inline constexpr std::string_view kSubtitle = "The genealogist's toolkit of calculators"_cp;
inline constexpr std::string_view kVersion =
    "Version " STIRPS_VERSION ", Copyright (c) 2026 Example Family Software"_cp;

}  // namespace stirps::welcome_page
