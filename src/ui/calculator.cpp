#include "ui/calculator.h"

#include "ui/toolkit.h"

namespace stirps {

void OpenIntroduction(Toolkit& p, IntroductionSize size, std::string_view title) {
  OpenWindow(p, {.row = 2, .col = 2, .height = size.height, .width = size.width}, kIntroductionLook);
  LabelWindow(p, Label::TopCentre, title);
}

void OpenResultWindow(Toolkit& p, const WindowPlace& place, LeftOpen flag) {
  OpenWindow(p, place, kResultLook);
  (flag == LeftOpen::Result ? p.work.resultWindowOpen : p.work.extraWindowOpen) = -1;
}

}  // namespace stirps
