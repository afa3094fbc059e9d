#include "ui/key_input.h"

#include "ui/toolkit.h"

namespace stirps {

Keystroke ReadKeystroke(Toolkit& p) {
  p.console.Show(p.screen.image, FrameKind::Still);
  return p.console.ReadKey();
}

void WaitForAnyKey(Toolkit& p) {
  while (ReadKeystroke(p).pasted) {
  }
}

void WaitSeconds(Toolkit& p, double seconds) {
  p.console.Show(p.screen.image, FrameKind::Still);
  p.console.Wait(seconds);
}

}  // namespace stirps
