// The sixteen text colours in the classic order, as 24-bit RGB. Colour 6 is
// brown (#AA5500), not dark yellow.
#pragma once

#include <array>

namespace stirps {

inline constexpr std::array<unsigned, 16> kClassicPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace stirps
