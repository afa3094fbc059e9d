// "soundex": names from the operands, or one a line from standard input.
//
// Names are read as the screen reads them (cli/name_text.h), so the code is
// the one the screen gives and the name is shown as the screen shows it.
#include <algorithm>
#include <string>

#include "cli/command_context.h"
#include "cli/name_text.h"
#include "soundex/soundex_code.h"
#include "soundex/soundex_coder_page.h"
#include "soundex/surname_prefix.h"
#include "text/message_texts.h"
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

class SoundexAnswer : public NameAnswer {
 public:
  bool Answer(CommandContext& c, std::string_view entry) override { return CodeOne(c, entry, previousDigit_, reader_); }

 private:
  char previousDigit_ = '\0';
  NameReader reader_;
};

int CodeLines(CommandContext& c, NameAnswer& answer) {
  LineReader lines(c.in, c.out, c.err);
  int status = kExitAnswered;
  std::string_view line;
  for (long long number = 1; lines.Next(line); ++number) {
    if (answer.Answer(c, line)) continue;
    Refuse(c, "line " + std::to_string(number) + ": " + std::string(kInvalidNameText.fault));
    status = kExitRefused;
  }
  return status;
}

}  // namespace

int CodeNames(CommandContext& c, Operands operands, NameAnswer& answer) {
  if (operands.empty() || (operands.size() == 1 && operands[0] == "-")) return CodeLines(c, answer);
  int status = kExitAnswered;
  for (std::size_t i = 0; i < operands.size(); ++i) {
    if (answer.Answer(c, operands[i])) continue;
    Refuse(c, "name " + std::to_string(i + 1) + ": " + std::string(kInvalidNameText.fault));
    status = kExitRefused;
  }
  return status;
}

int RunSoundex(CommandContext& c, Operands operands) {
  SoundexAnswer answer;
  return CodeNames(c, operands, answer);
}

}  // namespace stirps
