// What both surname coders' screens are made of: the surname asked for in
// the input panel, and the result window's place beside the Soundex menu.
#pragma once

#include <string>
#include <string_view>

namespace stirps {

struct Toolkit;

// The result window: at the top right, reaching the screen's right edge
// with its shadow, so it cannot grow wider.
inline constexpr int kCoderResultRow = 2;
inline constexpr int kCoderResultCol = 34;
inline constexpr int kCoderResultWidth = 45;

// The panel's top frame: a result window stays above it with its shadow.
inline constexpr int kSurnamePanelTop = 12;

// Draws the input panel (rows 12 to 14) and asks with the prompt until
// `codable` accepts the entry read as text, each refusal shown with
// ShowInvalidName; returns the accepted name.
std::string AskForSurname(Toolkit& ui, std::string_view prompt, bool (*codable)(std::string_view name));

}  // namespace stirps
