// "Henry No. Equivalencies": the child number a letter stands for, or the
// table of all letters for "0". The answer stays beside the sub-menu.
#include <string>

#include "henry/henry_equivalency_page.h"
#include "henry/henry_equivalency_text.h"
#include "henry/henry_letter_entry.h"
#include "henry/routines.h"
#include "text/readings.h"
#include "ui/attr.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/reference_page.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

constexpr int kPanelTop = 16;
constexpr int kPromptRow = kPanelTop + 1;
constexpr int kAnswerWidth = 42;
constexpr int kAnswerRows = 2;  // the letter, then its value

HenryLetterEntry AskForLetter(Toolkit& ui) {
  for (;;) {
    // A typed Ł is no L here (L stands for 21): it is refused.
    const std::string entry =
        PromptForEntry(ui, kPromptRow, henry_equivalency_page::kPrompt, MarkedLetters::kAsStandIns);
    const HenryLetterEntry read = ReadHenryLetterEntry(TextReading(entry));
    if (read.request != HenryLetterRequest::kInvalid) return read;
    ShowInvalidNumber(ui);
  }
}

void ShowLetterValue(Toolkit& ui, char letter) {
  OpenResultWindow(ui, {.row = 2, .col = 35, .height = kAnswerRows + kFrameRows, .width = kAnswerWidth});
  const HenryEquivalencyWording answer = PhraseHenryEquivalency(letter);
  CentreInWindow(ui, 1, answer.letter);
  CentreInWindow(ui, 2, answer.value);
}

void ShowLetterTable(Toolkit& ui) {
  OpenResultWindow(ui, {.row = 2, .col = 38, .height = 11, .width = 36});
  PrintPageLines(ui, henry_equivalency_page::kTable);
}

}  // namespace

void RunHenryEquivalency(Toolkit& ui) {
  namespace page = henry_equivalency_page;
  OpenIntroduction(ui, {.height = 9}, page::kTitle, page::kIntro);
  DrawInputPanel(ui, kPanelTop, 1);

  const HenryLetterEntry entry = AskForLetter(ui);
  CloseWindow(ui);
  if (entry.request == HenryLetterRequest::kTable) {
    ShowLetterTable(ui);
  } else {
    ShowLetterValue(ui, entry.letter);
  }
}

}  // namespace stirps
