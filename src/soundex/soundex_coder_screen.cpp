#include "soundex/soundex_coder_screen.h"

#include <string>

#include "soundex/routines.h"
#include "soundex/soundex_code.h"
#include "soundex/soundex_coder_page.h"
#include "soundex/soundex_result_text.h"
#include "soundex/surname_prefix.h"
#include "text/readings.h"
#include "ui/attr.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/program.h"
#include "ui/window_stack.h"

namespace stirps {

namespace page = soundex_coder_page;

namespace {

// The prompt line is blanked this far from column 20 before each try. The
// entry is held to what fits there after the prompt, so a long entry can
// neither run over the panel's frame nor leave pieces behind when it is
// refused and the line is blanked again.
constexpr int kPromptBlanks = 37;
constexpr int kNameMaxLength = kPromptBlanks - static_cast<int>(page::kPrompt.size());

void ShowDigitTable(Program& p) {
  OpenWindow(p, 2, 2, 5, 38, FNattr(15, 6), 2, 2, 1);
  LabelWindow(p, 2, page::kTableTitle);
  PrintRowsInWindow(p, page::kTableLines, 2);
}

// Asks until the entry holds at least one letter: an empty entry, or one
// made only of digits and signs, would leave nothing to code.
std::string ReadName(Program& p) {
  p.work.panelLines = 1;
  p.work.panelTop = 12;
  DrawInputPanel(p);
  for (;;) {
    std::string name = TextReading(PromptForEntry(p, p.work.panelTop + 1, kPromptBlanks, page::kPrompt, kNameMaxLength));
    if (HasLetter(name)) return name;
    ShowInvalidName(p);
  }
}

}  // namespace

void CheckSurnamePrefix(Program& p, std::string_view shownName) {
  if (!HasSurnamePrefix(shownName)) return;
  ShowTimedBox(p, 21, 21, 38, FNattr(15, 6), page::kPrefixHint, 2);
}

void RunSoundexCoder(Program& p) {
  ShowDigitTable(p);
  const std::string name = ReadName(p);
  const SoundexResult result = ComputeSoundex(name, p.soundex.previousDigit);
  CloseWindow(p);

  // Left open for the menu to stand beside; the next PrepareWorkArea closes it.
  OpenWindow(p, 2, 34, 3, 45, FNattr(14, 0), 2, 2, 1);
  CentreInWindow(p, 1, SoundexResultText(result));
  p.work.resultWindowOpen = -1;

  CheckSurnamePrefix(p, result.shownName);
}

}  // namespace stirps
