// The sentences of "Chart No. for Ahnen. Number", phrased from a ChartPlace
// for the screen and the command line alike.
#pragma once

#include <string>
#include <vector>

#include "ahnentafel/chart_position.h"

namespace stirps {

// In the order they are read: "No. 16 is located:", then a sentence for
// each place, "On Chart No. 2 at Postion No. 1" and, for a person who
// begins a chart, "On Chart No. 1 at Postion No. 16".
std::vector<std::string> ChartPlaceSentences(double number, const ChartPlace& place);

}  // namespace stirps
