/*
 * Shows the screen image before each wait, as the direct writers change only the image and the
 * user would otherwise face an old screen.
 */
#include "ui/key_input.h"

#include "ui/toolkit.h"

namespace stirps {

Keystroke ReadKeystroke(Toolkit& ui) {
  ui.console.Show(ui.screen.image, FrameKind::Still);
  return ui.console.ReadKey();
}

void WaitForAnyKey(Toolkit& ui) {
  for (;;) {
    const Keystroke key = ReadKeystroke(ui);
    if (key.kind == Keystroke::Kind::Mouse ? key.IsMouse(Keystroke::MouseAction::LeftClick) : !key.pasted) return;
  }
}

void WaitSeconds(Toolkit& ui, double seconds) {
  ui.console.Show(ui.screen.image, FrameKind::Still);
  ui.console.Wait(seconds);
}

}  // namespace stirps
