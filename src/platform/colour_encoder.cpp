/*
 * Builds the SGR sequences that give the terminal an attribute's colours, brightness and blink.
 * Sequence and Change both collect parameters through AppendChange, which leaves the form of a
 * colour to AppendColour, and wrap them in a single sequence. The encoder does not remember what
 * was last sent, so the caller of Change must know the terminal's present attribute.
 */
#include "platform/colour_encoder.h"

#include <array>

#include "platform/escapes.h"
#include "platform/palette.h"
#include "text/box_chars.h"

namespace stirps {

namespace {

// Classic colour order (black, blue, green, cyan, red, magenta, brown, grey)
// to ANSI's (black, red, green, yellow, blue, magenta, cyan, white).
constexpr std::array<int, 8> kAnsiOf = {0, 4, 2, 6, 1, 5, 3, 7};

// SGR parameters.
constexpr int kReset = 0, kBold = 1, kNotBold = 22, kBlink = 5, kNotBlink = 25, kReverse = 7, kNotReverse = 27;
constexpr int kForeground = 30, kBrightForeground = 90, kBackground = 40;
constexpr int kExtendedForeground = 38, kExtendedBackground = 48;
constexpr int kIndexed = 5, kDirect = 2;

}  // namespace

ColourEncoder::MonoLook ColourEncoder::MonoOf(int attr) {
  return {Reversed(attr), ForegroundOf(attr) >= 8, Blinks(attr)};
}

void ColourEncoder::AppendColour(std::string& params, bool background, int colour) const {
  using esc::AppendParameter;
  // The low three bits give the hue. Blue is 1 and maps to ANSI 4, so blue text is 30 + 4 = 34 and
  // bright blue, 9, is 90 + 4 = 94.
  const auto ansi = kAnsiOf[static_cast<std::size_t>(colour & 7)];
  if (colours_ == Colours::TrueColour) {
    // The palette is indexed by the whole colour, not the hue alone, so bright colours have their
    // own entries.
    const unsigned rgb = kClassicPalette[static_cast<std::size_t>(colour)];
    AppendParameter(params, background ? kExtendedBackground : kExtendedForeground);
    AppendParameter(params, kDirect);
    for (const int shift : {16, 8, 0}) AppendParameter(params, static_cast<int>((rgb >> shift) & 0xFF));
  } else if (colours_ == Colours::Ansi256 && colour == kBrown) {
    AppendParameter(params, background ? kExtendedBackground : kExtendedForeground);
    AppendParameter(params, kIndexed);
    AppendParameter(params, k256ColourBrown);
  } else if (background) {
    AppendParameter(params, kBackground + ansi);
  } else {
    AppendParameter(params, (colour < 8 ? kForeground : kBrightForeground) + ansi);
  }
}

void ColourEncoder::AppendChange(std::string& params, int from, int to) const {
  // After a reset the old colours are unknown, so both are sent even when they are black.
  const bool fresh = from < 0;
  if (colours_ == Colours::Mono) {
    // A reset has already cleared bold and reverse, so only those wanted need sending.
    const MonoLook was = fresh ? MonoLook{false, false, false} : MonoOf(from), now = MonoOf(to);
    if (was.bold != now.bold) esc::AppendParameter(params, now.bold ? kBold : kNotBold);
    if (was.reverse != now.reverse) esc::AppendParameter(params, now.reverse ? kReverse : kNotReverse);
  } else {
    if (fresh || ForegroundOf(from) != ForegroundOf(to)) AppendColour(params, false, ForegroundOf(to));
    if (fresh || BackgroundOf(from) != BackgroundOf(to)) AppendColour(params, true, BackgroundOf(to));
  }
  const bool blinkWas = !fresh && Blinks(from), blinkNow = Blinks(to);
  if (blinkWas != blinkNow) esc::AppendParameter(params, blinkNow ? kBlink : kNotBlink);
}

std::string ColourEncoder::Sequence(int attr) const {
  std::string params;
  esc::AppendParameter(params, kReset);
  AppendChange(params, -1, attr);
  return esc::Rendition(params);
}

std::string ColourEncoder::Change(int from, int to) const {
  std::string params;
  AppendChange(params, from, to);
  // An empty list must not be wrapped: SGR without parameters is a reset.
  return params.empty() ? params : esc::Rendition(params);
}

Cell ColourEncoder::Shown(const Cell& cell) const {
  // The replacement's attribute is plain black, which drops any background or blink the cell had.
  if (colours_ == Colours::Mono && cell.ch == kFullBlock && ForegroundOf(cell.attr) == kBlack) return {' ', kBlack};
  return cell;
}

}  // namespace stirps
