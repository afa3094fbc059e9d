// What the message boxes say about bad input: the fault, and the request
// the full-screen program adds because it asks again. The command line
// reports the fault alone.
#pragma once

#include <string>
#include <string_view>

namespace stirps {

struct MessageText {
  std::string_view fault;
  std::string_view request;  // with its leading blank; may be empty

  std::string Whole() const { return std::string(fault) + std::string(request); }
};

inline constexpr MessageText kInvalidDateText = {"That is an invalid date.", " Try again."};
inline constexpr MessageText kInvalidNumberText = {"That is an invalid number.", " Try again."};
inline constexpr MessageText kAncestorMustBeLargerText = {"Ancestor No. must be larger.", ""};
inline constexpr MessageText kInvalidNameText = {"Not a valid name.", " Please re-enter."};

// "No. 5 is not descended from 9."; both numbers in number text, each with
// its leading blank.
inline std::string NotDescendedText(std::string_view descendantText, std::string_view ancestorText) {
  return "No." + std::string(descendantText) + " is not descended from" + std::string(ancestorText) + ".";
}

}  // namespace stirps
