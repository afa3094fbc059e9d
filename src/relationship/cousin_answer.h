// What a cousin of a relative in one's direct line is to oneself.
#pragma once

#include <array>
#include <string>

namespace stirps {

// The chart has words for the whole numbers 1 to 5 only, at both prompts.
bool IsCousinNumber(double value);

// The three lines of the answer for a relative `left` generations above or
// below oneself (1 to 5) and that relative's cousin of degree `top` (1 to 5):
// the cousin is one's own cousin of that degree, `left` times removed.
std::array<std::string, 3> CousinAnswer(int left, int top);

}  // namespace stirps
