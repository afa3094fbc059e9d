// Placeholders until the screens of this subsystem are written: each item
// clears the work area (done by the menu tree) and comes straight back.
#include "soundex/routines.h"

namespace stirps {

void RunSoundexCoder(Program&) {}
void ShowSoundexInfo(Program&) {}

}  // namespace stirps
