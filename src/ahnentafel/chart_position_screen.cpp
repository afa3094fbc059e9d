#include "ahnentafel/chart_position.h"
#include "ahnentafel/chart_position_page.h"
#include "ahnentafel/routines.h"
#include "text/readings.h"
#include "ui/attr.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/program.h"

namespace stirps {

void ChartPosition(Program& p) {
  namespace page = chart_position_page;
  OpenWindow(p, 2, 2, 8, 40, FNattr(15, 6), 2, 2, 1);
  LabelWindow(p, 2, page::kTitle);
  PrintRowsInWindow(p, page::kHelpLines, 2);
  p.work.panelTop = 15;
  p.work.panelLines = 1;
  DrawInputPanel(p);

  double number = 0;
  for (;;) {
    number = NumberReading(PromptForEntry(p, 16, 37, page::kPrompt));
    if (IsAcceptedChartEntry(number)) break;
    ShowInvalidNumber(p);
  }
  const std::vector<std::string> lines = ChartPlaceLines(number, ChartPlaceOf(number));

  CloseWindow(p);
  p.work.resultWindowOpen = -1;
  // The longest line reaches the right frame column; it is written whole.
  OpenWindow(p, 2, 36, ChartWindowHeight(lines), 40, FNattr(14, 0), 2, 2, 1);
  for (std::size_t i = 0; i < lines.size(); ++i) PrintInWindow(p, static_cast<int>(i) + 1, 2, lines[i]);
}

}  // namespace stirps
