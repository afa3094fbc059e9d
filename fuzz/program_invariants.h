// The rules the whole program keeps after every key, whatever is typed:
// the window stack and save pool stay within their limits, a menu never
// stands on windows other than those a routine left for PrepareWorkArea,
// the mouse changes nothing in an entry, and the program ends only
// through "Quit".
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/keystroke.h"

namespace stirps {
struct Program;
}

namespace stirps::fuzz {

struct InvariantBroken : std::logic_error {
  using std::logic_error::logic_error;
};

// Longer inputs are cut here, so that one run stays fast (fuzz/run-fuzzers
// gives libFuzzer the same limit).
inline constexpr std::size_t kMaxKeysPerRun = 512;

enum class ProgramEnd { Quit, KeysRanOut };

// The keystrokes of a fuzz input, written as the classic keyboard's
// characters: a character as itself, an extended key as 0 then its scan
// code, 0 0 for a sequence that names no key; and the mouse as 0 255,
// then its action (left click, right click, wheel up, wheel down: the
// byte's low two bits), row and column (0 is taken as 1). A 0 at the very
// end, or a mouse event cut short, is no keystroke.
class ClassicKeys {
 public:
  explicit ClassicKeys(std::span<const unsigned char> bytes = {}) : bytes_(bytes) {}
  std::optional<Keystroke> Next();
  std::vector<Keystroke> All();

 private:
  std::span<const unsigned char> bytes_;
  std::size_t next_ = 0;
};

// Runs the whole program on a console that checks the rules at every frame
// and key. Start-up runs (and is checked) once, when the runner is made;
// each run then starts from a copy of the program as start-up left it,
// which is what a run from start-up would meet, as start-up reads no key.
class ProgramRunner {
 public:
  ProgramRunner();
  ~ProgramRunner();

  // The bytes are keystrokes as ClassicKeys reads them. Throws
  // InvariantBroken at the first broken rule. Then is shown the program as
  // the run left it; the run's copy is dropped before Run returns, so that
  // a run frees all it takes (libFuzzer looks for leaks where it does not).
  ProgramEnd Run(std::span<const unsigned char> keys, const std::function<void(const Program&)>& then = {});

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace stirps::fuzz
