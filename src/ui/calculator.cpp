#include "ui/calculator.h"

#include "text/readings.h"
#include "ui/line_editor.h"
#include "ui/reference_page.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

void OpenTitled(Toolkit& p, IntroductionSize size, std::string_view title) {
  OpenWindow(p, {.row = 2, .col = 2, .height = size.height, .width = size.width}, kIntroductionLook);
  LabelWindow(p, Label::TopCentre, title);
}

}  // namespace

void OpenIntroduction(Toolkit& p, IntroductionSize size, std::string_view title, std::span<const PageLine> lines) {
  OpenTitled(p, size, title);
  PrintPageLines(p, lines);
}

void OpenIntroduction(Toolkit& p, IntroductionSize size, std::string_view title,
                      std::span<const std::string_view> rows) {
  OpenTitled(p, size, title);
  PrintRowsInWindow(p, rows, 2);
}

void OpenResultWindow(Toolkit& p, const WindowPlace& place, LeftOpen flag) {
  OpenWindow(p, place, kResultLook);
  (flag == LeftOpen::Result ? p.work.resultWindowOpen : p.work.extraWindowOpen) = -1;
}

double PromptForNumber(Toolkit& p, const PromptRow& prompt) {
  return NumberReading(PromptForEntry(p, prompt.row, prompt.blanks, prompt.text));
}

double AskForNumber(Toolkit& p, const PromptRow& prompt, bool (*accepted)(double), void (*refusal)(Toolkit&)) {
  for (;;) {
    const double value = PromptForNumber(p, prompt);
    if (accepted(value)) return value;
    refusal(p);
  }
}

}  // namespace stirps
