/*
 * Shows the fixed Soundex explanation through the shared reference page routine.
 */
#include "soundex/routines.h"
#include "soundex/soundex_info_page.h"
#include "ui/reference_page.h"

namespace stirps {

void ShowSoundexInfo(Toolkit& ui) { ShowReferencePage(ui, soundex_info_page::kPage); }

}  // namespace stirps
