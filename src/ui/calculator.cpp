/*
 * Opens a calculator's windows and reads its numbers. Both introductions open and label their
 * window the same way, and differ only in how the lines are then placed.
 */
#include "ui/calculator.h"

#include "text/readings.h"
#include "ui/line_editor.h"
#include "ui/reference_page.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

void OpenTitled(Toolkit& ui, IntroductionSize size, std::string_view title) {
  OpenWindow(ui, {.row = 2, .col = 2, .height = size.height, .width = size.width}, kIntroductionLook);
  LabelWindow(ui, Label::TopCentre, title);
}

}  // namespace

void OpenIntroduction(Toolkit& ui, IntroductionSize size, std::string_view title, std::span<const PageLine> lines) {
  OpenTitled(ui, size, title);
  PrintPageLines(ui, lines);
}

void OpenIntroduction(Toolkit& ui, IntroductionSize size, std::string_view title,
                      std::span<const std::string_view> rows) {
  OpenTitled(ui, size, title);
  PrintRowsInWindow(ui, rows, 2);
}

void OpenResultWindow(Toolkit& ui, const WindowPlace& place, LeftOpen flag) {
  // The conditional yields the flag itself, not a copy, so the assignment sets one flag and leaves
  // the other as it was.
  OpenWindow(ui, place, kResultLook);
  (flag == LeftOpen::Result ? ui.work.resultWindowOpen : ui.work.extraWindowOpen) = -1;
}

double PromptForNumber(Toolkit& ui, const PromptRow& prompt) {
  return NumberReading(PromptForEntry(ui, prompt.row, prompt.text));
}

double AskForNumber(Toolkit& ui, const PromptRow& prompt, bool (*accepted)(double), void (*refusal)(Toolkit&)) {
  // Only an accepted number ends the loop: Esc merely erases the entry being typed.
  for (;;) {
    const double value = PromptForNumber(ui, prompt);
    if (accepted(value)) return value;
    refusal(ui);
  }
}

}  // namespace stirps
