#include "ui/menu.h"

#include "platform/keys.h"
#include "ui/attention.h"
#include "ui/direct_writers.h"
#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

constexpr int kNoMenuCharacter = -1;
constexpr int kNoItem = 0;

// The item whose row the cell is on, across the bar's width; kNoItem for
// a cell anywhere else, the frame included.
int ItemAt(const MenuSettings& m, int row, int col) {
  const int item = row - m.menuRow;
  const bool onBar = col > m.menuCol && col < m.menuCol + m.menuWidth - 1;
  return item >= 1 && item <= m.menuCount && onBar ? item : kNoItem;
}

// The mouse as the keys it stands for: a left click on an item moves the
// bar there and is Enter, so that it chooses as the arrows and Enter
// would; a right click is Esc; a notch of the wheel is an arrow.
int MouseCharacter(const Keystroke& key, MenuSettings& m) {
  switch (key.action()) {
    case Keystroke::MouseAction::LeftClick:
      if (const int item = ItemAt(m, key.row, key.col); item != kNoItem) {
        m.menuChoice = item;
        return keys::kEnter;
      }
      return kNoMenuCharacter;
    case Keystroke::MouseAction::RightClick:
      return keys::kEsc;
    case Keystroke::MouseAction::WheelUp:
      return keys::kUp;
    case Keystroke::MouseAction::WheelDown:
      return keys::kDown;
  }
  return kNoMenuCharacter;
}

// The menu's one rule for reading a key: it acts on a single character,
// and an extended key is matched by its scan-code character alone. That
// is why the capitals H, K, P and M (the scan codes of Up, Left, Down and
// Right) move the bar as the arrows do. Pasted text, characters that only
// share a control key's code, and a sequence that names no key are no
// character here, so they match nothing.
int MenuCharacter(const Keystroke& key, MenuSettings& m) {
  switch (key.kind) {
    case Keystroke::Kind::Character:
      return key.literal ? kNoMenuCharacter : key.code;
    case Keystroke::Kind::Extended:
      return key.scan;
    case Keystroke::Kind::Mouse:
      return MouseCharacter(key, m);
    case Keystroke::Kind::Unnamed:
      break;
  }
  return kNoMenuCharacter;
}

}  // namespace

void LightBarMenu(Toolkit& p) {
  MenuSettings& m = p.menu;
  // A menu stands only on the answer a routine left beside it: the user
  // has just asked for it, so the cursor shows that answer's first line
  // until the bar first moves, and follows the bar from then on.
  const WindowRecord* answer = p.windows.Top();
  OpenWindow(p, m.menuRow, m.menuCol, m.menuCount + 2, m.menuWidth, m.menuAttr, m.menuFrame, m.menuShadow,
             m.menuExplode);
  LabelWindow(p, Label::TopCentre, m.menuTitle);
  for (int i = 1; i <= m.menuCount; ++i) {
    QPRINTC(p.screen, m.menuRow + i, m.menuCol, m.menuCol + m.menuWidth, m.menuItems[static_cast<std::size_t>(i)],
            m.menuAttr);
  }
  if (m.menuChoice == 0) m.menuChoice = m.menuDefault == 0 ? 1 : m.menuDefault;

  for (;;) {
    QATTR(p.screen, m.menuRow + m.menuChoice, m.menuCol + 1, 1, m.menuWidth - 2, m.menuBarAttr);
    if (answer != nullptr) {
      AttendToWindow(p.screen, *answer);
    } else {
      const std::string& item = m.menuItems[static_cast<std::size_t>(m.menuChoice)];
      AttendToText(p.screen, m.menuRow + m.menuChoice, CentredColumn(m.menuCol, m.menuCol + m.menuWidth, item), item);
    }
    const Keystroke stroke = ReadKeystroke(p);
    QATTR(p.screen, m.menuRow + m.menuChoice, m.menuCol + 1, 1, m.menuWidth - 2, m.menuAttr);
    const int barWas = m.menuChoice;
    const int key = MenuCharacter(stroke, m);
    // The digits are the keypad's arrows with Num Lock on.
    switch (key) {
      case keys::kUp: case keys::kLeft: case '-': case '8': case '4':
        --m.menuChoice;
        break;
      case keys::kDown: case keys::kRight: case '+': case '2': case '6':
        ++m.menuChoice;
        break;
      case keys::kEnter:
        m.menuBarLast = m.menuChoice;
        CloseWindow(p);
        return;
      case keys::kEsc:
        m.menuBarLast = m.menuChoice;
        m.menuChoice = 0;
        CloseWindow(p);
        return;
      default:
        break;
    }
    if (m.menuChoice > m.menuCount) m.menuChoice = 1;
    if (m.menuChoice < 1) m.menuChoice = m.menuCount;
    if (m.menuChoice != barWas) answer = nullptr;
  }
}

}  // namespace stirps
