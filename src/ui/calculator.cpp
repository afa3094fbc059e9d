#include "ui/calculator.h"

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

}  // namespace stirps
