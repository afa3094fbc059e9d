#include "cli/name_batch.h"

#include <string>

#include "text/message_texts.h"
#include "text/readings.h"

namespace stirps::name_batch {

namespace {

constexpr std::string_view kNameTooLong = "Name too long.";

}  // namespace

bool ReadsLines(Operands operands) { return operands.empty() || (operands.size() == 1 && operands[0] == "-"); }

// The name ends at the cut when it found no end of its own before it.
bool NameWasCut(const Line& line) {
  if (!line.cut) return false;
  const std::string_view name = TextField(line.text);
  return name.data() + name.size() == line.text.data() + line.text.size();
}

int RefuseEntry(CommandContext& c, std::string_view kind, long long number, bool tooLong) {
  return Refuse(c, std::string(kind) + " " + std::to_string(number) + ": " +
                       std::string(tooLong ? kNameTooLong : kInvalidNameText.fault));
}

int Ended(CommandContext& c, const LineReader& lines, int status) {
  return lines.Error() != 0 ? ReportIoError(c, "standard input", lines.Error()) : status;
}

}  // namespace stirps::name_batch
