// The real terminal: raw keys in, the cell screen out as ANSI/VT sequences
// in the terminal's normal screen at its top-left corner.
#pragma once

#include <termios.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/terminal_modes.h"
#include "platform/terminal_renderer.h"
#include "platform/terminal_signals.h"
#include "platform/type_ahead.h"

namespace stirps {

// What the command line asks of the run; the environment may ask it too
// (kNoMouseVariable, kCursorVariable: set to anything).
struct TerminalOptions {
  bool mouse = true;         // false: --no-mouse, no mouse mode is ever sent
  bool cursorShown = false;  // --cursor: shown where the user's attention is, not hidden there
};
inline constexpr const char* kNoMouseVariable = "STIRPS_NO_MOUSE";
inline constexpr const char* kCursorVariable = "STIRPS_CURSOR";

class TerminalConsole : public Console {
 public:
  // Null, with the reason in error, when in or out is not a terminal. The
  // mouse is reported where the options, the environment and the
  // terminal's entry all allow it.
  static std::unique_ptr<TerminalConsole> Open(std::string& error, const TerminalOptions& options = {},
                                               int in = STDIN_FILENO, int out = STDOUT_FILENO);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Takes the terminal: raw modes, the set-up sequence, and what it showed
  // pushed into its scrollback.
  void Start();

  Keystroke ReadKey() override;
  void Wait(double seconds) override;
  void Beep() override;
  void Show(const ScreenImage& screen, FrameKind kind) override;
  void End(const ScreenImage& screen) override;

  // Puts the terminal's modes back as they were found, then the rest; safe
  // to call twice. After an abnormal end the cursor goes to a clean bottom
  // line, and what the terminal does not take at once is given up; after
  // a normal one the screen is erased from the cursor down for the shell.
  void Restore(bool abnormal);

 private:
  TerminalConsole(int in, int out, bool ownsOut, int outFoundFlags, const termios& saved, TerminalTraits traits,
                  KeyDialect dialect, Mouse mouse, bool cursorShown);

  void EnterRaw();
  // Hands the terminal back for a while or for good: modes first, then
  // the sequence without waiting.
  void HandBack();
  void PutBackOutputFlags();
  // Waits until `until` (monotonic seconds; kForever: without limit) or
  // until something happens: input, a signal, the Esc pause or a resize
  // settling. Acts on what came.
  void Pump(double until);
  void ReadInput();
  void TakeKeys();
  void ActOnSignals();
  void Suspend();
  void CheckSize();
  void Redraw();
  // Draws the frame last shown and rings the bell for the beeps since, in
  // one write; the bell rings at most once a frame. Frames are drawn only
  // when no key is waiting, so a burst of keys or a paste costs one.
  void Flush();
  void ShowNotice();
  // Waits for the terminal to take the bytes, and meanwhile for a signal
  // that ends the program or stops it.
  void Write(const std::string& bytes);
  void WriteWithoutWaiting(const std::string& bytes);

  int in_, out_;
  Mouse mouse_;
  bool ownsOut_;       // out_ is the console's own opening of the terminal
  int outFoundFlags_;  // out_'s file status flags as found; -1 when never changed
  termios saved_;
  SignalWatch signals_;
  TerminalRenderer renderer_;
  KeyDecoder decoder_;
  TypeAhead typeAhead_;
  ScreenImage wanted_{};
  bool frameDue_ = false;  // wanted_ has been shown and not drawn yet
  bool bellDue_ = false;   // a beep since the last frame was drawn
  bool bellRung_ = false;  // ... and the bell has rung for this frame already
  bool tooSmall_ = false;
  bool noticeShown_ = false;
  bool screenShown_ = false;
  // The program is waiting for a key, not for time: a mouse event that
  // comes now is kept. One that comes during a timed wait or a window's
  // opening is for a screen about to change, and is dropped, never kept
  // as type-ahead.
  bool awaitingKey_ = false;
  int rows_ = 25, cols_ = 80;
  bool restored_ = false;
  double escDue_ = 0;     // when a pending Esc becomes the Esc key
  double resizeDue_ = 0;  // when a burst of window changes is over; 0: none
  std::string output_;
};

// Runs the program on the terminal and turns every way out (its return,
// and each RunEnded the console throws) into a restored terminal and an
// exit status; a signal that ended the program is raised again so the
// parent sees it.
int RunOnTerminal(TerminalConsole& console, const std::function<void(Console&)>& program);

}  // namespace stirps
