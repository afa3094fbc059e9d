// What the program needs of a console: keys, timed waits, a beep and a
// place to show the cell screen. The real terminal and the scripted console
// for tests both provide it.
#pragma once

#include <exception>

#include "platform/keystroke.h"
#include "platform/screen_image.h"

namespace stirps {

enum class FrameKind {
  Still,      // shown before a wait for a key or for time
  Animation,  // one step of a window's opening; the console paces these
};

class Console {
 public:
  virtual ~Console() = default;

  // Reads one keystroke, waiting without limit.
  virtual Keystroke ReadKey() = 0;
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

// Thrown by a console, from any of its calls, when the run cannot go on;
// caught where the run began. (Through "Quit" a run ends by returning.)
struct RunEnded : std::exception {
  enum class Cause {
    KeysRanOut,    // a scripted console's keys ran out while the program waited for one
    TerminalGone,  // the terminal hung up, its input ended, or reading, waiting or writing failed
    Signal,        // a signal asked the program to end
    LeftAtNotice,  // q, Esc or Ctrl+C at the size notice
  };

  static RunEnded KeysRanOut() { return RunEnded(Cause::KeysRanOut); }
  static RunEnded TerminalGone() { return RunEnded(Cause::TerminalGone); }
  static RunEnded BySignal(int sig) {
    RunEnded e(Cause::Signal);
    e.signal = sig;
    return e;
  }
  static RunEnded AtNotice(bool programShown) {
    RunEnded e(Cause::LeftAtNotice);
    e.screenShown = programShown;
    return e;
  }

  const char* what() const noexcept override {
    switch (cause) {
      case Cause::KeysRanOut: return "the keys ran out";
      case Cause::TerminalGone: return "the terminal has gone";
      case Cause::Signal: return "a signal ended the program";
      case Cause::LeftAtNotice: return "left at the size notice";
    }
    return "the run ended";
  }

  Cause cause;
  int signal = 0;            // Cause::Signal: which one, to be raised again
  bool screenShown = false;  // Cause::LeftAtNotice: whether the program's screen had been on the terminal

 private:
  explicit RunEnded(Cause c) : cause(c) {}
};

}  // namespace stirps
