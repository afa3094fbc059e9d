// stirps-replay [--attrs] [--cursor] [--events] [--last-wait] [--svg FILE] < script
//
// Runs the whole program on the scripted console from the key script on
// standard input, then prints the screen as 25 lines of 80 characters.
// --attrs adds 25 lines of attribute bytes in hex; --cursor a line that
// says where the terminal's cursor stands (see screen_text.h); --events adds one line
// per beep, shown frame and timed wait (with the screen shown during it).
// --last-wait prints (and draws) the screen shown during the last timed
// wait instead of the final one: a message box, a hint, the welcome window.
// --svg FILE also writes the final screen as an SVG picture to FILE; the
// text output on standard output stays as it is.
// Exit status: 0, or 2 for a bad option or key script, 1 when FILE cannot
// be written or --last-wait finds no timed wait.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/key_script.h"
#include "platform/scripted_console.h"
#include "screen_svg.h"
#include "screen_text.h"
#include "shell/menu_tree.h"
#include "shell/program.h"

namespace {

using namespace stirps;

std::string Seconds(double s) {
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, s);
  return std::string(buffer, r.ptr);
}

}  // namespace

constexpr const char* kUsage =
    "usage: stirps-replay [--attrs] [--cursor] [--events] [--last-wait] [--svg FILE] < script\n";

int main(int argc, char** argv) {
  bool attrs = false;
  bool cursor = false;
  bool events = false;
  bool lastWait = false;
  std::string svgFile;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--attrs") {
      attrs = true;
    } else if (arg == "--cursor") {
      cursor = true;
    } else if (arg == "--events") {
      events = true;
    } else if (arg == "--last-wait") {
      lastWait = true;
    } else if (arg == "--svg" && i + 1 < argc && argv[i + 1][0] != '\0') {
      svgFile = argv[++i];
    } else if (arg == "--svg") {
      std::cerr << "stirps-replay: --svg needs a file name\n" << kUsage;
      return 2;
    } else {
      std::cerr << "stirps-replay: unknown option " << arg << '\n' << kUsage;
      return 2;
    }
  }
  const std::string script((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  std::vector<Keystroke> keys;
  try {
    keys = ParseKeyScript(script);
  } catch (const KeyScriptError& e) {
    std::cerr << "stirps-replay: " << e.what() << '\n';
    return 2;
  }
  ScriptedConsole console(keys);
  console.SetRecording(events || lastWait);
  auto program = std::make_unique<Program>(console);
  try {
    RunProgram(*program);
  } catch (const RunEnded&) {  // the keys ran out: the screen is shown as they left it
  }
  const ScreenImage* shown = &program->ui.screen.image;
  if (lastWait) {
    shown = nullptr;
    for (const auto& e : console.events()) {
      if (e.kind == ConsoleEvent::Kind::Wait) shown = &e.screen;
    }
    if (shown == nullptr) {
      std::cerr << "stirps-replay: --last-wait: the keys lead to no timed wait\n";
      return 1;
    }
  }
  const ScreenImage& image = *shown;
  std::string out = ScreenText(image, attrs, cursor);
  if (events) {
    for (const auto& e : console.events()) {
      switch (e.kind) {
        case ConsoleEvent::Kind::Beep: out += "beep\n"; break;
        case ConsoleEvent::Kind::Frame: out += "frame\n"; break;
        case ConsoleEvent::Kind::Wait:
          out += "wait " + Seconds(e.seconds) + '\n';
          for (int r = 1; r <= kScreenRows; ++r) out += "| " + ScreenRowText(e.screen, r) + '\n';
          break;
      }
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (!svgFile.empty()) {
    const std::string svg = ScreenSvg(image);
    std::ofstream file(svgFile, std::ios::binary | std::ios::trunc);
    file.write(svg.data(), static_cast<std::streamsize>(svg.size()));
    file.close();
    if (!file) {
      std::cerr << "stirps-replay: cannot write " << svgFile << '\n';
      return 1;
    }
  }
  return 0;
}
