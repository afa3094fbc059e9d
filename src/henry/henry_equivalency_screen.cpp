// "Henry No. Equivalencies": the child number a letter stands for, or the
// table of all letters for "0". The answer stays beside the sub-menu.
#include <string>

#include "henry/henry_equivalency_page.h"
#include "henry/henry_letter_entry.h"
#include "henry/routines.h"
#include "text/readings.h"
#include "ui/attr.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/program.h"

namespace stirps {

namespace {

constexpr int kPanelTop = 16;
constexpr int kPromptRow = kPanelTop + 1;
// The whole inside of the panel from the prompt's column: a refused entry
// long enough to pass column 57 leaves nothing behind.
constexpr int kPromptBlanks = 41;

HenryLetterEntry AskForLetter(Program& p) {
  for (;;) {
    const std::string entry = PromptForEntry(p, kPromptRow, kPromptBlanks, henry_equivalency_page::kPrompt);
    const HenryLetterEntry read = ReadHenryLetterEntry(TextReading(entry));
    if (read.request != HenryLetterRequest::kInvalid) return read;
    ShowInvalidNumber(p);
  }
}

void ShowLetterValue(Program& p, char letter) {
  OpenWindow(p, 2, 35, 4, 42, FNattr(14, 0), 2, 2, 1);
  const auto answer = HenryEquivalencyAnswer(letter);
  CentreInWindow(p, 1, answer[0]);
  CentreInWindow(p, 2, answer[1]);
}

void ShowLetterTable(Program& p) {
  OpenWindow(p, 2, 38, 11, 36, FNattr(14, 0), 2, 2, 1);
  for (const auto& line : henry_equivalency_page::kTable) {
    if (line.centred) {
      CentreInWindow(p, line.row, line.text);
    } else {
      PrintInWindow(p, line.row, 2, line.text);
    }
  }
}

}  // namespace

void RunHenryEquivalency(Program& p) {
  namespace page = henry_equivalency_page;
  OpenWindow(p, 2, 2, 9, 40, FNattr(15, 6), 2, 2, 1);
  LabelWindow(p, 2, page::kTitle);
  for (const auto& line : page::kIntro) PrintInWindow(p, line.row, 2, line.text);
  p.work.panelLines = 1;
  p.work.panelTop = kPanelTop;
  DrawInputPanel(p);

  const HenryLetterEntry entry = AskForLetter(p);
  CloseWindow(p);
  if (entry.request == HenryLetterRequest::kTable) {
    ShowLetterTable(p);
  } else {
    ShowLetterValue(p, entry.letter);
  }
  // Left on the screen; the next routine's PrepareWorkArea closes it.
  p.work.resultWindowOpen = -1;
}

}  // namespace stirps
