// The real terminal's signals. Every signal whose default action ends the
// process is listed once, in terminal_signals.cpp, with what is done about
// it, so that no way out leaves the terminal raw.
#pragma once

#include <termios.h>

#include <string>

namespace stirps {

// How the terminal is put back from a crash handler, with nothing but
// async-signal-safe calls: its modes first, then the sequence, written
// without waiting.
struct CrashRestore {
  int modesFd = -1;
  termios modes{};
  int outFd = -1;
  std::string sequence;
  int outFlags = -1;  // file status flags to put back on outFd; -1 when they were never changed
};

// Installs the handlers for the life of the object and puts back the
// dispositions it found when it goes. Only one may exist at a time.
class SignalWatch {
 public:
  explicit SignalWatch(const CrashRestore& crash);
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Readable whenever a signal has arrived; Drain empties it.
  int fd() const;
  void Drain();

  // Whether any signal has arrived since this was last asked: a check cheap
  // enough for every key, to be followed by taking each that matters.
  bool Arrived();
  // Whether sig has arrived since it was last taken.
  bool Take(int sig);
  // A signal that has arrived and ends the program, or 0.
  int TakeEnding();

  // The terminal has been put back normally: a crash from now on leaves it be.
  void Disarm();
  // The terminal is the program's again (after a stop).
  void Arm();

  // Stops the process as SIGTSTP would by default; returns once continued.
  static void StopHere();
};

}  // namespace stirps
