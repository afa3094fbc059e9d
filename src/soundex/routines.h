// The routines that the menu tree starts from this subsystem's menu items.
#pragma once

namespace stirps {

struct Program;

void RunSoundexCoder(Program& p);  // "Soundex Code from Name"
void ShowSoundexInfo(Program& p);  // "Soundex Information "

}  // namespace stirps
