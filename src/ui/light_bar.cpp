#include "ui/light_bar.h"

#include <algorithm>

#include "platform/keys.h"
#include "text/box_chars.h"
#include "text/cp437.h"
#include "ui/attention.h"
#include "ui/direct_writers.h"
#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

constexpr int kNoMenuCharacter = -1;
constexpr int kNoItem = 0;
constexpr std::uint8_t kMoreAbove = "▲"_cp[0];
constexpr std::uint8_t kMoreBelow = "▼"_cp[0];

int ItemCount(const LightBar& b) { return static_cast<int>(b.items.size()); }

// The item in view whose row the cell is on, across the bar's width, with
// `top` the first item in view; kNoItem for a cell anywhere else, the
// frame included.
int ItemAt(const LightBar& b, int top, int row, int col) {
  const int shown = row - b.firstRow;
  const bool onBar = col > b.col && col < b.col + b.width - 1;
  const bool inView = shown >= 0 && shown < b.rowsShown && top + shown <= ItemCount(b);
  return onBar && inView ? top + shown : kNoItem;
}

// The mouse as the keys it stands for: a left click on an item moves the
// bar there and is Enter, so that it chooses as the arrows and Enter
// would; a right click is Esc; a notch of the wheel is an arrow.
int MouseCharacter(const Keystroke& key, const LightBar& b, int top, int& bar) {
  switch (key.action()) {
    case Keystroke::MouseAction::LeftClick:
      if (const int item = ItemAt(b, top, key.row, key.col); item != kNoItem) {
        bar = item;
        return keys::kEnter;
      }
      return kNoMenuCharacter;
    case Keystroke::MouseAction::RightClick: return keys::kEsc;
    case Keystroke::MouseAction::WheelUp: return keys::kUp;
    case Keystroke::MouseAction::WheelDown: return keys::kDown;
  }
  return kNoMenuCharacter;
}

// The menu's one rule for reading a key: it acts on a single character,
// and an extended key is matched by its scan-code character alone. That
// is why the capitals H, K, P and M (the scan codes of Up, Left, Down and
// Right) move the bar as the arrows do. Pasted text, characters that only
// share a control key's code, and a sequence that names no key are no
// character here, so they match nothing. The mouse is what it stands for.
int MenuCharacter(const Keystroke& key, const LightBar& b, int top, int& bar) {
  switch (key.kind) {
    case Keystroke::Kind::Character: return key.literal ? kNoMenuCharacter : key.code;
    case Keystroke::Kind::Extended: return key.scan;
    case Keystroke::Kind::Mouse: return MouseCharacter(key, b, top, bar);
    case Keystroke::Kind::Unnamed: break;
  }
  return kNoMenuCharacter;
}

// The column where an item's text starts on its row.
int ItemColumn(const LightBar& b, const std::string& item) {
  return b.place == ItemPlace::Centred ? CentredColumn(b.col, b.col + b.width, item) : b.col + 1;
}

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
    QPRINT(ui.screen, row, ItemColumn(b, item), item, b.attr);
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
  const WindowRecord* answer = b.answer;
  for (;;) {
    const int row = b.firstRow + bar - top;
    QATTR(ui.screen, row, b.col + 1, 1, b.width - 2, b.barAttr);
    if (answer != nullptr) {
      AttendToWindow(ui.screen, *answer);
    } else {
      const std::string& item = b.items[static_cast<std::size_t>(bar - 1)];
      AttendToText(ui.screen, row, ItemColumn(b, item), item);
    }
    const Keystroke stroke = ReadKeystroke(ui);
    QATTR(ui.screen, row, b.col + 1, 1, b.width - 2, b.attr);
    const int barWas = bar;
    const int key = MenuCharacter(stroke, b, top, bar);
    // The digits are the keypad's arrows with Num Lock on.
    switch (key) {
      // clang-format off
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
        // clang-format on
        break;
    }
    if (bar > n) bar = 1;
    if (bar < 1) bar = n;
    if (bar != barWas) answer = nullptr;
    const int shownTop = top;
    top = std::clamp(top, std::max(1, bar - b.rowsShown + 1), bar);
    if (top != shownTop) WriteItems(ui, b, top);
  }
}

}  // namespace stirps
