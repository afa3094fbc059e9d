#include "ui/key_input.h"

#include "platform/keys.h"
#include "ui/program.h"

namespace stirps {

int ReadKeyChar(Program& p) {
  p.console.Show(p.screen.image, FrameKind::Still);
  return p.console.ReadKey();
}

int ReadKeystroke(Program& p) {
  const int key = ReadKeyChar(p);
  return key == keys::kExtended ? p.console.ReadKey() : key;
}

void WaitForAnyKey(Program& p) {
  while (keys::IsPasted(ReadKeystroke(p))) {
  }
}

void WaitSeconds(Program& p, double seconds) {
  p.console.Show(p.screen.image, FrameKind::Still);
  p.console.Wait(seconds);
}

}  // namespace stirps
