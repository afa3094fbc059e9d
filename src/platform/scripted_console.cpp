/*
 * Plays a run without a terminal: Show keeps only the latest screen, and a later Wait stores a
 * copy of it in its event.
 */
#include "platform/scripted_console.h"

#include <utility>

namespace stirps {

ScriptedConsole::ScriptedConsole(std::vector<Keystroke> keys) : keys_(std::move(keys)) {}

void ScriptedConsole::AddKeys(const std::vector<Keystroke>& keys) {
  keys_.insert(keys_.end(), keys.begin(), keys.end());
}

Keystroke ScriptedConsole::ReadKey() {
  // The position does not move on the throw, so keys added afterwards are read next.
  if (keysRead_ == keys_.size()) throw RunEnded::KeysRanOut();
  return keys_[keysRead_++];
}

void ScriptedConsole::Wait(double seconds) {
  clock_ += seconds;
  if (recording_) events_.push_back({ConsoleEvent::Kind::Wait, seconds, lastShown_});
}

void ScriptedConsole::Beep() {
  ++beeps_;
  if (recording_) events_.push_back({ConsoleEvent::Kind::Beep, 0, {}});
}

void ScriptedConsole::Show(const ScreenImage& screen, FrameKind) {
  ++frames_;
  lastShown_ = screen;
  if (recording_) events_.push_back({ConsoleEvent::Kind::Frame, 0, {}});
}

// Neither counts a frame nor records an event, so frames() leaves this last screen out.
void ScriptedConsole::End(const ScreenImage& screen) {
  lastShown_ = screen;
  ended_ = true;
}

}  // namespace stirps
