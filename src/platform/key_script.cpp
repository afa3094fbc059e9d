#include "platform/key_script.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/key_decoder.h"
#include "platform/keys.h"

namespace stirps {

namespace {

constexpr std::string_view kPasteOpen = "<Paste>";
constexpr std::string_view kPasteClose = "</Paste>";
constexpr std::string_view kAltPrefix = "Alt-";

// Every key of the keyboard table by name, alone and with "Shift-",
// "Ctrl-" and "Alt-"; Esc, lt and Unknown besides.
const std::map<std::string, Keystroke, std::less<>>& NamedKeys() {
  static const std::map<std::string, Keystroke, std::less<>> named = [] {
    std::map<std::string, Keystroke, std::less<>> m;
    for (const keys::KeyForms& k : keys::kKeyForms) {
      const std::string name(k.name);
      m[name] = k.plain;
      m["Shift-" + name] = k.shift;
      m["Ctrl-" + name] = k.ctrl;
      m["Alt-" + name] = k.alt;
    }
    m["Esc"] = keys::Chr(keys::kEsc);
    m["lt"] = keys::Chr('<');
    m["Unknown"] = Keystroke::Unnamed();
    return m;
  }();
  return named;
}

// The keys the decoder makes of bytes a terminal sends in one burst.
std::vector<Keystroke> Decoded(std::string_view bytes) {
  KeyDecoder decoder;
  for (char c : bytes) decoder.Feed(static_cast<unsigned char>(c));
  decoder.Expire();
  std::vector<Keystroke> out;
  while (decoder.HasKey()) out.push_back(decoder.PopKey());
  return out;
}

// The text of a paste as the terminal would send it: names inside stand
// for <lt>, a line break <Enter> and a Tab <Tab>; line breaks in the script
// are line breaks of the pasted text.
std::string PastedBytes(std::string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') {
      bytes += text[i];
      continue;
    }
    const auto close = text.find('>', i + 1);
    const std::string_view name = text.substr(i + 1, close == std::string_view::npos ? close : close - i - 1);
    if (close != std::string_view::npos && name == "lt") {
      bytes += '<';
    } else if (close != std::string_view::npos && name == "Enter") {
      bytes += '\r';
    } else if (close != std::string_view::npos && name == "Tab") {
      bytes += '\t';
    } else {
      throw KeyScriptError("unknown key name <" + std::string(name) + "> in a paste in the key script");
    }
    i = close;
  }
  return bytes;
}

// The mouse's names, each with the SGR button number a terminal sends for
// it, and whether a release follows the press (none does for the wheel).
struct MouseName {
  std::string_view name;
  int button;
  bool released;
  bool needsCell;
};
constexpr MouseName kMouseNames[] = {
    {"Click", 0, true, true},
    {"RightClick", 2, true, true},
    {"WheelUp", 64, false, false},
    {"WheelDown", 65, false, false},
};

// "12,40" as a row and a column from 1.
std::optional<std::pair<int, int>> CellOf(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  int numbers[2] = {0, 0};
  const std::string_view parts[2] = {text.substr(0, comma), text.substr(comma + 1)};
  for (int i = 0; i < 2; ++i) {
    if (parts[i].empty() || parts[i].size() > 4) return std::nullopt;
    for (const char c : parts[i]) {
      if (c < '0' || c > '9') return std::nullopt;
      numbers[i] = numbers[i] * 10 + (c - '0');
    }
    if (numbers[i] < 1) return std::nullopt;
  }
  return std::pair{numbers[0], numbers[1]};
}

// A mouse event by name, with its cell ("Click 12,40"; the wheel's cell
// may be left out: 1,1), as the terminal reports it in SGR form.
std::optional<Keystroke> MouseKey(std::string_view name) {
  const auto space = name.find(' ');
  const std::string_view word = name.substr(0, space);
  for (const MouseName& m : kMouseNames) {
    if (m.name != word) continue;
    std::optional<std::pair<int, int>> cell{{1, 1}};
    if (space != std::string_view::npos) {
      cell = CellOf(name.substr(space + 1));
    } else if (m.needsCell) {
      cell.reset();
    }
    if (!cell) return std::nullopt;
    const std::string report =
        "\x1b[<" + std::to_string(m.button) + ';' + std::to_string(cell->second) + ';' + std::to_string(cell->first);
    const std::vector<Keystroke> events = Decoded(report + 'M' + (m.released ? report + 'm' : ""));
    if (events.size() == 1) return events.front();
  }
  return std::nullopt;
}

std::optional<Keystroke> NamedKey(std::string_view name) {
  if (const auto it = NamedKeys().find(name); it != NamedKeys().end()) return it->second;
  if (const std::optional<Keystroke> mouse = MouseKey(name)) return mouse;
  // Alt with one printable character, as the terminal sends it: Esc, then the character.
  if (name.size() == kAltPrefix.size() + 1 && name.starts_with(kAltPrefix) && name.back() >= 0x20 &&
      name.back() <= 0x7E) {
    const std::vector<Keystroke> typed = Decoded(std::string("\x1b") + name.back());
    if (typed.size() == 1) return typed.front();
  }
  return std::nullopt;
}

}  // namespace

std::vector<Keystroke> ParseKeyScript(std::string_view script) {
  std::vector<Keystroke> out;
  std::string plain;
  auto flush = [&] {
    const std::vector<Keystroke> typed = Decoded(plain);
    out.insert(out.end(), typed.begin(), typed.end());
    plain.clear();
  };
  for (std::size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (c == '\n' || c == '\r') continue;
    if (c != '<') {
      plain += c;
      continue;
    }
    flush();
    if (script.substr(i).starts_with(kPasteOpen)) {
      const std::size_t from = i + kPasteOpen.size();
      const auto end = script.find(kPasteClose, from);
      if (end == std::string_view::npos) throw KeyScriptError("<Paste> without </Paste> in the key script");
      const std::vector<Keystroke> pasted =
          Decoded("\x1b[200~" + PastedBytes(script.substr(from, end - from)) + "\x1b[201~");
      out.insert(out.end(), pasted.begin(), pasted.end());
      i = end + kPasteClose.size() - 1;
      continue;
    }
    const auto close = script.find('>', i + 1);
    const std::string_view name =
        close == std::string_view::npos ? script.substr(i + 1) : script.substr(i + 1, close - i - 1);
    const auto key = close == std::string_view::npos ? std::nullopt : NamedKey(name);
    if (!key) throw KeyScriptError("unknown key name <" + std::string(name) + "> in the key script");
    out.push_back(*key);
    i = close;
  }
  flush();
  return out;
}

}  // namespace stirps
