// "ahnentafel" and "chart".
#include <string>
#include <vector>

#include "ahnentafel/ahnentafel_relationship.h"
#include "ahnentafel/chart_position.h"
#include "cli/command_context.h"
#include "text/message_texts.h"
#include "text/number_text.h"
#include "text/readings.h"

namespace stirps {

namespace {

// The relation alone: the answer's rows from the third on as one phrase,
// without the "No. 27 is No. 3's " that opens them.
std::string PlainRelation(const std::vector<std::string>& lines) {
  std::string relation = lines.at(2);
  if (lines.size() > 3) {
    if (!relation.empty() && relation.back() != ' ') relation += ' ';
    relation += lines[3];
  }
  const std::string_view opening = "'s ";
  const auto at = relation.find(opening);
  return at == std::string::npos ? relation : relation.substr(at + opening.size());
}

std::string WholeText(double number) { return std::to_string(static_cast<long long>(number)); }

}  // namespace

int RunAhnentafel(CommandContext& c, Operands operands) {
  const double ancestor = NumberReading(operands[0]);
  const double descendant = NumberReading(operands[1]);
  if (!IsAcceptedAncestorNo(ancestor) || !IsAcceptedDescendantNo(descendant)) {
    return Refuse(c, kInvalidNumberText.fault);
  }
  const int ancestorNo = static_cast<int>(ancestor);
  const int descendantNo = static_cast<int>(descendant);
  switch (CheckPair(ancestorNo, descendantNo)) {
    case PairCheck::AncestorNotLarger:
      return Refuse(c, kAncestorMustBeLargerText.fault);
    case PairCheck::NotDescended:
      return Refuse(c, NotDescendedText(NumberText(descendant), NumberText(ancestor)));
    case PairCheck::Accepted:
      break;
  }
  const RelationshipAnswer answer = DescribeRelationship(ancestorNo, descendantNo);
  if (c.plain) {
    PutLine(c, PlainRelation(answer.lines));
  } else {
    for (const std::string& line : answer.lines) PutLine(c, line);
  }
  return kExitAnswered;
}

int RunChart(CommandContext& c, Operands operands) {
  const double number = NumberReading(operands[0]);
  if (!IsAcceptedChartEntry(number)) return Refuse(c, kInvalidNumberText.fault);
  const ChartPlace place = ChartPlaceOf(number);
  if (!c.plain) {
    for (const std::string& line : ChartPlaceLines(number, place)) PutLine(c, line);
    return kExitAnswered;
  }
  // Chart and position, a line for each place the person has.
  PutFields(c, {WholeText(place.chartNo), WholeText(place.positionNo)});
  if (place.previousChartNo != 0) PutFields(c, {WholeText(place.previousChartNo), WholeText(place.previousPositionNo)});
  return kExitAnswered;
}

}  // namespace stirps
