// "cousin" and "common".
#include <optional>
#include <string>

#include "cli/command_context.h"
#include "relationship/common_ancestor_relationship.h"
#include "relationship/common_ancestor_text.h"
#include "relationship/cousin_answer.h"
#include "relationship/cousin_answer_text.h"
#include "text/message_texts.h"
#include "text/readings.h"

namespace stirps {

int RunCousin(CommandContext& c, Operands operands) {
  const double left = NumberReading(operands[0]);
  const double top = NumberReading(operands[1]);
  if (!IsCousinNumber(left) || !IsCousinNumber(top)) return Refuse(c, kInvalidNumberText.fault);
  const CousinAnswer answer = CousinAnswerOf(static_cast<int>(left), static_cast<int>(top));
  // Above You, then below: what the cousin is to You, or the whole reading
  // with a blank line before the second, as the answer window has them.
  bool first = true;
  for (const CousinReading& reading : answer.Readings()) {
    if (c.plain) {
      PutLine(c, CousinKinName(reading.toYou));
      continue;
    }
    if (!first) PutLine(c, "");
    first = false;
    for (const std::string& phrase : CousinReadingPhrases(reading)) PutLine(c, phrase);
  }
  return kExitAnswered;
}

int RunCommon(CommandContext& c, Operands operands) {
  const std::optional<std::string> first = AcceptBoxNumber(operands[0]);
  const std::optional<std::string> second = AcceptBoxNumber(operands[1]);
  // Two equal numbers name one person, and the screen asks again.
  if (!first || !second || *first == *second) return Refuse(c, kInvalidNumberText.fault);
  const CommonAncestorAnswer answer = CommonAncestorRelationship(*first, *second);
  if (c.plain) {
    PutLine(c, CommonAncestorKinName(answer.kinship));
    return kExitAnswered;
  }
  const CommonAncestorWording wording = PhraseCommonAncestor(answer);
  PutLine(c, wording.subject);
  PutLine(c, wording.kin);
  return kExitAnswered;
}

}  // namespace stirps
