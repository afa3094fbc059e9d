// "Date Information".
#include "dates/calendar_info_page.h"
#include "dates/routines.h"
#include "ui/reference_page.h"

namespace stirps {

// Wording and window layout both come from kPage; nothing is computed here.
void ShowCalendarInfo(Toolkit& ui) { ShowReferencePage(ui, calendar_info_page::kPage); }

}  // namespace stirps
