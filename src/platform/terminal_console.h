// The real terminal: raw keys in, the cell screen out as ANSI/VT sequences
// in the terminal's normal screen at its top-left corner.
#pragma once

#include <termios.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/terminal_renderer.h"

namespace stirps {

// The terminal hung up or input ended.
struct TerminalClosed {};
// A signal asked the program to end (SIGTERM, SIGHUP, SIGINT, SIGQUIT).
struct TerminalSignal {
  int signal;
};

class TerminalConsole : public Console {
 public:
  // Null, with the reason in error, when standard input or output is not a terminal.
  static std::unique_ptr<TerminalConsole> Open(std::string& error);
  ~TerminalConsole() override;

  int ReadKey() override;
  bool KeyWaiting() override;
  void Wait(double seconds) override;
  void Beep() override;
  void Show(const ScreenImage& screen, FrameKind kind) override;
  void End(const ScreenImage& screen) override;

  // Puts the terminal's modes back as they were found; safe to call twice.
  // After an abnormal end the cursor goes to a clean bottom line.
  void Restore(bool abnormal);

 private:
  TerminalConsole(int in, int out, const termios& saved, ColourMode mode);

  void EnterRaw();
  // Waits up to timeoutMs (-1: without limit) for input or a signal and
  // handles what came; true when input bytes arrived.
  bool Pump(int timeoutMs);
  void PumpFor(double seconds);
  void HandleSignal(int sig);
  void CheckSize();
  void Redraw();
  void ShowNotice();
  void Write(const std::string& bytes);

  int in_, out_;
  termios saved_;
  TerminalRenderer renderer_;
  KeyDecoder decoder_;
  ScreenImage wanted_{};
  bool tooSmall_ = false;
  bool noticeShown_ = false;
  int rows_ = 25, cols_ = 80;
  bool restored_ = false;
  double lastInput_ = 0;  // when input bytes last arrived (monotonic seconds)
  std::string output_;
};

// Runs the program on the terminal and turns every way out into a restored
// terminal and an exit status; a signal that ended the program is raised
// again so the parent sees it.
int RunOnTerminal(TerminalConsole& console, const std::function<void(Console&)>& program);

}  // namespace stirps
