// Start-up: the blue screen and the welcome window.
#pragma once

namespace stirps {

struct Toolkit;
// Clears to white on blue, shows the welcome window for one second and
// closes it again.
void ShowWelcome(Toolkit& ui);

}  // namespace stirps
