// "dm": the Daitch-Mokotoff codes of names, from the operands or one a line
// from standard input, read as "soundex" reads them; the chart's Ą, Ę and Ţ,
// which the screen cannot store, keep their own rows here.
#include <string>

#include "cli/command_context.h"
#include "cli/name_text.h"
#include "soundex/daitch_mokotoff.h"
#include "text/readings.h"

namespace stirps {

namespace {

class DmAnswer : public NameAnswer {
 public:
  bool Answer(CommandContext& c, std::string_view entry) override {
    ReadDmTypedName(TextField(entry), name_);
    const DaitchMokotoffResult& result = coder_.CodeLetters(name_.letters);
    if (!result.hasLetters) return false;
    if (!c.plain) {
      PutShown(c, DmShownName(name_.text));
      c.out.Put('\t');
    }
    for (std::size_t i = 0; i < result.codes.size(); ++i) {
      if (i > 0) c.out.Put(' ');
      c.out.Put(std::string_view(result.codes[i].data(), result.codes[i].size()));
    }
    c.out.Put('\n');
    return true;
  }

 private:
  DmTypedName name_;
  DaitchMokotoffCoder coder_;
};

}  // namespace

int RunDm(CommandContext& c, Operands operands) {
  DmAnswer answer;
  return CodeNames(c, operands, answer);
}

}  // namespace stirps
