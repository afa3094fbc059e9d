// The rules the whole program keeps after every key, whatever is typed:
// the window stack and save pool stay within their limits, a menu never
// stands on windows other than those a routine left for PrepareWorkArea,
// and the program ends only through "Quit".
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>

namespace stirps::fuzz {

struct InvariantBroken : std::logic_error {
  using std::logic_error::logic_error;
};

// Longer inputs are cut here, so that one run stays fast.
inline constexpr std::size_t kMaxKeysPerRun = 4096;

enum class ProgramEnd { Quit, KeysRanOut };

// Runs the whole program from start-up on the scripted console. The bytes
// are the key characters as the console gives them (0 starts an extended
// key, the next byte being its scan code). Throws InvariantBroken at the
// first broken rule.
ProgramEnd RunProgramChecked(std::span<const unsigned char> keys);

}  // namespace stirps::fuzz
