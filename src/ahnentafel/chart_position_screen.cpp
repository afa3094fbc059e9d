#include "ahnentafel/chart_position.h"
#include "ahnentafel/chart_position_page.h"
#include "ahnentafel/routines.h"
#include "text/readings.h"
#include "ui/attr.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace stirps {

void ChartPosition(Toolkit& p) {
  namespace page = chart_position_page;
  OpenIntroduction(p, {.height = 8}, page::kTitle, page::kHelpLines);
  DrawInputPanel(p, 15, 1);

  double number = 0;
  for (;;) {
    number = NumberReading(PromptForEntry(p, 16, 37, page::kPrompt));
    if (IsAcceptedChartEntry(number)) break;
    ShowInvalidNumber(p);
  }
  const std::vector<std::string> lines = ChartPlaceLines(number, ChartPlaceOf(number));

  CloseWindow(p);
  // The longest line reaches the right frame column; it is written whole.
  OpenResultWindow(p, {.row = 2, .col = 36, .height = ChartWindowHeight(lines), .width = 40});
  for (std::size_t i = 0; i < lines.size(); ++i) PrintInWindow(p, static_cast<int>(i) + 1, 2, lines[i]);
}

}  // namespace stirps
