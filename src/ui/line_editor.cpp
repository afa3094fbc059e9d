#include "ui/line_editor.h"

#include <algorithm>

#include "platform/keys.h"
#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

// Steps the cursor back one cell, across the start of a row if need be.
void CursorBack(Screen& s) {
  int row = s.cursorRow();
  int col = s.cursorCol() - 1;
  if (col < 1) {
    col = kScreenCols;
    --row;
  }
  s.Locate(row, col);
}

void EraseLast(Screen& s) {
  CursorBack(s);
  const int row = s.cursorRow(), col = s.cursorCol();
  s.Print(" ");
  s.Locate(row, col);
}

}  // namespace

std::string ReadEntry(Toolkit& p, int maxLength) {
  Screen& s = p.screen;
  std::string entry;
  s.image.cursorVisible = true;
  for (;;) {
    int key = ReadKeyChar(p);
    bool extended = false;
    if (key == keys::kExtended) {
      key = p.console.ReadKey();
      extended = true;
    }
    if ((extended && key == keys::kLeft) || (!extended && key == keys::kBackspace)) {
      if (!entry.empty()) {
        entry.pop_back();
        EraseLast(s);
      }
      continue;
    }
    if (extended) key = 0;
    if (!extended && key == keys::kEnter) break;
    if (!extended && key == keys::kEsc) {
      while (!entry.empty()) {
        entry.pop_back();
        EraseLast(s);
      }
      continue;
    }
    // A control character would mean nothing in an entry; it is dropped so
    // it can neither be stored nor show up on the panel.
    if (!extended && key < 32) continue;
    if (static_cast<int>(entry.size()) >= maxLength) continue;
    entry += static_cast<char>(key);
    s.Print(std::string_view(&entry.back(), 1));
  }
  s.image.cursorVisible = false;
  s.NewLine();
  return entry;
}

std::string PromptForEntry(Toolkit& p, int row, int blanks, std::string_view prompt, int maxLength) {
  Screen& s = p.screen;
  // The earlier entry may have reached the panel's frame, past the blanks
  // the routine asks for; the rest of the inside is blanked too.
  BlankPromptRow(p, row, std::max(blanks, kPanelInsideRight - kPromptCol + 1));
  s.Locate(row, kPromptCol);
  s.Print(prompt);
  // An entry stops at the panel's right frame: typed on past it, it would
  // overwrite the frame and leave text on the background that nothing
  // clears afterwards.
  const int room = std::max(kPanelInsideRight - s.cursorCol() + 1, 0);
  return ReadEntry(p, std::min(maxLength, room));
}

}  // namespace stirps
