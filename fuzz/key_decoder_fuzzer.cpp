// libFuzzer target: arbitrary raw terminal bytes to the key decoder.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "decoder_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    stirps::fuzz::CheckDecoderOn({data, size});
  } catch (const stirps::fuzz::InvariantBroken& e) {
    std::fprintf(stderr, "stirps key decoder fuzzer: %s\n", e.what());
    std::abort();
  }
  return 0;
}
