// The one way every land page is shown: a yellow-on-black framed window with
// a right shadow, its title on the top frame, fixed rows, and a footer that
// waits for any key before the window closes again.
#pragma once

#include <span>
#include <string_view>

namespace stirps {

struct Program;

struct ReferencePageWindow {
  int row, col, height, width;  // screen position and size, frame included
  int textCol;                  // window column where every row starts
};

void ShowReferencePage(Program& p, const ReferencePageWindow& window, std::string_view title,
                       std::span<const std::string_view> rows, std::string_view footer);

}  // namespace stirps
