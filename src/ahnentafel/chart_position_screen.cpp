/*
 * Asks for one ahnentafel number and shows where that person stands on the linked charts.
 * AskForNumber applies IsAcceptedChartEntry, ChartPlaceOf works out the place and
 * ChartPlaceSentences phrases it. The introduction window is closed before the result window
 * opens.
 */
#include <string>
#include <vector>

#include "ahnentafel/chart_position.h"
#include "ahnentafel/chart_position_page.h"
#include "ahnentafel/chart_position_text.h"
#include "ahnentafel/routines.h"
#include "ui/attr.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

constexpr int kAnswerWidth = 40;

}  // namespace

void ChartPosition(Toolkit& ui) {
  namespace page = chart_position_page;
  OpenIntroduction(ui, {.height = 8}, page::kTitle, page::kHelpLines);
  DrawInputPanel(ui, 15, 1);

  const double number = AskForNumber(ui, {.row = 16, .text = page::kPrompt}, IsAcceptedChartEntry);
  const std::vector<std::string> sentences = ChartPlaceSentences(number, ChartPlaceOf(number));

  CloseWindow(ui);
  // A sentence a row. The longest reaches the right frame column; it is
  // written whole.
  OpenResultWindow(
      ui, {.row = 2, .col = 36, .height = static_cast<int>(sentences.size()) + kFrameRows, .width = kAnswerWidth});
  // Window rows count from 1. No. 16 gives three sentences, the heading and two places; a person
  // who begins no later chart gives two.
  for (std::size_t i = 0; i < sentences.size(); ++i) PrintInWindow(ui, static_cast<int>(i) + 1, 2, sentences[i]);
}

}  // namespace stirps
