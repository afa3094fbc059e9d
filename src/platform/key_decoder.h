// Turns the bytes a terminal sends into classic key codes: escape sequences
// of the common terminals become extended keys (0 then a scan code), UTF-8
// becomes code page 437, and anything not understood is swallowed whole.
#pragma once

#include <deque>
#include <string>

namespace stirps {

class KeyDecoder {
 public:
  void Feed(unsigned char byte);
  // True while a sequence has begun but not ended; the caller waits a
  // short pause for the rest, then calls Expire.
  bool Pending() const { return state_ != State::Ground; }
  // The pause has passed: a lone Esc becomes the Esc key, a partial
  // sequence is dropped.
  void Expire();

  bool HasKey() const { return !keys_.empty(); }
  int PopKey();
  std::size_t KeysQueued() const { return keys_.size(); }

 private:
  enum class State { Ground, Escape, Csi, Ss3, LinuxFunction, Utf8 };

  void Ground(unsigned char byte);
  void FinishCsi(unsigned char final);
  void FinishSs3(unsigned char final);
  void Extended(int scan);
  void Char(int code) { keys_.push_back(code); }

  State state_ = State::Ground;
  std::string params_;  // parameter and intermediate bytes of a CSI sequence
  char32_t codePoint_ = 0;
  int utf8Left_ = 0;
  std::deque<int> keys_;
};

}  // namespace stirps
