// "soundex": names from the operands, or one a line from standard input.
//
// Names are read as the screen reads them (cli/name_text.h), so the code is
// the one the screen gives and the name is shown as the screen shows it.
#include <algorithm>
#include <string>

#include "cli/command_context.h"
#include "cli/name_batch.h"
#include "cli/name_text.h"
#include "soundex/soundex_code.h"
#include "soundex/soundex_coder_page.h"
#include "soundex/surname_prefix.h"
#include "text/readings.h"

namespace stirps {

namespace {

// Writes the answer for one entry; false when it holds no letter to code.
bool CodeOne(CommandContext& c, std::string_view entry, char& previousDigit, NameReader& reader) {
  const std::string_view name = reader.Read(TextField(entry));
  const SoundexKey key = SoundexKeyOf(name, previousDigit);
  if (key.nameStart == name.size()) return false;
  const std::string_view code(key.code.data(), key.code.size());
  if (c.plain) {
    c.out.Put(code);
    c.out.Put('\n');
    return true;
  }
  const std::string_view shown = name.substr(key.nameStart);
  const char first = key.code[0];  // the first letter as a capital, as it is shown
  c.out.Put(first);
  reader.PutShown(c, shown.substr(1));
  c.out.Put('\t');
  c.out.Put(code);
  // The prefix test reads the shown name, whose first letter is a capital.
  const char start[3] = {first, shown.size() > 1 ? shown[1] : '\0', shown.size() > 2 ? shown[2] : '\0'};
  if (HasSurnamePrefix(std::string_view(start, std::min<std::size_t>(shown.size(), 3)))) {
    c.out.Put('\t');
    c.out.Put(soundex_coder_page::kPrefixHint);
  }
  c.out.Put('\n');
  return true;
}

}  // namespace

int RunSoundex(CommandContext& c, Operands operands) {
  char previousDigit = '\0';
  NameReader reader;
  return AnswerNames(c, operands, [&](std::string_view entry) { return CodeOne(c, entry, previousDigit, reader); });
}

}  // namespace stirps
