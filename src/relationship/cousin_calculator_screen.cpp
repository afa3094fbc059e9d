// "Cousin Calculator": the chart, the two numbers, the answer left open.
#include <string_view>

#include "relationship/cousin_answer.h"
#include "relationship/cousin_chart_page.h"
#include "relationship/routines.h"
#include "text/readings.h"
#include "ui/attr.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/program.h"

namespace stirps {

namespace {

// Asks until the entry's leading number is one the chart has words for;
// only this prompt is asked again.
int AskCousinNumber(Program& p, int row, std::string_view prompt) {
  for (;;) {
    const double value = NumberReading(PromptForEntry(p, row, 38, prompt));
    if (IsCousinNumber(value)) return static_cast<int>(value);
    ShowInvalidNumber(p);
  }
}

}  // namespace

void RunCousinCalculator(Program& p) {
  const int yellowOnBlack = FNattr(14, 0);
  OpenWindow(p, 2, 3, 16, 72, yellowOnBlack, 2, 2, 1);
  PrintRowsInWindow(p, cousin_chart_page::kChart, 1);
  p.work.panelLines = 2;
  p.work.panelTop = 19;
  DrawInputPanel(p);

  const int left = AskCousinNumber(p, p.work.panelTop + 1, cousin_chart_page::kLeftPrompt);
  const int top = AskCousinNumber(p, p.work.panelTop + 2, cousin_chart_page::kTopPrompt);
  const auto answer = CousinAnswer(left, top);

  CloseWindow(p);
  // The window fits the rows: one reading, or both with a blank row between.
  const int frameRows = 2;
  OpenWindow(p, 2, 34, static_cast<int>(answer.size()) + frameRows, 45, yellowOnBlack, 2, 2, 1);
  for (std::size_t r = 0; r < answer.size(); ++r) CentreInWindow(p, static_cast<int>(r) + 1, answer[r]);
  p.work.resultWindowOpen = -1;  // stays beside the sub-menu until the next routine
}

}  // namespace stirps
