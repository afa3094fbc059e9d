// Preloaded into the real binary: once the file named by STIRPS_FAIL_WHEN
// exists, every poll() fails, or every read() of a terminal, as
// STIRPS_FAIL_CALL says ("poll" or "read"), with ENOMEM. The program must
// end as on a hang-up, never spin.
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool Failing(const char* call) {
  const char* which = std::getenv("STIRPS_FAIL_CALL");
  const char* trigger = std::getenv("STIRPS_FAIL_WHEN");
  return which != nullptr && trigger != nullptr && std::strcmp(which, call) == 0 && access(trigger, F_OK) == 0;
}

}  // namespace

extern "C" int poll(pollfd* fds, nfds_t count, int timeout) {
  using Poll = int (*)(pollfd*, nfds_t, int);
  static const Poll real = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "poll"));
  if (Failing("poll")) {
    errno = ENOMEM;
    return -1;
  }
  return real(fds, count, timeout);
}

extern "C" ssize_t read(int fd, void* buffer, size_t count) {
  using Read = ssize_t (*)(int, void*, size_t);
  static const Read real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
  if (isatty(fd) && Failing("read")) {
    errno = ENOMEM;
    return -1;
  }
  return real(fd, buffer, count);
}
