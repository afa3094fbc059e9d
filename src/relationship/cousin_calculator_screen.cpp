// "Cousin Calculator": the chart, the two numbers, the answer left open.
#include <string_view>

#include "relationship/cousin_answer.h"
#include "relationship/cousin_chart_page.h"
#include "relationship/routines.h"
#include "ui/attr.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

// Asks until the entry's leading number is one the chart has words for;
// only this prompt is asked again.
int AskCousinNumber(Toolkit& p, int row, std::string_view prompt) {
  return static_cast<int>(AskForNumber(p, {.row = row, .blanks = 38, .text = prompt}, IsCousinNumber));
}

}  // namespace

void RunCousinCalculator(Toolkit& p) {
  OpenWindow(p, {.row = 2, .col = 3, .height = 16, .width = 72}, kResultLook);
  PrintRowsInWindow(p, cousin_chart_page::kChart, 1);
  DrawInputPanel(p, 19, 2);

  const int left = AskCousinNumber(p, p.work.panelTop + 1, cousin_chart_page::kLeftPrompt);
  const int top = AskCousinNumber(p, p.work.panelTop + 2, cousin_chart_page::kTopPrompt);
  const auto answer = CousinAnswer(left, top);

  CloseWindow(p);
  // The window fits the rows: one reading, or both with a blank row between.
  const int frameRows = 2;
  OpenResultWindow(p, {.row = 2, .col = 34, .height = static_cast<int>(answer.size()) + frameRows, .width = 45});
  for (std::size_t r = 0; r < answer.size(); ++r) CentreInWindow(p, static_cast<int>(r) + 1, answer[r]);
}

}  // namespace stirps
