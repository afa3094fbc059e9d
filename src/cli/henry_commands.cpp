// "henry" and "henry-letter".
#include <string>

#include "cli/command_context.h"
#include "henry/henry_equivalency_page.h"
#include "henry/henry_equivalency_text.h"
#include "henry/henry_letter_entry.h"
#include "henry/henry_number.h"
#include "henry/henry_relationship_text.h"
#include "text/message_texts.h"
#include "text/readings.h"

namespace stirps {

int RunHenry(CommandContext& c, Operands operands) {
  const HenryParse parsed = ParseHenryNumber(TextField(operands[0]));
  if (!parsed.valid) return Refuse(c, kInvalidNumberText.fault);
  // The sentences are the answer itself, so --plain leaves them as they are.
  for (const std::string& sentence : HenryLineSentences(HenryLineOfDescent(parsed.number))) PutLine(c, sentence);
  return kExitAnswered;
}

int RunHenryLetter(CommandContext& c, Operands operands) {
  const HenryLetterEntry entry = ReadHenryLetterEntry(TextField(operands[0]));
  switch (entry.request) {
    case HenryLetterRequest::kInvalid: return Refuse(c, kInvalidNumberText.fault);
    case HenryLetterRequest::kTable: {
      // The table window's rows in order, a blank line where it has one.
      int row = 1;
      for (const auto& line : henry_equivalency_page::kTable) {
        for (; row < line.row; ++row) PutLine(c, "");
        PutLine(c, line.text);
        ++row;
      }
      return kExitAnswered;
    }
    case HenryLetterRequest::kLetter: break;
  }
  if (c.plain) {
    PutLine(c, std::to_string(HenryLetterValue(entry.letter)));
  } else {
    const HenryEquivalencyWording wording = PhraseHenryEquivalency(entry.letter);
    PutLine(c, wording.letter);
    PutLine(c, wording.value);
  }
  return kExitAnswered;
}

}  // namespace stirps
