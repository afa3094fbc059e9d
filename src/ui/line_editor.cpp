#include "ui/line_editor.h"

#include <algorithm>

#include "platform/keys.h"
#include "text/cp437.h"
#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

struct Field {
  int row, col, width;
};

// Shows the end of the entry in the field, blanks the rest of it and puts
// the cursor after the last character.
void DrawField(Screen& s, const Field& f, const std::string& entry) {
  const int length = static_cast<int>(entry.size());
  std::string shown;
  int cursor = length;
  if (length >= f.width) {
    const int tail = std::max(f.width - 2, 0);  // the marker and the cursor take a cell each
    if (f.width >= 2) shown = kHiddenOnLeft + entry.substr(static_cast<std::size_t>(length - tail));
    cursor = std::max(f.width - 1, 0);
  } else {
    shown = entry;
  }
  shown.resize(static_cast<std::size_t>(f.width), ' ');
  s.Locate(f.row, f.col);
  s.Print(shown);
  s.Locate(f.row, f.col + cursor);
}

}  // namespace

std::string ReadEntry(Toolkit& ui, int lastColumn, MarkedLetters marked) {
  Screen& s = ui.screen;
  const Field field{s.cursorRow(), s.cursorCol(), std::max(lastColumn - s.cursorCol() + 1, 0)};
  std::string entry;
  bool pasteRefused = false;  // the last key refused was pasted: the rest of that paste needs no beep
  // The field is to be drawn again. A refused key changes nothing, so a
  // flood of them draws nothing.
  bool changed = true;
  s.image.cursorVisible = true;
  for (;;) {
    if (changed) DrawField(s, field, entry);
    changed = false;
    const Keystroke key = ReadKeystroke(ui);
    // A sequence that names no key and the mouse do nothing here.
    if (key.kind == Keystroke::Kind::Unnamed || key.kind == Keystroke::Kind::Mouse) continue;
    if (key.Is(keys::kBackspace) || key == Keystroke::Ext(keys::kLeft)) {
      changed = !entry.empty();
      if (changed) entry.pop_back();
      continue;
    }
    if (key.Is(keys::kEnter)) break;
    if (key.Is(keys::kEsc)) {
      changed = !entry.empty();
      entry.clear();
      continue;
    }
    if (static_cast<int>(entry.size()) >= kMaxEntryLength) {
      if (!(pasteRefused && key.pasted)) ui.console.Beep();
      pasteRefused = key.pasted;
      continue;
    }
    pasteRefused = false;
    // Each letter a marked one was folded to stands in where letters are
    // numbers: Œ gives two. An extended key is kept as its character, 0.
    const bool standIn = key.folded && marked == MarkedLetters::kAsStandIns;
    entry += static_cast<char>(standIn ? kStandInCode : key.code);
    changed = true;
  }
  s.image.cursorVisible = false;
  s.NewLine();
  return entry;
}

std::string PromptForEntry(Toolkit& ui, int row, std::string_view prompt, MarkedLetters marked) {
  Screen& s = ui.screen;
  BlankPromptRow(ui, row);
  s.Locate(row, kPromptCol);
  s.Print(prompt);
  return ReadEntry(ui, kPanelInsideRight, marked);
}

}  // namespace stirps
