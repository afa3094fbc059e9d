#include "ui/menu.h"

#include "platform/keys.h"
#include "ui/direct_writers.h"
#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

constexpr int kNoMenuCharacter = -1;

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

}  // namespace

void LightBarMenu(Toolkit& p) {
  MenuSettings& m = p.menu;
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
    const int key = MenuCharacter(ReadKeystroke(p));
    QATTR(p.screen, m.menuRow + m.menuChoice, m.menuCol + 1, 1, m.menuWidth - 2, m.menuAttr);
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
  }
}

}  // namespace stirps
