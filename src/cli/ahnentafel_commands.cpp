// "ahnentafel" and "chart".
#include <string>
#include <vector>

#include "ahnentafel/ahnentafel_relationship.h"
#include "ahnentafel/ahnentafel_relationship_page.h"
#include "ahnentafel/ahnentafel_relationship_text.h"
#include "ahnentafel/chart_position.h"
#include "ahnentafel/chart_position_text.h"
#include "cli/command_context.h"
#include "text/message_texts.h"
#include "text/number_text.h"
#include "text/readings.h"

namespace stirps {

namespace {

// The cast drops any fraction and is defined only for values a long long can hold, so callers pass
// numbers that have been accepted first. Going through an integer also avoids the six decimals
// std::to_string gives a double.
std::string WholeText(double number) { return std::to_string(static_cast<long long>(number)); }

}  // namespace

int RunAhnentafel(CommandContext& c, Operands operands) {
  const double ancestor = NumberReading(operands[0]);
  const double descendant = NumberReading(operands[1]);
  // Both numbers are checked as doubles, because converting one that is out of int's range would
  // be undefined.
  if (!IsAcceptedAncestorNo(ancestor) || !IsAcceptedDescendantNo(descendant)) {
    return Refuse(c, kInvalidNumberText.fault);
  }
  const int ancestorNo = static_cast<int>(ancestor);
  const int descendantNo = static_cast<int>(descendant);
  // A person n has the parents 2n and 2n+1, so an ancestor's number is larger than the
  // descendant's: 12 leads down to 6, 3 and 1.
  switch (CheckPair(ancestorNo, descendantNo)) {
    case PairCheck::AncestorNotLarger: return Refuse(c, kAncestorMustBeLargerText.fault);
    // The message takes the descendant first, the reverse of the operands.
    case PairCheck::NotDescended: return Refuse(c, NotDescendedText(NumberText(descendant), NumberText(ancestor)));
    case PairCheck::Accepted: break;
  }
  const AncestorRelationship relationship = RelationshipOf(ancestorNo, descendantNo);
  if (c.plain) {
    PutLine(c, AncestorRelationName(relationship));
    return kExitAnswered;
  }
  // The answer window's rows, as the screen lays them out.
  for (const std::string& row : RelationshipRows(relationship, ahnentafel_relationship_page::kAnswerColumns)) {
    PutLine(c, row);
  }
  return kExitAnswered;
}

int RunChart(CommandContext& c, Operands operands) {
  const double number = NumberReading(operands[0]);
  if (!IsAcceptedChartEntry(number)) return Refuse(c, kInvalidNumberText.fault);
  const ChartPlace place = ChartPlaceOf(number);
  if (!c.plain) {
    for (const std::string& sentence : ChartPlaceSentences(number, place)) PutLine(c, sentence);
    return kExitAnswered;
  }
  // Chart and position, a line for each place the person has.
  PutFields(c, {WholeText(place.chartNo), WholeText(place.positionNo)});
  // A previous chart number of 0 means the person has one place only, so plain output is one line
  // or two.
  if (place.previousChartNo != 0) PutFields(c, {WholeText(place.previousChartNo), WholeText(place.previousPositionNo)});
  return kExitAnswered;
}

}  // namespace stirps
