// "Henry No. Relationships": asks for a Modified Henry number and lists the
// line of descent it stands for, one generation per row.
#include <string>
#include <vector>

#include "henry/henry_number.h"
#include "henry/henry_relationship_page.h"
#include "henry/henry_relationship_text.h"
#include "henry/routines.h"
#include "text/readings.h"
#include "ui/attr.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/pause.h"
#include "ui/reference_page.h"
#include "ui/toolkit.h"
#include "ui/work_area.h"

namespace stirps {

namespace {

constexpr int kPanelTop = 17;
constexpr int kPromptRow = kPanelTop + 1;
constexpr int kAnswerWidth = 76;

std::string AskForHenryNumber(Toolkit& ui) {
  for (;;) {
    // A typed Ł is no L here (L stands for 21): it is refused.
    const std::string entry =
        PromptForEntry(ui, kPromptRow, henry_relationship_page::kPrompt, MarkedLetters::kAsStandIns);
    HenryParse parsed = ParseHenryNumber(TextReading(entry));
    if (parsed.valid) return parsed.number;
    ShowInvalidNumber(ui);
  }
}

}  // namespace

void RunHenryRelationship(Toolkit& ui) {
  namespace page = henry_relationship_page;
  OpenIntroduction(ui, {.height = 9}, page::kTitle, page::kIntro);
  DrawInputPanel(ui, kPanelTop, 1);

  const std::vector<std::string> sentences = HenryLineSentences(HenryLineOfDescent(AskForHenryNumber(ui)));

  CloseWindow(ui);
  // A generation a row.
  OpenResultWindow(
      ui, {.row = 2, .col = 2, .height = static_cast<int>(sentences.size()) + kFrameRows, .width = kAnswerWidth});
  for (std::size_t i = 0; i < sentences.size(); ++i) PrintInWindow(ui, static_cast<int>(i) + 1, 2, sentences[i]);
  PauseForKey(ui, page::kFooter);

  // Unlike the other calculators this one clears its own answer, so the
  // sub-menu comes back over a clean screen.
  PrepareWorkArea(ui);
}

}  // namespace stirps
