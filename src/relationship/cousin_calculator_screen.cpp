// "Cousin Calculator": the chart, the two numbers, the answer left open.
#include <string>
#include <string_view>
#include <vector>

#include "relationship/cousin_answer.h"
#include "relationship/cousin_answer_text.h"
#include "relationship/cousin_chart_page.h"
#include "relationship/routines.h"
#include "ui/attr.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

constexpr int kAnswerWidth = 45;

// Asks until the entry's leading number is one the chart has words for;
// only this prompt is asked again.
int AskCousinNumber(Toolkit& ui, int row, std::string_view prompt) {
  return static_cast<int>(AskForNumber(ui, {.row = row, .text = prompt}, IsCousinNumber));
}

// A reading's phrases one under the other, and a blank row between the
// reading above You and the one below.
std::vector<std::string> AnswerRows(const CousinAnswer& answer) {
  std::vector<std::string> rows;
  for (const CousinReading& reading : answer.Readings()) {
    if (!rows.empty()) rows.emplace_back();
    for (std::string& phrase : CousinReadingPhrases(reading)) rows.push_back(std::move(phrase));
  }
  return rows;
}

}  // namespace

void RunCousinCalculator(Toolkit& ui) {
  OpenWindow(ui, {.row = 2, .col = 3, .height = 16, .width = 72}, kResultLook);
  PrintRowsInWindow(ui, cousin_chart_page::kChart, 1);
  DrawInputPanel(ui, 19, 2);

  const int left = AskCousinNumber(ui, ui.work.panelTop + 1, cousin_chart_page::kLeftPrompt);
  const int top = AskCousinNumber(ui, ui.work.panelTop + 2, cousin_chart_page::kTopPrompt);
  const std::vector<std::string> rows = AnswerRows(CousinAnswerOf(left, top));

  CloseWindow(ui);
  OpenResultWindow(ui,
                   {.row = 2, .col = 34, .height = static_cast<int>(rows.size()) + kFrameRows, .width = kAnswerWidth});
  for (std::size_t r = 0; r < rows.size(); ++r) CentreInWindow(ui, static_cast<int>(r) + 1, rows[r]);
}

}  // namespace stirps
