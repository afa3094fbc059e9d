#include "decoder_invariants.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/keys.h"

namespace stirps::fuzz {

namespace {

std::vector<int> Drain(KeyDecoder& d) {
  std::vector<int> keys;
  while (d.HasKey()) keys.push_back(d.PopKey());
  return keys;
}

// Feeds the bytes, lets the Esc pause pass and takes every key.
std::vector<int> DecodeAll(KeyDecoder& d, std::span<const unsigned char> bytes) {
  std::size_t fed = 0;
  for (unsigned char b : bytes) {
    d.Feed(b);
    ++fed;
    // No byte makes more than one key character, Esc then a key aside,
    // which takes two bytes for two.
    if (d.KeysQueued() > fed) throw InvariantBroken("more key characters than bytes fed");
  }
  d.Expire();
  if (d.Pending()) throw InvariantBroken("a sequence is still pending after the Esc pause");
  return Drain(d);
}

void CheckWellFormed(const std::vector<int>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == keys::kExtended) {
      if (i + 1 == keys.size() || !keys::IsScanCode(keys[i + 1])) {
        throw InvariantBroken("an extended key without a known scan code");
      }
      ++i;
    } else if (const int flags = keys[i] & ~keys::kCodeMask;
               keys::CodeOf(keys[i]) == 0 || (flags & ~(keys::kLiteral | keys::kPasted | keys::kFolded)) != 0 ||
               (keys::IsPasted(keys[i]) && (flags & keys::kLiteral) == 0)) {
      throw InvariantBroken("a key character out of range: " + std::to_string(keys[i]));
    }
  }
}

void CheckPrintableAlone(KeyDecoder& d, unsigned char c) {
  d.Feed(c);
  if (d.Pending() || d.KeysQueued() != 1 || d.PopKey() != c) {
    throw InvariantBroken("printable byte " + std::to_string(c) + " typed alone did not arrive as itself");
  }
}

}  // namespace

void CheckDecoderOn(std::span<const unsigned char> bytes) {
  for (const KeyDialect dialect : {KeyDialect::Common, KeyDialect::LinuxConsole}) {
    KeyDecoder d(dialect);
    const std::vector<int> keys = DecodeAll(d, bytes);
    CheckWellFormed(keys);

    // After the pause the decoder is as good as new: the same bytes again
    // give the same keys, and a printable byte on its own is that key.
    if (DecodeAll(d, bytes) != keys) throw InvariantBroken("the same bytes decoded differently after a pause");
    const unsigned char printable = static_cast<unsigned char>(0x20 + (bytes.empty() ? 0 : bytes.back() % 95));
    CheckPrintableAlone(d, printable);
    KeyDecoder fresh(dialect);
    CheckPrintableAlone(fresh, printable);
  }
}

}  // namespace stirps::fuzz
