#include "platform/key_decoder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/keys.h"
#include "text/cp437.h"

namespace stirps {

namespace {

using keys::Key;

constexpr unsigned char kEscByte = 0x1B;
constexpr unsigned char kBelByte = 0x07;
constexpr std::size_t kMaxParams = 32;  // longer parameter runs are still swallowed, just not read
// An unended sequence or string ends after this many bytes (or the pause):
// none that a terminal sends comes near it, and whatever follows a runaway
// one is read as keys again.
constexpr std::size_t kMaxSequenceBytes = 4096;
// A mouse report: SGR's ESC [ < b ; x ; y M (a press) or m (a release),
// or the older ESC [ M and three bytes, each 32 more than b, x and y.
constexpr char kSgrMouseMarker = '<';
constexpr char kSgrPress = 'M', kSgrRelease = 'm';
constexpr int kX10Offset = 32;
// The button number's bits: the button (or, with kWheelBit, the notch's
// direction) in the low two, then the keys held and whether it moved.
constexpr int kButtonBits = 3;
constexpr int kLeftButton = 0, kRightButton = 2;       // 1 is the middle one, 3 a release in the older form
constexpr int kWheelUpNotch = 0, kWheelDownNotch = 1;  // 2 and 3: sideways
constexpr int kMotionBit = 32, kWheelBit = 64, kMoreButtonsBit = 128;
// Larger numbers are kept as this: off the screen, a far cell is as good
// as any.
constexpr int kMaxMouseNumber = 9999;
// What follows Esc to begin a control string: OSC, DCS, APC, PM, SOS.
constexpr std::string_view kStringIntros = "]P_^X";

// How a sequence begins.
enum Intro : unsigned { kCsi = 1, kSs3 = 2, kLinux = 4, kEscControl = 8 };  // ESC [, ESC O, ESC [ [, ESC and a control

// The dialects a form is read in.
enum Dialects : unsigned { kCommonOnly = 1, kLinuxOnly = 2, kEveryDialect = kCommonOnly | kLinuxOnly };

unsigned DialectBit(KeyDialect d) { return d == KeyDialect::LinuxConsole ? kLinuxOnly : kCommonOnly; }

// What a sequence stands for.
enum class Action { Key, Stroke, PasteStart, PasteEnd, MouseReport };

struct Sequence {
  unsigned intros;  // the beginnings this form is sent with
  int number;       // the first parameter of a "~" form; 0 for a letter form
  char final;
  Action action;
  Key key = Key::Up;   // for Action::Key, taking the modifiers sent with it
  int modifiers = 0;   // that the form itself stands for
  Keystroke stroke{};  // for Action::Stroke: a keystroke that takes no modifiers
  unsigned dialects = kEveryDialect;
};

constexpr Sequence K(unsigned intros, char final, Key key, int modifiers = 0) {
  return {intros, 0, final, Action::Key, key, modifiers};
}
constexpr Sequence Tilde(int number, Key key, int modifiers = 0) {
  return {kCsi, number, '~', Action::Key, key, modifiers};
}
constexpr Sequence Keypad(char final, int code) {
  return {kSs3, 0, final, Action::Stroke, Key::Up, 0, keys::Chr(code)};
}
// A form that one dialect reads its own way.
constexpr Sequence Only(unsigned dialects, Sequence s) {
  s.dialects = dialects;
  return s;
}

// Every sequence the decoder knows. Letter forms come as ESC [ X or ESC O X
// (xterm's normal and application cursor modes), with the modifiers as
// ESC [ 1 ; m X; "~" forms as ESC [ n ~ or ESC [ n ; m ~ (VT220, xterm),
// or with rxvt's $ ^ @ in place of ~ for Shift, Ctrl and both (see
// kTildeFinals). m is 1 + the sum of Shift 1, Alt 2, Ctrl 4 and Meta 8.
// Esc and a control key is that key with Alt.
constexpr Sequence kSequences[] = {
    K(kEscControl, '\r', Key::Enter, keys::kAlt),
    K(kEscControl, '\n', Key::Enter, keys::kAlt),
    K(kEscControl, '\x7f', Key::Backspace, keys::kAlt),
    K(kEscControl, '\b', Key::Backspace, keys::kAlt),
    Only(kCommonOnly, K(kEscControl, '\t', Key::Tab, keys::kAlt)),
    // The Linux console sends it for Shift+Tab, and for Alt+Tab too.
    Only(kLinuxOnly, K(kEscControl, '\t', Key::Tab, keys::kShift)),
    K(kCsi | kSs3, 'A', Key::Up),
    K(kCsi | kSs3, 'B', Key::Down),
    K(kCsi | kSs3, 'C', Key::Right),
    K(kCsi | kSs3, 'D', Key::Left),
    K(kCsi | kSs3, 'H', Key::Home),
    K(kCsi | kSs3, 'F', Key::End),
    K(kCsi | kSs3, 'E', Key::Centre),  // keypad 5 with Num Lock off
    K(kCsi, 'G', Key::Centre),         // the same on the Linux console
    K(kCsi | kSs3, 'P', Key::F1),
    K(kCsi | kSs3, 'Q', Key::F2),
    K(kCsi | kSs3, 'R', Key::F3),
    K(kCsi | kSs3, 'S', Key::F4),
    K(kCsi, 'Z', Key::Tab, keys::kShift),
    // rxvt: Shift with the arrows as ESC [ a..d, Ctrl as ESC O a..d.
    K(kCsi, 'a', Key::Up, keys::kShift),
    K(kCsi, 'b', Key::Down, keys::kShift),
    K(kCsi, 'c', Key::Right, keys::kShift),
    K(kCsi, 'd', Key::Left, keys::kShift),
    K(kSs3, 'a', Key::Up, keys::kCtrl),
    K(kSs3, 'b', Key::Down, keys::kCtrl),
    K(kSs3, 'c', Key::Right, keys::kCtrl),
    K(kSs3, 'd', Key::Left, keys::kCtrl),
    // The Linux console's F1..F5.
    K(kLinux, 'A', Key::F1),
    K(kLinux, 'B', Key::F2),
    K(kLinux, 'C', Key::F3),
    K(kLinux, 'D', Key::F4),
    K(kLinux, 'E', Key::F5),
    Tilde(1, Key::Home),
    Tilde(2, Key::Ins),
    Tilde(3, Key::Del),
    Tilde(4, Key::End),
    Tilde(5, Key::PgUp),
    Tilde(6, Key::PgDn),
    Tilde(7, Key::Home),  // rxvt
    Tilde(8, Key::End),   // rxvt
    Tilde(11, Key::F1),
    Tilde(12, Key::F2),
    Tilde(13, Key::F3),
    Tilde(14, Key::F4),
    Tilde(15, Key::F5),
    Tilde(17, Key::F6),
    Tilde(18, Key::F7),
    Tilde(19, Key::F8),
    Tilde(20, Key::F9),
    Tilde(21, Key::F10),
    Tilde(23, Key::F11),
    Tilde(24, Key::F12),
    // Shift+F3..F10 as rxvt sends them (its Shift+F1 and F2 are F11 and F12).
    Only(kCommonOnly, Tilde(25, Key::F3, keys::kShift)),
    Only(kCommonOnly, Tilde(26, Key::F4, keys::kShift)),
    Only(kCommonOnly, Tilde(28, Key::F5, keys::kShift)),
    Only(kCommonOnly, Tilde(29, Key::F6, keys::kShift)),
    Only(kCommonOnly, Tilde(31, Key::F7, keys::kShift)),
    Only(kCommonOnly, Tilde(32, Key::F8, keys::kShift)),
    Only(kCommonOnly, Tilde(33, Key::F9, keys::kShift)),
    Only(kCommonOnly, Tilde(34, Key::F10, keys::kShift)),
    // The same bytes are Shift+F1..F8 on the Linux console, with the
    // distributions' keymaps.
    Only(kLinuxOnly, Tilde(25, Key::F1, keys::kShift)),
    Only(kLinuxOnly, Tilde(26, Key::F2, keys::kShift)),
    Only(kLinuxOnly, Tilde(28, Key::F3, keys::kShift)),
    Only(kLinuxOnly, Tilde(29, Key::F4, keys::kShift)),
    Only(kLinuxOnly, Tilde(31, Key::F5, keys::kShift)),
    Only(kLinuxOnly, Tilde(32, Key::F6, keys::kShift)),
    Only(kLinuxOnly, Tilde(33, Key::F7, keys::kShift)),
    Only(kLinuxOnly, Tilde(34, Key::F8, keys::kShift)),
    {kCsi, 200, '~', Action::PasteStart},
    {kCsi, 201, '~', Action::PasteEnd},
    {kCsi, 0, 'M', Action::MouseReport},  // the older encoding: three raw bytes follow
    // The keypad in application mode gives what its keys are labelled with.
    Keypad('M', keys::kEnter),
    // clang-format off
    Keypad('j', '*'), Keypad('k', '+'), Keypad('l', ','), Keypad('m', '-'), Keypad('n', '.'),
    Keypad('o', '/'), Keypad('X', '='),
    Keypad('p', '0'), Keypad('q', '1'), Keypad('r', '2'), Keypad('s', '3'), Keypad('t', '4'),
    Keypad('u', '5'), Keypad('v', '6'), Keypad('w', '7'), Keypad('x', '8'), Keypad('y', '9'),
    // clang-format on
};

// The finals of "~" forms and the modifiers each stands for.
struct TildeFinal {
  char final;
  int modifiers;
};
constexpr std::array<TildeFinal, 4> kTildeFinals = {
    {{'~', 0}, {'$', keys::kShift}, {'^', keys::kCtrl}, {'@', keys::kCtrl | keys::kShift}}};

const TildeFinal* FindTildeFinal(unsigned char final) {
  for (const TildeFinal& t : kTildeFinals) {
    if (static_cast<unsigned char>(t.final) == final) return &t;
  }
  return nullptr;
}

const Sequence* FindSequence(unsigned intro, int number, char final, KeyDialect dialect) {
  for (const Sequence& s : kSequences) {
    if ((s.intros & intro) != 0 && s.number == number && s.final == final && (s.dialects & DialectBit(dialect)) != 0) {
      return &s;
    }
  }
  return nullptr;
}

// The numbers of a parameter string "n;m": at most two, each empty (read as
// 1) or digits. Anything else (private markers, intermediates, a third
// number) is no key.
struct Params {
  bool ok = true;
  int count = 0;
  std::array<int, 2> n{1, 1};
};

Params ReadParams(std::string_view s) {
  Params p;
  if (s.empty()) return p;
  p.count = 1;
  int value = -1;  // -1: no digit yet
  for (char c : s) {
    if (c == ';') {
      if (p.count == 2) return {false};
      if (value >= 0) p.n[0] = value;
      value = -1;
      p.count = 2;
    } else if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 9999) return {false};
    } else {
      return {false};
    }
  }
  if (value >= 0) p.n[static_cast<std::size_t>(p.count - 1)] = value;
  return p;
}

// The modifiers of xterm's parameter m, or -1 when m is none.
int ModifiersOf(int m) {
  if (m < 1 || m > 16) return -1;
  const int bits = m - 1;
  int mods = 0;
  if (bits & 1) mods |= keys::kShift;
  if (bits & (2 | 8)) mods |= keys::kAlt;  // Meta reads as Alt
  if (bits & 4) mods |= keys::kCtrl;
  return mods;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool Printable(unsigned char b) { return b >= 0x20 && b <= 0x7E; }

bool BeginsString(unsigned char b) {
  return b != 0 && kStringIntros.find(static_cast<char>(b)) != std::string_view::npos;
}

// What a mouse report stands for: a press of the left or right button or a
// notch of the wheel, whatever keys are held with it. A release, motion,
// the middle button, a sideways notch, other buttons and a cell outside
// the terminal give nothing.
std::optional<Keystroke> MouseStroke(int button, int col, int row, bool press) {
  using MouseAction = Keystroke::MouseAction;
  if (!press || (button & (kMotionBit | kMoreButtonsBit)) != 0 || row < 1 || col < 1) return std::nullopt;
  const int low = button & kButtonBits;
  std::optional<MouseAction> action;
  if ((button & kWheelBit) != 0) {
    if (low == kWheelUpNotch) action = MouseAction::WheelUp;
    if (low == kWheelDownNotch) action = MouseAction::WheelDown;
  } else {
    if (low == kLeftButton) action = MouseAction::LeftClick;
    if (low == kRightButton) action = MouseAction::RightClick;
  }
  if (!action) return std::nullopt;
  return Keystroke::Mouse(*action, row, col);
}

// The three numbers of an SGR report's parameters "<b;x;y"; nullopt when
// they are anything else.
std::optional<std::array<int, 3>> SgrMouseNumbers(std::string_view s) {
  if (s.empty() || s[0] != kSgrMouseMarker) return std::nullopt;
  std::array<int, 3> n{};
  std::size_t count = 0;
  bool digit = false;
  for (const char c : s.substr(1)) {
    if (c >= '0' && c <= '9') {
      n[count] = std::min(n[count] * 10 + (c - '0'), kMaxMouseNumber);
      digit = true;
    } else if (c == ';' && digit && count + 1 < n.size()) {
      ++count;
      digit = false;
    } else {
      return std::nullopt;
    }
  }
  if (!digit || count + 1 != n.size()) return std::nullopt;
  return n;
}

}  // namespace

KeyDialect KeyDialectFor(const char* term) {
  return term != nullptr && std::string_view(term).starts_with("linux") ? KeyDialect::LinuxConsole : KeyDialect::Common;
}

Keystroke KeyDecoder::PopKey() {
  const Keystroke key = keys_.front();
  keys_.pop_front();
  return key;
}

// Inside a paste only pasted text comes out: every escape sequence there,
// whatever it would name, is dropped whole (and the end mark ends the
// paste), so that no key can be typed by pasting and no part of a
// sequence is left as text.
void KeyDecoder::Stroke(const Keystroke& key) {
  if (!pasting_) keys_.push_back(key);
}

void KeyDecoder::Char(int code) { Stroke(keys::Chr(code)); }

void KeyDecoder::Unnamed() { Stroke(Keystroke::Unnamed()); }

void KeyDecoder::Mouse(const std::optional<Keystroke>& event) {
  if (event) Stroke(*event);
}

void KeyDecoder::Pasted(int code, bool folded) {
  if (!pasteCut_) keys_.push_back(Keystroke::Pasted(static_cast<unsigned char>(code)).Folded(folded));
}

void KeyDecoder::Settle() {
  state_ = State::Ground;
  alt_ = false;
  params_.clear();
  paramsCut_ = false;
  sequenceBytes_ = 0;
}

void KeyDecoder::Expire() {
  const State state = state_;
  const bool alt = alt_;
  const bool empty = sequenceBytes_ == 0;
  const bool partial = utf8_.Partial();
  const bool pasting = pasting_;
  const bool loneEsc = state == State::Escape || state == State::EscapeEscape || state == State::StringEscape;
  utf8_.Reset();
  Settle();
  foldLf_ = false;
  pasting_ = false;
  if (pasting) {
    // The end mark never came: the paste ends here. A sequence begun in it
    // is dropped like any other there, but an Esc on its own is the key
    // pressed to get out.
    if (partial && state == State::Ground) Pasted(kStandInCode);
    if (loneEsc) Char(keys::kEsc);
    return;
  }
  switch (state) {
    case State::Escape: Char(keys::kEsc); break;
    case State::EscapeEscape:
      Char(keys::kEsc);
      Char(keys::kEsc);
      break;
    case State::Csi:
    case State::Ss3:
      // Alt+[ and Alt+O begin sequences; nothing followed, so they were keys.
      if (empty) {
        if (alt) Char(keys::kEsc);
        Stroke(keys::AltStroke(state == State::Csi ? '[' : 'O'));
      }
      break;
    case State::String:
    case State::StringEscape:
      // So do Alt+], Alt+P, Alt+_, Alt+^ and Alt+X.
      if (empty) Stroke(keys::AltStroke(static_cast<char>(stringIntro_)));
      if (state == State::StringEscape) Char(keys::kEsc);
      break;
    default: break;
  }
  if (partial) {
    if (alt) {
      Unnamed();
    } else {
      Char(kStandInCode);
    }
  }
}

bool KeyDecoder::Overlong() { return ++sequenceBytes_ > kMaxSequenceBytes; }

void KeyDecoder::Param(unsigned char byte) {
  if (Overlong()) {
    Abort(byte);
  } else if (params_.size() < kMaxParams) {
    params_ += static_cast<char>(byte);
  } else {
    paramsCut_ = true;
  }
}

void KeyDecoder::Feed(unsigned char byte) {
  lfFolds_ = foldLf_;
  foldLf_ = false;
  if (pasting_ && state_ == State::Ground) {
    Paste(byte);
    return;
  }
  if (utf8_.Partial()) {
    TypedUtf8(byte);
    return;
  }
  switch (state_) {
    case State::Ground: Ground(byte); return;
    case State::Escape: Escape(byte); return;
    case State::EscapeEscape:
      if (byte == '[' || byte == 'O') {
        // ESC ESC [ A: rxvt's Alt with a key that sends a sequence.
        alt_ = true;
        state_ = byte == '[' ? State::Csi : State::Ss3;
        params_.clear();
        sequenceBytes_ = 0;
      } else {
        // Two Escs, the second perhaps with Alt's key.
        Char(keys::kEsc);
        state_ = State::Escape;
        Escape(byte);
      }
      return;
    case State::Csi:
      if (params_.empty() && !paramsCut_ && byte == '[') {
        state_ = State::LinuxFunction;
      } else if (byte == '$' && AllDigits(params_)) {
        Finish(kCsi, byte);  // rxvt's Shift form: a final where others have an intermediate
      } else if (byte >= 0x20 && byte <= 0x3F) {
        Param(byte);
      } else if (byte >= 0x40 && byte <= 0x7E) {
        Finish(kCsi, byte);
      } else {
        Abort(byte);
      }
      return;
    case State::Ss3:
      if ((byte >= '0' && byte <= '9') || byte == ';') {
        Param(byte);
      } else if (Printable(byte)) {
        Finish(kSs3, byte);
      } else {
        Abort(byte);
      }
      return;
    case State::LinuxFunction:
      if (Printable(byte)) {
        Finish(kLinux, byte);
      } else {
        Abort(byte);
      }
      return;
    case State::MouseReport:
      mouseReport_[mouseBytes_++] = byte;
      if (mouseBytes_ == mouseReport_.size()) {
        Settle();
        Mouse(MouseStroke(mouseReport_[0] - kX10Offset, mouseReport_[1] - kX10Offset, mouseReport_[2] - kX10Offset,
                          true));
      }
      return;
    case State::String:
    case State::StringEscape: InString(byte); return;
  }
}

void KeyDecoder::Ground(unsigned char byte) {
  if (byte == kEscByte) {
    state_ = State::Escape;
  } else if (byte == 0x7F || byte == keys::kBackspace) {
    Char(keys::kBackspace);
  } else if (byte == '\r') {
    Char(keys::kEnter);
    foldLf_ = true;
  } else if (byte == '\n') {
    if (!lfFolds_) Char(keys::kEnter);  // CR LF is one Return; a lone LF (Ctrl+J) is Enter too
  } else if (byte == 0) {
    // NUL (Ctrl+Space) would read as the start of an extended key.
  } else if (byte < 0x80) {
    Char(byte);
  } else {
    TypedUtf8(byte);
  }
}

void KeyDecoder::Afresh(unsigned char byte) {
  if (pasting_) {
    Paste(byte);
  } else {
    Ground(byte);
  }
}

void KeyDecoder::Escape(unsigned char byte) {
  state_ = State::Ground;
  sequenceBytes_ = 0;
  if (byte == '[') {
    state_ = State::Csi;
    params_.clear();
  } else if (byte == 'O') {
    state_ = State::Ss3;
    params_.clear();
  } else if (byte == kEscByte) {
    state_ = State::EscapeEscape;
  } else if (BeginsString(byte)) {
    state_ = State::String;
    stringIntro_ = byte;
  } else if (pasting_ && !Printable(byte)) {
    Paste(byte);  // an Esc that begins no sequence: dropped alone, the byte pasted as it stands
  } else if (Printable(byte)) {
    Stroke(keys::AltStroke(static_cast<char>(byte)));
  } else if (const Sequence* s = FindSequence(kEscControl, 0, static_cast<char>(byte), dialect_)) {
    Stroke(keys::StrokeOf(s->key, s->modifiers));
    foldLf_ = byte == '\r';
  } else if (byte >= 0x80) {
    alt_ = true;  // Alt with a character beyond ASCII: no classic key, consumed whole
    TypedUtf8(byte);
  } else {
    Unnamed();  // Ctrl+Alt with a letter
  }
}

// A control string ends with BEL or ESC \ and is no keystroke. An Esc
// followed by anything else ends it too and begins what follows, so that
// keys typed after an unended string are read.
void KeyDecoder::InString(unsigned char byte) {
  if (state_ == State::StringEscape) {
    const bool empty = sequenceBytes_ == 0;
    Settle();
    if (byte == '\\') return;
    if (empty) Stroke(keys::AltStroke(static_cast<char>(stringIntro_)));
    state_ = State::Escape;
    Escape(byte);
  } else if (byte == kBelByte) {
    Settle();
  } else if (byte == kEscByte) {
    state_ = State::StringEscape;
  } else if (Overlong()) {
    Abort(byte);
  }
}

void KeyDecoder::TypedUtf8(unsigned char byte) {
  const Utf8Step step = utf8_.Feed(byte);
  if (step.kind == Utf8Step::Kind::More) return;
  if (alt_) {
    Unnamed();
  } else {
    const TypedCharacter typed = ReadTypedCharacter(step);
    for (const char c : typed.Codes()) {
      const auto code = static_cast<unsigned char>(c);
      // A glyph whose code is a control code is text, never that control key.
      Stroke((code < 0x20 ? Keystroke::Literal(code) : Keystroke::Char(code)).Folded(typed.folded));
    }
  }
  alt_ = false;
  if (step.again) Ground(byte);
}

void KeyDecoder::Abort(unsigned char byte) {
  // Not part of any sequence: what came so far is dropped, the byte read afresh.
  Settle();
  Afresh(byte);
}

void KeyDecoder::Finish(int intro, unsigned char final) {
  int modifiers = alt_ ? keys::kAlt : 0;
  const Params params = ReadParams(params_);
  const bool bare = params_.empty();
  const bool cut = paramsCut_;
  // A mouse report in SGR form is a mouse event or nothing, never a key.
  const bool sgrMouse =
      intro == kCsi && (final == kSgrPress || final == kSgrRelease) && !bare && params_.front() == kSgrMouseMarker;
  const std::optional<std::array<int, 3>> mouse = sgrMouse && !cut ? SgrMouseNumbers(params_) : std::nullopt;
  Settle();
  if (sgrMouse) {
    if (mouse) Mouse(MouseStroke((*mouse)[0], (*mouse)[1], (*mouse)[2], final == kSgrPress));
    return;
  }

  const Sequence* seq = nullptr;
  int m = 1;
  if (!cut && params.ok) {
    const TildeFinal* tilde = intro == kCsi ? FindTildeFinal(final) : nullptr;
    if (tilde != nullptr && params.count >= 1) {
      seq = FindSequence(intro, params.n[0], '~', dialect_);
      m = params.count == 2 ? params.n[1] : 1;
      modifiers |= tilde->modifiers;
    } else if (params.count <= 1 || params.n[0] == 1) {
      // ESC [ X, ESC [ 1 ; m X, and the older ESC [ m X and ESC O m X.
      seq = FindSequence(intro, 0, static_cast<char>(final), dialect_);
      m = params.n[static_cast<std::size_t>(params.count == 2 ? 1 : 0)];
    }
  }
  const int sent = ModifiersOf(m);
  if (seq == nullptr || sent < 0) {
    Unnamed();
    return;
  }
  switch (seq->action) {
    case Action::Key: Stroke(keys::StrokeOf(seq->key, modifiers | seq->modifiers | sent)); return;
    case Action::Stroke: Stroke(seq->stroke); return;
    case Action::PasteStart:
      if (!pasting_) {  // a start mark inside a paste is a sequence there, dropped
        pasting_ = true;
        pasteCut_ = false;
      }
      return;
    case Action::PasteEnd:
      pasting_ = false;  // outside a paste: a stray end mark, no key
      return;
    case Action::MouseReport:
      if (!bare) {
        Unnamed();
        return;
      }
      state_ = State::MouseReport;
      mouseBytes_ = 0;
      return;
  }
}

void KeyDecoder::Paste(unsigned char byte) {
  if (byte == kEscByte) {
    if (utf8_.Partial()) {
      utf8_.Reset();
      Pasted(kStandInCode);
    }
    state_ = State::Escape;
    return;
  }
  if (utf8_.Partial() || byte >= 0x80) {
    PastedUtf8(byte);
  } else if (byte == '\r' || byte == '\n') {
    pasteCut_ = true;  // a paste never ends an entry: the break and the rest are dropped
  } else if (byte != 0) {
    Pasted(byte);  // a pasted Tab is a Tab character, not a key
  }
}

void KeyDecoder::PastedUtf8(unsigned char byte) {
  const Utf8Step step = utf8_.Feed(byte);
  if (step.kind == Utf8Step::Kind::More) return;
  const TypedCharacter typed = ReadTypedCharacter(step);
  for (const char c : typed.Codes()) Pasted(static_cast<unsigned char>(c), typed.folded);
  if (step.again) Paste(byte);
}

}  // namespace stirps
