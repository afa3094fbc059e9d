#include "platform/scripted_console.h"

namespace stirps {

ScriptedConsole::ScriptedConsole(std::vector<int> keys) : keys_(keys.begin(), keys.end()) {}

void ScriptedConsole::AddKeys(const std::vector<int>& keys) { keys_.insert(keys_.end(), keys.begin(), keys.end()); }

int ScriptedConsole::ReadKey() {
  if (keys_.empty()) throw KeysExhausted();
  const int key = keys_.front();
  keys_.pop_front();
  ++keysRead_;
  return key;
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

void ScriptedConsole::End(const ScreenImage& screen) {
  lastShown_ = screen;
  ended_ = true;
}

}  // namespace stirps
