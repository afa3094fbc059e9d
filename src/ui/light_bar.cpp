#include "ui/light_bar.h"

#include <algorithm>

#include "platform/keys.h"
#include "text/box_chars.h"
#include "text/cp437.h"
#include "ui/direct_writers.h"
#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

constexpr int kNoMenuCharacter = -1;
constexpr std::uint8_t kMoreAbove = "▲"_cp[0];
constexpr std::uint8_t kMoreBelow = "▼"_cp[0];

// The menu's one rule for reading a key: it acts on a single character,
// and an extended key is matched by its scan-code character alone. That
// is why the capitals H, K, P and M (the scan codes of Up, Left, Down and
// Right) move the bar as the arrows do. Pasted text, characters that only
// share a control key's code, and a sequence that names no key are no
// character here, so they match nothing.
int MenuCharacter(const Keystroke& key) {
  switch (key.kind) {
    case Keystroke::Kind::Character:
      return key.literal ? kNoMenuCharacter : key.code;
    case Keystroke::Kind::Extended:
      return key.scan;
    case Keystroke::Kind::Unnamed:
      break;
  }
  return kNoMenuCharacter;
}

int ItemCount(const LightBar& b) { return static_cast<int>(b.items.size()); }

// The rows from `top` on, each blanked before its item is written so that
// a shorter item leaves nothing of a longer one; and on the right frame, a
// pointer on the first row while items are out of view above, and on the
// last while they are below.
void WriteItems(Toolkit& ui, const LightBar& b, int top) {
  const int inside = b.col + 1, insideWidth = b.width - 2;
  for (int r = 0; r < b.rowsShown && top + r <= ItemCount(b); ++r) {
    const int row = b.firstRow + r;
    const std::string& item = b.items[static_cast<std::size_t>(top + r - 1)];
    QFILL(ui.screen, row, inside, 1, insideWidth, ' ', b.attr);
    if (b.place == ItemPlace::Centred) {
      QPRINTC(ui.screen, row, b.col, b.col + b.width, item, b.attr);
    } else {
      QPRINT(ui.screen, row, inside, item, b.attr);
    }
  }
  if (ItemCount(b) <= b.rowsShown) return;
  const int frameCol = b.col + b.width - 1;
  const std::uint8_t side = kFrameChars[static_cast<std::size_t>(b.frame)].right;
  const int lastRow = b.firstRow + b.rowsShown - 1;
  QFILL(ui.screen, b.firstRow, frameCol, 1, 1, top > 1 ? kMoreAbove : side, b.attr);
  QFILL(ui.screen, lastRow, frameCol, 1, 1, top + b.rowsShown <= ItemCount(b) ? kMoreBelow : side, b.attr);
}

}  // namespace

bool MoveLightBar(Toolkit& ui, const LightBar& b, int& bar) {
  const int n = ItemCount(b);
  // The first item in view: as few scrolled away as leave the bar in view.
  int top = std::max(1, bar - b.rowsShown + 1);
  WriteItems(ui, b, top);
  for (;;) {
    const int row = b.firstRow + bar - top;
    QATTR(ui.screen, row, b.col + 1, 1, b.width - 2, b.barAttr);
    const int key = MenuCharacter(ReadKeystroke(ui));
    QATTR(ui.screen, row, b.col + 1, 1, b.width - 2, b.attr);
    // The digits are the keypad's arrows with Num Lock on.
    switch (key) {
      case keys::kUp: case keys::kLeft: case '-': case '8': case '4':
        --bar;
        break;
      case keys::kDown: case keys::kRight: case '+': case '2': case '6':
        ++bar;
        break;
      case keys::kEnter:
        return true;
      case keys::kEsc:
        return false;
      default:
        break;
    }
    if (bar > n) bar = 1;
    if (bar < 1) bar = n;
    const int shownTop = top;
    top = std::clamp(top, std::max(1, bar - b.rowsShown + 1), bar);
    if (top != shownTop) WriteItems(ui, b, top);
  }
}

}  // namespace stirps
