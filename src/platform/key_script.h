// Key scripts for tests and replays: UTF-8 text where each character is
// typed as itself, <Name> stands for a special key, <lt> types "<", and a
// line break is not a key.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace stirps {

struct KeyScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Key characters, extended keys as 0 followed by the scan code.
std::vector<int> ParseKeyScript(std::string_view script);

}  // namespace stirps
