#include "ahnentafel/chart_position_text.h"

#include "text/number_text.h"

namespace stirps {

namespace {

// "Postion" is the program's own spelling of the word; keep it.
std::string PlaceSentence(double chartNo, double positionNo) {
  return "On Chart No." + NumberText(chartNo) + " at Postion No." + NumberText(positionNo);
}

}  // namespace

std::vector<std::string> ChartPlaceSentences(double number, const ChartPlace& place) {
  std::vector<std::string> sentences = {"No." + NumberText(number) + " is located:",
                                        PlaceSentence(place.chartNo, place.positionNo)};
  if (place.previousChartNo != 0) sentences.push_back(PlaceSentence(place.previousChartNo, place.previousPositionNo));
  return sentences;
}

}  // namespace stirps
