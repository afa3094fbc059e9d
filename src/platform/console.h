// What the program needs of a console: keys, timed waits, a beep and a
// place to show the cell screen. The real terminal and the scripted console
// for tests both provide it.
#pragma once

#include <stdexcept>

#include "platform/screen_image.h"

namespace stirps {

enum class FrameKind {
  Still,      // shown before a wait for a key or for time
  Animation,  // one step of a window's opening; the console paces these
};

class Console {
 public:
  virtual ~Console() = default;

  // Reads one key character, waiting without limit. An extended key arrives
  // as 0 followed, on the next call, by its scan code.
  virtual int ReadKey() = 0;
  // Waits; keys typed meanwhile are not read and stay queued in order.
  virtual void Wait(double seconds) = 0;
  virtual void Beep() = 0;
  virtual void Show(const ScreenImage& screen, FrameKind kind) = 0;
  // False for a console that has no use for the steps of a window's opening
  // (the fuzzer's): it is shown the finished window only, and the screen
  // ends the same, as each step lies inside the finished window.
  virtual bool ShowsAnimation() const { return true; }
  // Ends the program's use of the console, leaving the screen as it is.
  virtual void End(const ScreenImage& screen) = 0;
};

// Thrown by the scripted console when its keys run out while the program
// waits for one; the run ends there.
struct KeysExhausted : std::runtime_error {
  KeysExhausted() : std::runtime_error("the key script has run out") {}
};

}  // namespace stirps
