#include "soundex/routines.h"
#include "soundex/soundex_info_page.h"
#include "ui/attr.h"
#include "ui/pause.h"
#include "ui/program.h"
#include "ui/window_stack.h"

namespace stirps {

void ShowSoundexInfo(Program& p) {
  namespace page = soundex_info_page;
  OpenWindow(p, 2, 3, 20, 75, FNattr(14, 0), 1, 2, 1);
  LabelWindow(p, 2, page::kTitle);
  for (std::size_t i = 0; i < page::kProse.size(); ++i) {
    PrintInWindow(p, static_cast<int>(i) + 1, 2, page::kProse[i]);
  }
  for (std::size_t i = 0; i < page::kExample.size(); ++i) {
    PrintInWindow(p, page::kExampleFirstRow + static_cast<int>(i), 2, page::kExample[i]);
  }
  PauseForKey(p, page::kFooter);
  CloseWindow(p);
}

}  // namespace stirps
