// Turns the bytes a terminal sends into keystrokes (see keystroke.h):
// escape sequences of the common terminals, and Esc followed at once by a
// key (Alt held), become extended keys; UTF-8 becomes code page 437, a
// Latin letter with a mark that the page lacks its base letter (marked
// folded), any other character it lacks the stand-in; a bracketed paste
// becomes pasted characters up to its first line break, every escape
// sequence inside it dropped whole. A complete sequence that names no key
// becomes the unnamed keystroke, consumed whole; a control string (OSC,
// DCS, APC, PM, SOS: terminal replies and reports) is read whole and gives
// nothing at all. A mouse report (SGR, or the older three-byte form) gives
// a mouse event for a press or a notch of the wheel, and nothing for the
// rest: a release, motion, another button.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keystroke.h"
#include "text/utf8.h"

namespace stirps {

// Terminals that send some of the same bytes as others for other keys.
enum class KeyDialect {
  Common,
  LinuxConsole,  // ESC Tab is Shift+Tab, ESC [ 25..34 ~ are Shift+F1..F8
};

// The dialect of the terminal a TERM value names (null: unset).
KeyDialect KeyDialectFor(const char* term);

class KeyDecoder {
 public:
  explicit KeyDecoder(KeyDialect dialect = KeyDialect::Common) : dialect_(dialect) {}

  void Feed(unsigned char byte);
  // True while something has begun that a pause will settle: a sequence,
  // a string, a character cut short, or a paste whose end mark has not
  // come. The caller waits a pause for the rest, then calls Expire.
  bool Pending() const { return pasting_ || state_ != State::Ground || utf8_.Partial(); }
  // True while a paste is open: a pause with no bytes ends it, but one
  // longer than the Esc pause, as a paste may arrive in several pieces.
  bool Pasting() const { return pasting_; }
  // The pause has passed: a lone Esc becomes the Esc key; Esc [, Esc O
  // and the beginnings of strings with nothing after them become Alt with
  // that character; a partial sequence or string is dropped; a character
  // cut short becomes the stand-in. An open paste ends as if its end mark
  // had come. Everything begun is ended, so the decoder starts afresh.
  void Expire();

  bool HasKey() const { return !keys_.empty(); }
  Keystroke PopKey();
  std::size_t KeysQueued() const { return keys_.size(); }

 private:
  enum class State { Ground, Escape, EscapeEscape, Csi, Ss3, LinuxFunction, MouseReport, String, StringEscape };

  void Ground(unsigned char byte);
  void Afresh(unsigned char byte);
  void Escape(unsigned char byte);
  void TypedUtf8(unsigned char byte);
  void Paste(unsigned char byte);
  void PastedUtf8(unsigned char byte);
  void InString(unsigned char byte);
  // Counts a byte of a sequence or string: true once it runs past the cap.
  bool Overlong();
  void Param(unsigned char byte);
  void Finish(int intro, unsigned char final);
  void Abort(unsigned char byte);
  void Settle();
  // What the bytes gave, kept unless a paste is open.
  void Stroke(const Keystroke& key);
  void Char(int code);
  void Unnamed();
  void Mouse(const std::optional<Keystroke>& event);
  void Pasted(int code, bool folded = false);

  KeyDialect dialect_;
  State state_ = State::Ground;
  bool alt_ = false;      // the sequence under way follows an extra Esc: Alt is held
  bool foldLf_ = false;   // the byte just taken was a CR (Return)
  bool lfFolds_ = false;  // ... so an LF now is the rest of that Return
  std::string params_;    // parameter and intermediate bytes of a sequence
  bool paramsCut_ = false;
  std::size_t sequenceBytes_ = 0;               // taken since the sequence's or string's introducer
  unsigned char stringIntro_ = 0;               // the character after Esc that began the string
  std::array<unsigned char, 3> mouseReport_{};  // button, column, row of the older form, as sent
  std::size_t mouseBytes_ = 0;
  Utf8Decoder utf8_;
  bool pasting_ = false;
  bool pasteCut_ = false;  // a line break came: the rest of the paste is dropped
  std::deque<Keystroke> keys_;
};

}  // namespace stirps
