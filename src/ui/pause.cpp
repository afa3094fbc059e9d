#include "ui/pause.h"

#include "ui/key_input.h"
#include "ui/toolkit.h"

namespace stirps {

void PauseForKey(Toolkit& p, std::string_view footer) {
  LabelWindow(p, Label::BottomCentre, footer);
  WaitForAnyKey(p);
}

}  // namespace stirps
