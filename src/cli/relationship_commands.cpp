// "cousin" and "common".
#include <optional>
#include <string>

#include "cli/command_context.h"
#include "relationship/common_ancestor_relationship.h"
#include "relationship/cousin_answer.h"
#include "text/message_texts.h"
#include "text/readings.h"

namespace stirps {

int RunCousin(CommandContext& c, Operands operands) {
  const double left = NumberReading(operands[0]);
  const double top = NumberReading(operands[1]);
  if (!IsCousinNumber(left) || !IsCousinNumber(top)) return Refuse(c, kInvalidNumberText.fault);
  const int l = static_cast<int>(left);
  const int t = static_cast<int>(top);
  if (!c.plain) {
    for (const std::string& row : CousinAnswer(l, t)) PutLine(c, row);
    return kExitAnswered;
  }
  // What the cousin is to You: above You, then below.
  PutLine(c, AncestorReading(l, t)[2]);
  if (l <= kDeepestDescendantRow) PutLine(c, DescendantReading(l, t)[2]);
  return kExitAnswered;
}

int RunCommon(CommandContext& c, Operands operands) {
  const std::optional<std::string> first = AcceptBoxNumber(operands[0]);
  const std::optional<std::string> second = AcceptBoxNumber(operands[1]);
  // Two equal numbers name one person, and the screen asks again.
  if (!first || !second || *first == *second) return Refuse(c, kInvalidNumberText.fault);
  const CommonAncestorAnswer answer = CommonAncestorRelationship(*first, *second);
  if (!c.plain) PutLine(c, answer.firstLine);
  PutLine(c, answer.phrase);
  return kExitAnswered;
}

}  // namespace stirps
