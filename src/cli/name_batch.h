// The loop of a sub-command that answers names one at a time ("soundex",
// "dm"): the names are its operands, or with none (or "-") one a line from
// standard input, however many lines and however long.
#pragma once

#include <string_view>

#include "cli/command_context.h"

namespace stirps {

// What the loop needs besides the answer, shared by every such command.
namespace name_batch {

bool ReadsLines(Operands operands);
// A line whose name runs past what the reader keeps of it.
bool NameWasCut(const Line& line);
// Reports entry `number` ("line 3: ...", "name 2: ...") as refused for
// having no letter or, with `tooLong`, for a name that was cut.
int RefuseEntry(CommandContext& c, std::string_view kind, long long number, bool tooLong = false);
// The batch's status once the reader has stopped: a read error decides it.
int Ended(CommandContext& c, const LineReader& lines, int status);

}  // namespace name_batch

// `answer(entry)` writes the answer for one entry (an operand or a line,
// whose first field is the name) and gives true; false when the entry holds
// nothing to answer. A refused entry is reported with its number and the
// rest are still answered. A line is kept up to LineReader::kKeptBytes: one
// whose name does not end within them is refused as too long. The batch
// stops at the first write that fails, and at a read that fails, which is
// reported. Gives the exit status.
//
// The answer is a template parameter, so that it is inlined into the loop:
// a call through a pointer for each of millions of lines costs a sixth of
// the batch's speed.
template <typename Answer>
int AnswerNames(CommandContext& c, Operands operands, Answer&& answer) {
  int status = kExitAnswered;
  if (!name_batch::ReadsLines(operands)) {
    for (std::size_t i = 0; i < operands.size() && c.out.Error() == 0; ++i) {
      if (!answer(operands[i])) status = name_batch::RefuseEntry(c, "name", static_cast<long long>(i) + 1);
    }
    return status;
  }
  LineReader lines(c.in, c.out, c.err);
  Line line;
  for (long long number = 1; c.out.Error() == 0 && lines.Next(line); ++number) {
    if (line.cut && name_batch::NameWasCut(line)) {
      status = name_batch::RefuseEntry(c, "line", number, true);
    } else if (!answer(line.text)) {
      status = name_batch::RefuseEntry(c, "line", number);
    }
  }
  return name_batch::Ended(c, lines, status);
}

}  // namespace stirps
