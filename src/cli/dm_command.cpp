// "dm": the Daitch-Mokotoff codes of names, from the operands or one a line
// from standard input, read as "soundex" reads them; the chart's Ą, Ę and Ţ,
// which the screen cannot store, keep their own rows here.
#include <string>

#include "cli/command_context.h"
#include "cli/name_batch.h"
#include "cli/name_text.h"
#include "soundex/daitch_mokotoff.h"
#include "text/readings.h"

namespace stirps {

namespace {

// Writes the answer for one entry; false when it holds no letter to code.
bool CodeOne(CommandContext& c, std::string_view entry, DmTypedName& name, DaitchMokotoffCoder& coder) {
  ReadDmTypedName(TextField(entry), name);
  const DaitchMokotoffResult& result = coder.CodeLetters(name.letters);
  if (!result.hasLetters) return false;
  if (!c.plain) {
    PutShown(c, DmShownName(name.text));
    c.out.Put('\t');
  }
  for (std::size_t i = 0; i < result.codes.size(); ++i) {
    if (i > 0) c.out.Put(' ');
    c.out.Put(std::string_view(result.codes[i].data(), result.codes[i].size()));
  }
  c.out.Put('\n');
  return true;
}

}  // namespace

int RunDm(CommandContext& c, Operands operands) {
  DmTypedName name;
  DaitchMokotoffCoder coder;
  return AnswerNames(c, operands, [&](std::string_view entry) { return CodeOne(c, entry, name, coder); });
}

}  // namespace stirps
