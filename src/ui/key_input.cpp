#include "ui/key_input.h"

#include "ui/toolkit.h"

namespace stirps {

Keystroke ReadKeystroke(Toolkit& p) {
  p.console.Show(p.screen.image, FrameKind::Still);
  return p.console.ReadKey();
}

void WaitForAnyKey(Toolkit& p) {
  for (;;) {
    const Keystroke key = ReadKeystroke(p);
    if (key.kind == Keystroke::Kind::Mouse ? key.IsMouse(Keystroke::MouseAction::LeftClick) : !key.pasted) return;
  }
}

void WaitSeconds(Toolkit& p, double seconds) {
  p.console.Show(p.screen.image, FrameKind::Still);
  p.console.Wait(seconds);
}

}  // namespace stirps
