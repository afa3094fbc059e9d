#include "decoder_invariants.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/keys.h"

namespace stirps::fuzz {

namespace {

void Drain(KeyDecoder& d, std::vector<Keystroke>& keys) {
  while (d.HasKey()) keys.push_back(d.PopKey());
}

// The characters a keystroke is on the classic keyboard: two for an
// extended key (0 and the scan code) and for a sequence that names no key;
// none for the mouse, which is no key.
std::size_t ClassicLength(const Keystroke& k) {
  switch (k.kind) {
    case Keystroke::Kind::Character: return 1;
    case Keystroke::Kind::Mouse: return 0;
    case Keystroke::Kind::Extended:
    case Keystroke::Kind::Unnamed: break;
  }
  return 2;
}

// The shortest mouse report: ESC [ M and three bytes.
constexpr std::size_t kShortestMouseReport = 6;

// Feeds the bytes, lets the Esc pause pass and takes every key.
std::vector<Keystroke> DecodeAll(KeyDecoder& d, std::span<const unsigned char> bytes) {
  std::vector<Keystroke> keys;
  keys.reserve(bytes.size());  // never more keys than bytes
  std::size_t fed = 0, given = 0, mice = 0;
  for (unsigned char b : bytes) {
    d.Feed(b);
    ++fed;
    const std::size_t before = keys.size();
    Drain(d, keys);
    for (std::size_t i = before; i < keys.size(); ++i) {
      given += ClassicLength(keys[i]);
      mice += keys[i].kind == Keystroke::Kind::Mouse;
    }
    // No byte makes more than one key character, Esc then a key aside,
    // which takes two bytes for two.
    if (given > fed) throw InvariantBroken("more key characters than bytes fed");
    if (mice * kShortestMouseReport > fed) throw InvariantBroken("more mouse events than reports fed");
  }
  d.Expire();
  if (d.Pending()) throw InvariantBroken("a sequence is still pending after the Esc pause");
  Drain(d, keys);
  return keys;
}

// Each keystroke is one of those its factories make.
void CheckWellFormed(const std::vector<Keystroke>& keys) {
  for (const Keystroke& k : keys) {
    switch (k.kind) {
      case Keystroke::Kind::Character:
        if (const Keystroke unfolded = k.Folded(false);
            k.code == 0 || !(unfolded == Keystroke::Char(k.code) || unfolded == Keystroke::Literal(k.code) ||
                             unfolded == Keystroke::Pasted(k.code))) {
          throw InvariantBroken("a key character out of range: " + std::to_string(k.code));
        }
        break;
      case Keystroke::Kind::Extended:
        if (k != Keystroke::Ext(k.scan) || !keys::IsScanCode(k.scan)) {
          throw InvariantBroken("an extended key without a known scan code");
        }
        break;
      case Keystroke::Kind::Unnamed:
        if (k != Keystroke::Unnamed()) throw InvariantBroken("an unnamed keystroke that carries something");
        break;
      case Keystroke::Kind::Mouse:
        if (k.row < 1 || k.col < 1 || k != Keystroke::Mouse(k.action(), k.row, k.col)) {
          throw InvariantBroken("a mouse event without a known action and a cell");
        }
        break;
    }
  }
}

void CheckPrintableAlone(KeyDecoder& d, unsigned char c) {
  d.Feed(c);
  if (d.Pending() || d.KeysQueued() != 1 || d.PopKey() != Keystroke::Char(c)) {
    throw InvariantBroken("printable byte " + std::to_string(c) + " typed alone did not arrive as itself");
  }
}

}  // namespace

void CheckDecoderOn(std::span<const unsigned char> bytes) {
  for (const KeyDialect dialect : {KeyDialect::Common, KeyDialect::LinuxConsole}) {
    KeyDecoder d(dialect);
    const std::vector<Keystroke> keys = DecodeAll(d, bytes);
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
