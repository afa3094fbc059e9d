#include "platform/cp437.h"

namespace stirps {

void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view codes) {
  std::string out;
  out.reserve(codes.size());
  for (char c : codes) AppendUtf8(out, kCp437Glyphs[static_cast<unsigned char>(c)]);
  return out;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    std::size_t extra = 0;
    char32_t u = 0;
    if (b < 0x80) {
      u = b;
    } else if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
      u = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      u = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      u = b & 0x07u;
    } else {
      ++i;  // a stray continuation or invalid lead byte
      continue;
    }
    bool ok = true;
    std::size_t taken = 0;  // continuation bytes that belong to this character
    for (std::size_t k = 1; k <= extra; ++k) {
      if (i + k >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      u = (u << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
      ++taken;
    }
    extra = taken;
    i += extra + 1;
    if (!ok) continue;
    const int code = b < 0x80 ? static_cast<int>(b) : UnicodeToCp437(u);
    if (code >= 0) out += static_cast<char>(code);
  }
  return out;
}

}  // namespace stirps
