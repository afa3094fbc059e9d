// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Toolkit;
struct SoundexState;

void RunSoundexCoder(Toolkit& ui, SoundexState& soundex);  // "Soundex Code from Name"
void ShowSoundexInfo(Toolkit& ui);                         // "Soundex Information "
void RunDaitchMokotoffCoder(Toolkit& ui);                  // "Daitch-Mokotoff Code"

}  // namespace stirps
