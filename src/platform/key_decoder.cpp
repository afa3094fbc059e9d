#include "platform/key_decoder.h"

#include "platform/cp437.h"
#include "platform/keys.h"

namespace stirps {

namespace {

constexpr unsigned char kEscByte = 0x1B;
constexpr std::size_t kMaxParams = 32;  // longer parameter runs are still swallowed, just not kept

// The first number of a CSI parameter string, or 0 when there is none.
int FirstParam(const std::string& params) {
  int value = 0;
  for (char c : params) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > 9999) break;
  }
  return value;
}

int TildeKey(int n) {
  using namespace keys;
  switch (n) {
    case 1: case 7: return kHome;
    case 2: return kIns;
    case 3: return kDel;
    case 4: case 8: return kEnd;
    case 5: return kPgUp;
    case 6: return kPgDn;
    case 11: case 12: case 13: case 14: case 15: return kF1 + n - 11;
    case 17: case 18: case 19: case 20: case 21: return kF1 + 5 + n - 17;
    case 23: return kF11;
    case 24: return kF12;
    default: return -1;
  }
}

}  // namespace

int KeyDecoder::PopKey() {
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::Extended(int scan) {
  keys_.push_back(keys::kExtended);
  keys_.push_back(scan);
}

void KeyDecoder::Expire() {
  if (state_ == State::Escape) Char(keys::kEsc);
  state_ = State::Ground;
  params_.clear();
  utf8Left_ = 0;
}

void KeyDecoder::Feed(unsigned char byte) {
  switch (state_) {
    case State::Ground:
      Ground(byte);
      return;
    case State::Escape:
      if (byte == '[') {
        state_ = State::Csi;
        params_.clear();
      } else if (byte == 'O') {
        state_ = State::Ss3;
      } else {
        // Esc then another key (Alt held, or Esc typed fast): the Esc key,
        // then that key on its own.
        Char(keys::kEsc);
        state_ = State::Ground;
        Ground(byte);
      }
      return;
    case State::Csi:
      if (params_.empty() && byte == '[') {
        state_ = State::LinuxFunction;
      } else if (byte >= 0x20 && byte <= 0x3F) {
        if (params_.size() < kMaxParams) params_ += static_cast<char>(byte);
      } else if (byte >= 0x40 && byte <= 0x7E) {
        state_ = State::Ground;
        FinishCsi(byte);
      } else {
        // Not part of any sequence: drop what came so far, start afresh.
        state_ = State::Ground;
        Ground(byte);
      }
      return;
    case State::Ss3:
      state_ = State::Ground;
      if (byte >= 0x20 && byte <= 0x7E) {
        FinishSs3(byte);
      } else {
        Ground(byte);
      }
      return;
    case State::LinuxFunction:
      state_ = State::Ground;
      if (byte >= 'A' && byte <= 'E') {
        Extended(keys::kF1 + (byte - 'A'));
      } else if (byte < 0x20 || byte > 0x7E) {
        Ground(byte);
      }
      return;
    case State::Utf8:
      if ((byte & 0xC0) != 0x80) {
        state_ = State::Ground;  // a broken character is dropped
        Ground(byte);
        return;
      }
      codePoint_ = (codePoint_ << 6) | (byte & 0x3Fu);
      if (--utf8Left_ == 0) {
        state_ = State::Ground;
        const int code = UnicodeToCp437(codePoint_);
        // Glyphs of control codes would read as control keys; they are dropped.
        if (code >= 32) Char(code);
      }
      return;
  }
}

void KeyDecoder::Ground(unsigned char byte) {
  if (byte == kEscByte) {
    state_ = State::Escape;
  } else if (byte == 0x7F || byte == 0x08) {
    Char(keys::kBackspace);
  } else if (byte == '\r' || byte == '\n') {
    Char(keys::kEnter);
  } else if (byte == 0) {
    // NUL (Ctrl-Space) would read as the start of an extended key.
  } else if (byte < 0x80) {
    Char(byte);
  } else if (byte >= 0xC2 && byte <= 0xDF) {
    state_ = State::Utf8;
    codePoint_ = byte & 0x1Fu;
    utf8Left_ = 1;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    state_ = State::Utf8;
    codePoint_ = byte & 0x0Fu;
    utf8Left_ = 2;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    state_ = State::Utf8;
    codePoint_ = byte & 0x07u;
    utf8Left_ = 3;
  }
  // Other bytes are not the start of any character and are dropped.
}

void KeyDecoder::FinishCsi(unsigned char final) {
  using namespace keys;
  // Private and mouse sequences (ESC [ ? ..., ESC [ < ...) are never keys.
  if (!params_.empty() && (params_[0] == '?' || params_[0] == '<' || params_[0] == '>' || params_[0] == '=')) return;
  const int first = FirstParam(params_);
  switch (final) {
    case 'A': Extended(kUp); return;
    case 'B': Extended(kDown); return;
    case 'C': Extended(kRight); return;
    case 'D': Extended(kLeft); return;
    case 'H': Extended(kHome); return;
    case 'F': Extended(kEnd); return;
    case 'P': case 'Q': case 'R': case 'S':
      // F1-F4 with modifiers (ESC [ 1 ; 2 P); a bare report is not a key.
      if (first <= 1) Extended(kF1 + (final - 'P'));
      return;
    case '~': {
      const int scan = TildeKey(first);
      if (scan >= 0) Extended(scan);
      return;
    }
    default: return;
  }
}

void KeyDecoder::FinishSs3(unsigned char final) {
  using namespace keys;
  switch (final) {
    case 'A': Extended(kUp); return;
    case 'B': Extended(kDown); return;
    case 'C': Extended(kRight); return;
    case 'D': Extended(kLeft); return;
    case 'H': Extended(kHome); return;
    case 'F': Extended(kEnd); return;
    case 'P': case 'Q': case 'R': case 'S': Extended(kF1 + (final - 'P')); return;
    case 'M': Char(kEnter); return;  // the keypad's Enter in application mode
    case 'k': Char('+'); return;
    case 'm': Char('-'); return;
    case 'j': Char('*'); return;
    case 'o': Char('/'); return;
    case 'n': Char('.'); return;
    default:
      if (final >= 'p' && final <= 'y') Char('0' + (final - 'p'));
      return;
  }
}

}  // namespace stirps
