#include "soundex/soundex_coder_screen.h"

#include <string>

#include "soundex/routines.h"
#include "soundex/soundex_code.h"
#include "soundex/soundex_coder_page.h"
#include "soundex/soundex_result_text.h"
#include "soundex/soundex_state.h"
#include "soundex/surname_coder.h"
#include "soundex/surname_prefix.h"
#include "ui/calculator.h"
#include "ui/messages.h"
#include "ui/toolkit.h"
#include "ui/window_stack.h"

namespace stirps {

namespace page = soundex_coder_page;

namespace {

constexpr int kResultRows = 1;  // a name too long for the row is cut

void ShowDigitTable(Toolkit& ui) {
  OpenIntroduction(ui, {.height = 5, .width = 38}, page::kTableTitle, page::kTableLines);
}

}  // namespace

void CheckSurnamePrefix(Toolkit& ui, std::string_view shownName) {
  if (!HasSurnamePrefix(shownName)) return;
  ShowMessageBox(ui, kMessageBoxRow, kMessageBoxWidth, page::kPrefixHint);
}

void RunSoundexCoder(Toolkit& ui, SoundexState& soundex) {
  ShowDigitTable(ui);
  // An entry made only of digits and signs would leave nothing to code.
  const std::string name = AskForSurname(ui, page::kPrompt, HasLetter);
  const SoundexResult result = ComputeSoundex(name, soundex.previousDigit);
  CloseWindow(ui);

  // Left open for the menu to stand beside; the next PrepareWorkArea closes it.
  OpenResultWindow(
      ui,
      {.row = kCoderResultRow, .col = kCoderResultCol, .height = kResultRows + kFrameRows, .width = kCoderResultWidth});
  CentreInWindow(ui, 1, SoundexResultText(result, kCoderResultWidth - kFrameColumns));

  CheckSurnamePrefix(ui, result.shownName);
}

}  // namespace stirps
