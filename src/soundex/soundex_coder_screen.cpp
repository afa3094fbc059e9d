#include "soundex/soundex_coder_screen.h"

#include <string>

#include "soundex/routines.h"
#include "soundex/soundex_code.h"
#include "soundex/soundex_coder_page.h"
#include "soundex/soundex_result_text.h"
#include "soundex/soundex_state.h"
#include "soundex/surname_prefix.h"
#include "text/readings.h"
#include "ui/calculator.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/toolkit.h"
#include "ui/window_stack.h"

namespace stirps {

namespace page = soundex_coder_page;

namespace {

// The prompt line is blanked this far from column 20 before each try.
constexpr int kPromptBlanks = 37;
// The result window already reaches the right edge of the screen (with its
// shadow), so it cannot grow: a name too long for it is cut.
constexpr int kResultWidth = 45;
constexpr int kResultRows = 1;

void ShowDigitTable(Toolkit& p) {
  OpenIntroduction(p, {.height = 5, .width = 38}, page::kTableTitle, page::kTableLines);
}

// Asks until the entry holds at least one letter: an empty entry, or one
// made only of digits and signs, would leave nothing to code.
std::string ReadName(Toolkit& p) {
  DrawInputPanel(p, 12, 1);
  for (;;) {
    std::string name = TextReading(PromptForEntry(p, p.work.panelTop + 1, kPromptBlanks, page::kPrompt));
    if (HasLetter(name)) return name;
    ShowInvalidName(p);
  }
}

}  // namespace

void CheckSurnamePrefix(Toolkit& p, std::string_view shownName) {
  if (!HasSurnamePrefix(shownName)) return;
  ShowMessageBox(p, kMessageBoxRow, kMessageBoxWidth, page::kPrefixHint);
}

void RunSoundexCoder(Toolkit& p, SoundexState& soundex) {
  ShowDigitTable(p);
  const std::string name = ReadName(p);
  const SoundexResult result = ComputeSoundex(name, soundex.previousDigit);
  CloseWindow(p);

  // Left open for the menu to stand beside; the next PrepareWorkArea closes it.
  OpenResultWindow(p, {.row = 2, .col = 34, .height = kResultRows + kFrameRows, .width = kResultWidth});
  CentreInWindow(p, 1, SoundexResultText(result, kResultWidth - kFrameColumns));

  CheckSurnamePrefix(p, result.shownName);
}

}  // namespace stirps
