// A console for tests and replays: keys come from a script, time is a
// virtual clock (a wait advances it and returns at once), and beeps, waits
// and shown frames are recorded.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/console.h"

namespace stirps {

struct ConsoleEvent {
  enum class Kind { Beep, Frame, Wait };
  Kind kind;
  double seconds = 0;    // for Wait
  ScreenImage screen{};  // for Wait: what was shown during it
};

class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(std::vector<Keystroke> keys = {});

  void AddKeys(const std::vector<Keystroke>& keys);
  // Keeping every event costs memory on long runs; counts are always kept.
  void SetRecording(bool on) { recording_ = on; }

  // The script's next key; RunEnded::KeysRanOut when there is none.
  Keystroke ReadKey() override;
  void Wait(double seconds) override;
  void Beep() override;
  void Show(const ScreenImage& screen, FrameKind kind) override;
  void End(const ScreenImage& screen) override;

  double clock() const { return clock_; }
  bool ended() const { return ended_; }
  std::size_t keysLeft() const { return keys_.size() - keysRead_; }
  std::size_t keysRead() const { return keysRead_; }
  const std::vector<ConsoleEvent>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  int beeps() const { return beeps_; }
  int frames() const { return frames_; }
  const ScreenImage& lastShown() const { return lastShown_; }

 private:
  std::vector<Keystroke> keys_;  // those read stay: a list that shrinks as it is read would hide a slow leak
  std::vector<ConsoleEvent> events_;
  ScreenImage lastShown_{};
  double clock_ = 0;
  std::size_t keysRead_ = 0;
  int beeps_ = 0;
  int frames_ = 0;
  bool ended_ = false;
  bool recording_ = true;
};

}  // namespace stirps
