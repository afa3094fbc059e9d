#include "ahnentafel/chart_position.h"
#include "ahnentafel/chart_position_page.h"
#include "ahnentafel/routines.h"
#include "ui/attr.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/toolkit.h"

namespace stirps {

void ChartPosition(Toolkit& p) {
  namespace page = chart_position_page;
  OpenIntroduction(p, {.height = 8}, page::kTitle, page::kHelpLines);
  DrawInputPanel(p, 15, 1);

  const double number = AskForNumber(p, {.row = 16, .blanks = 37, .text = page::kPrompt}, IsAcceptedChartEntry);
  const std::vector<std::string> lines = ChartPlaceLines(number, ChartPlaceOf(number));

  CloseWindow(p);
  // The longest line reaches the right frame column; it is written whole.
  OpenResultWindow(p, {.row = 2, .col = 36, .height = ChartWindowHeight(lines), .width = 40});
  for (std::size_t i = 0; i < lines.size(); ++i) PrintInWindow(p, static_cast<int>(i) + 1, 2, lines[i]);
}

}  // namespace stirps
