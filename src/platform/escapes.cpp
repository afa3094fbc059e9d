/*
 * Spells out terminal control sequences as strings and sends nothing itself. Most go through Csi,
 * which handles a single count, or Private, which adds the '?' of the DEC modes.
 */
#include "platform/escapes.h"

#include <charconv>

namespace stirps::esc {

namespace {

constexpr std::string_view kEsc = "\x1b";

void AppendNumber(std::string& out, int n) {
  char buffer[16];
  // to_chars writes no terminating NUL, so the returned end marks the length; 16 bytes hold any
  // 32-bit int with its sign.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
  out.append(buffer, end);
}

// CSI n final, n left out when it is 1.
std::string Csi(int n, char final) {
  std::string out(kCsi);
  // Only 1 is left out. A 0 is written, and terminals commonly take it as 1, so it does not mean
  // "no move".
  if (n != 1) AppendNumber(out, n);
  out += final;
  return out;
}

std::string Private(DECMode mode, char final) {
  std::string out(kCsi);
  out += '?';
  AppendNumber(out, static_cast<int>(mode));
  out += final;
  return out;
}

}  // namespace

std::string SetMode(DECMode mode) { return Private(mode, 'h'); }
std::string ResetMode(DECMode mode) { return Private(mode, 'l'); }

std::string KeypadNumeric() { return std::string(kEsc) + '>'; }

std::string CursorTo(int row, int col) {
  std::string out(kCsi);
  AppendNumber(out, row);
  // Row 5, column 1 becomes CSI 5 H; column 9 makes it CSI 5;9 H.
  if (col != 1) {
    out += ';';
    AppendNumber(out, col);
  }
  out += 'H';
  return out;
}

std::string CursorUp(int n) { return Csi(n, 'A'); }
std::string CursorDown(int n) { return Csi(n, 'B'); }
std::string CursorForward(int n) { return Csi(n, 'C'); }
std::string CursorBack(int n) { return Csi(n, 'D'); }
std::string CursorColumn(int col) { return Csi(col, 'G'); }
std::string CursorRow(int row) { return Csi(row, 'd'); }

std::string EraseCharacters(int n) { return Csi(n, 'X'); }
std::string EraseToLineEnd() { return std::string(kCsi) + 'K'; }
std::string EraseToScreenEnd() { return std::string(kCsi) + 'J'; }
// Erasing with 2J leaves the cursor where it is, so H moves it home first.
std::string ClearScreen() { return std::string(kCsi) + 'H' + std::string(kCsi) + "2J"; }

std::string RepeatCharacter(int n) { return Csi(n, 'b'); }

void AppendParameter(std::string& params, int n) {
  if (!params.empty()) params += ';';
  AppendNumber(params, n);
}

std::string Rendition(std::string_view params) {
  std::string out(kCsi);
  out += params;
  out += 'm';
  return out;
}
std::string DefaultRendition() { return Rendition("0"); }

}  // namespace stirps::esc
