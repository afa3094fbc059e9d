#include "ui/key_input.h"

#include "platform/keys.h"
#include "ui/toolkit.h"

namespace stirps {

int ReadKeyChar(Toolkit& p) {
  p.console.Show(p.screen.image, FrameKind::Still);
  return p.console.ReadKey();
}

int ReadKeystroke(Toolkit& p) {
  const int key = ReadKeyChar(p);
  return key == keys::kExtended ? p.console.ReadKey() : key;
}

void WaitForAnyKey(Toolkit& p) {
  while (keys::IsPasted(ReadKeystroke(p))) {
  }
}

void WaitSeconds(Toolkit& p, double seconds) {
  p.console.Show(p.screen.image, FrameKind::Still);
  p.console.Wait(seconds);
}

}  // namespace stirps
