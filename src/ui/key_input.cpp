#include "ui/key_input.h"

#include "ui/program.h"

namespace stirps {

int ReadKeyChar(Program& p) {
  p.console.Show(p.screen.image, FrameKind::Still);
  return p.console.ReadKey();
}

int ReadKeystroke(Program& p) {
  const int key = ReadKeyChar(p);
  return key == 0 ? p.console.ReadKey() : key;
}

void WaitSeconds(Program& p, double seconds) {
  p.console.Show(p.screen.image, FrameKind::Still);
  p.console.Wait(seconds);
}

}  // namespace stirps
