// The rules the key decoder keeps for any bytes a terminal may send, in
// every dialect: every byte is taken, nothing stays half-decoded once the
// Esc pause has passed, only well-formed keys come out, and printable
// ASCII typed alone arrives as itself.
#pragma once

#include <span>

#include "program_invariants.h"

namespace stirps::fuzz {

// Throws InvariantBroken at the first broken rule.
void CheckDecoderOn(std::span<const unsigned char> bytes);

}  // namespace stirps::fuzz
