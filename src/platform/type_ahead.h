// Keys read from the terminal but not yet asked for. Like the classic
// keyboard buffer it holds a fixed number of keys; what does not fit is
// refused, and the caller beeps.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/keystroke.h"

namespace stirps {

class TypeAhead {
 public:
  // Room for more than an entry holds (255 characters), a pasted line and
  // a whole tour of the menus typed in one go; small enough that a flood
  // of type-ahead costs nothing to speak of.
  static constexpr std::size_t kKeys = 1024;

  // Keeps one key. False, keeping nothing, when the buffer is full.
  bool Push(const Keystroke& key) {
    if (keys_.size() == kKeys) return false;
    keys_.push_back(key);
    return true;
  }

  bool Empty() const { return keys_.empty(); }

  Keystroke Pop() {
    const Keystroke key = keys_.front();
    keys_.pop_front();
    return key;
  }

 private:
  std::deque<Keystroke> keys_;
};

}  // namespace stirps
