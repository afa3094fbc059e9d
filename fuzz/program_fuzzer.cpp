// libFuzzer target: arbitrary bytes as keys to the whole program.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "program_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    // Made once: start-up is the same for every input, so it runs only here.
    static stirps::fuzz::ProgramRunner runner;
    runner.Run({data, size});
  } catch (const stirps::fuzz::InvariantBroken& e) {
    std::fprintf(stderr, "stirps program fuzzer: %s\n", e.what());
    std::abort();
  }
  return 0;
}
