#include "ui/pause.h"

#include "ui/key_input.h"
#include "ui/program.h"

namespace stirps {

void PauseForKey(Program& p, std::string_view footer) {
  LabelWindow(p, 5, footer);
  WaitForAnyKey(p);
}

}  // namespace stirps
