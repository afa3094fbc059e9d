#include "platform/key_script.h"

#include <map>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace stirps {

namespace {

const std::map<std::string, std::vector<int>, std::less<>>& NamedKeys() {
  using namespace keys;
  static const std::map<std::string, std::vector<int>, std::less<>> named = [] {
    std::map<std::string, std::vector<int>, std::less<>> m = {
        {"Enter", {kEnter}},        {"Esc", {kEsc}},         {"Bksp", {kBackspace}},
        {"Tab", {kTab}},            {"lt", {'<'}},           {"Up", {0, kUp}},
        {"Down", {0, kDown}},       {"Left", {0, kLeft}},    {"Right", {0, kRight}},
        {"Home", {0, kHome}},       {"End", {0, kEnd}},      {"PgUp", {0, kPgUp}},
        {"PgDn", {0, kPgDn}},       {"Ins", {0, kIns}},      {"Del", {0, kDel}},
        {"F11", {0, kF11}},         {"F12", {0, kF12}},
    };
    for (int f = 1; f <= 10; ++f) {
      std::string name = "F";
      name += std::to_string(f);
      m[name] = {0, kF1 + f - 1};
    }
    return m;
  }();
  return named;
}

}  // namespace

std::vector<int> ParseKeyScript(std::string_view script) {
  std::vector<int> out;
  std::string plain;
  auto flush = [&] {
    for (char c : Utf8ToCp437(plain)) out.push_back(static_cast<unsigned char>(c));
    plain.clear();
  };
  for (std::size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (c == '\n' || c == '\r') continue;
    if (c == '<') {
      const auto close = script.find('>', i + 1);
      const std::string_view name =
          close == std::string_view::npos ? script.substr(i + 1) : script.substr(i + 1, close - i - 1);
      const auto it = NamedKeys().find(name);
      if (close == std::string_view::npos || it == NamedKeys().end()) {
        throw KeyScriptError("unknown key name <" + std::string(name) + "> in the key script");
      }
      flush();
      out.insert(out.end(), it->second.begin(), it->second.end());
      i = close;
      continue;
    }
    plain += c;
  }
  flush();
  return out;
}

}  // namespace stirps
