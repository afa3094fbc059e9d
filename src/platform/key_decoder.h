// Turns the bytes a terminal sends into classic key codes (see keys.h):
// escape sequences of the common terminals, and Esc followed at once by a
// key (Alt held), become extended keys; UTF-8 becomes code page 437, a
// Latin letter with a mark that the page lacks its base letter (marked
// kFolded), any other character it lacks the stand-in; a bracketed paste
// becomes pasted characters up to its first line break. A complete
// sequence that names no key becomes the unknown key (0, 0), consumed whole.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "platform/utf8.h"

namespace stirps {

class KeyDecoder {
 public:
  void Feed(unsigned char byte);
  // True while a sequence has begun and a pause will settle what it is: the
  // caller waits a short pause for the rest, then calls Expire. An open
  // paste is not pending: it waits for its end mark however long it takes.
  bool Pending() const { return !pasting_ && (state_ != State::Ground || utf8_.Partial()); }
  // The pause has passed: a lone Esc becomes the Esc key, Esc [ and Esc O
  // become Alt+[ and Alt+O, a partial sequence is dropped, a character cut
  // short becomes the stand-in. Everything begun is ended, a paste too, so
  // the decoder starts afresh.
  void Expire();

  bool HasKey() const { return !keys_.empty(); }
  int PopKey();
  std::size_t KeysQueued() const { return keys_.size(); }

 private:
  enum class State { Ground, Escape, EscapeEscape, Csi, Ss3, LinuxFunction, MouseReport };

  void Ground(unsigned char byte);
  void Escape(unsigned char byte);
  void TypedUtf8(unsigned char byte);
  void Paste(unsigned char byte);
  void PastedUtf8(unsigned char byte);
  void Finish(int intro, unsigned char final);
  void Abort(unsigned char byte);
  void Stroke(int stroke);
  void Extended(int scan);
  void Char(int code) { keys_.push_back(code); }
  void Pasted(int code);

  State state_ = State::Ground;
  bool alt_ = false;    // the sequence under way follows an extra Esc: Alt is held
  bool foldLf_ = false;   // the byte just taken was a CR (Return)
  bool lfFolds_ = false;  // ... so an LF now is the rest of that Return
  std::string params_;  // parameter and intermediate bytes of a sequence
  bool paramsCut_ = false;
  int mouseBytesLeft_ = 0;
  Utf8Decoder utf8_;
  bool pasting_ = false;
  bool pasteCut_ = false;         // a line break came: the rest of the paste is dropped
  std::size_t pasteEndSeen_ = 0;  // bytes of the paste's end mark seen so far
  std::deque<int> keys_;
};

}  // namespace stirps
