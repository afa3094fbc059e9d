/*
 * Draws the surname panel once, then asks in a loop that ends only with a name the caller's own
 * test accepts.
 */
#include "soundex/surname_coder.h"

#include "text/readings.h"
#include "ui/input_panel.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace stirps {

namespace {

// One entry line between two frame rows makes the panel rows 12 to 14.
constexpr int kPanelLines = 1;

}  // namespace

std::string AskForSurname(Toolkit& ui, std::string_view prompt, bool (*codable)(std::string_view name)) {
  DrawInputPanel(ui, kSurnamePanelTop, kPanelLines);
  for (;;) {
    // The test sees the text reading, not the raw entry: "Smith, John" is judged and returned as
    // "Smith".
    std::string name = TextReading(PromptForEntry(ui, ui.work.panelTop + 1, prompt));
    if (codable(name)) return name;
    ShowInvalidName(ui);
  }
}

}  // namespace stirps
