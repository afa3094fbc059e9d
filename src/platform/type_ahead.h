// Keys read from the terminal but not yet asked for. Like the classic
// keyboard buffer it holds a fixed number of keys, whole keys only; what
// does not fit is refused, and the caller beeps.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/keys.h"

namespace stirps {

class TypeAhead {
 public:
  // Room for more than an entry holds (255 characters), a pasted line and
  // a whole tour of the menus typed in one go; small enough that a flood
  // of type-ahead costs nothing to speak of.
  static constexpr std::size_t kKeys = 1024;

  // Keeps one key: a character, or keys::kExtended followed by its scan
  // code. False, keeping nothing, when the buffer is full.
  bool Push(int code, int scan = 0) {
    if (keys_ == kKeys) return false;
    codes_.push_back(code);
    if (code == keys::kExtended) codes_.push_back(scan);
    ++keys_;
    return true;
  }

  bool Empty() const { return codes_.empty(); }
  std::size_t Keys() const { return keys_; }

  // The next key character; an extended key gives its two in turn.
  int Pop() {
    const int code = codes_.front();
    codes_.pop_front();
    if (!midKey_ && code == keys::kExtended) {
      midKey_ = true;  // its scan code follows
    } else {
      midKey_ = false;
      --keys_;
    }
    return code;
  }

 private:
  std::deque<int> codes_;
  std::size_t keys_ = 0;
  bool midKey_ = false;
};

}  // namespace stirps
