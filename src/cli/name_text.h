// Names on the command line are read as the screen reads a typed entry:
// UTF-8 turned into code page 437, a Latin letter with a mark that the page
// lacks as its base letter, any other character it lacks as the stand-in.
// They are written back as the screen shows them, each code as its glyph,
// so that a tab or a line break inside a name (○, ◙) never splits a line
// or a field of the output.
#pragma once

#include <string>
#include <string_view>

#include "cli/command_context.h"

namespace stirps {

// Code page 437 text as UTF-8, on standard output.
void PutShown(CommandContext& c, std::string_view text);

// Reads names one after another, reusing its memory.
class NameReader {
 public:
  // The name in code page 437, valid until the next call. Printable ASCII,
  // nearly every name, is already its own reading and is not copied.
  std::string_view Read(std::string_view utf8);

  // Part of the name last read, as UTF-8 on standard output.
  void PutShown(CommandContext& c, std::string_view part) const;

 private:
  [[gnu::noinline]] std::string_view Convert(std::string_view utf8);  // kept out of the common path

  std::string buffer_;
  bool asTyped_ = false;  // the name was printable ASCII, shown as it came
};

}  // namespace stirps
