// Preloaded into the real binary by the hang-up tests: records every
// tcsetattr call to the file named by STIRPS_TERMIOS_LOG, then makes it.
// Once the terminal has hung up its modes can no longer be read back (the
// kernel answers EIO), so what the program asked for is the one witness
// that it tried to put the terminal back.
#include <dlfcn.h>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

using TcSetAttr = int (*)(int, int, const termios*);

// Plain formatting with no allocation: the crash path calls tcsetattr
// from a signal handler.
char* AppendHex(char* out, unsigned long value) {
  char digits[16];
  int n = 0;
  do {
    digits[n++] = "0123456789abcdef"[value & 15];
    value >>= 4;
  } while (value != 0);
  while (n > 0) *out++ = digits[--n];
  *out++ = ' ';
  return out;
}

}  // namespace

extern "C" int tcsetattr(int fd, int action, const termios* modes) {
  static const TcSetAttr real = reinterpret_cast<TcSetAttr>(dlsym(RTLD_NEXT, "tcsetattr"));
  const int result = real(fd, action, modes);
  const int savedErrno = errno;
  if (const char* path = std::getenv("STIRPS_TERMIOS_LOG")) {
    // One line: iflag oflag cflag lflag VMIN VTIME result, in hex.
    char line[128];
    char* out = line;
    out = AppendHex(out, modes->c_iflag);
    out = AppendHex(out, modes->c_oflag);
    out = AppendHex(out, modes->c_cflag);
    out = AppendHex(out, modes->c_lflag);
    out = AppendHex(out, modes->c_cc[VMIN]);
    out = AppendHex(out, modes->c_cc[VTIME]);
    *out++ = result == 0 ? '0' : '1';
    *out++ = '\n';
    const int log = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (log >= 0) {
      (void)!write(log, line, static_cast<std::size_t>(out - line));
      close(log);
    }
  }
  errno = savedErrno;
  return result;
}
