#include "cli/cli_io.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace stirps {

namespace {

constexpr std::size_t kChunk = 1 << 16;
static_assert(kChunk > LineReader::kKeptBytes, "a kept line leaves room to read past it");

// Waits until a descriptor that said EAGAIN can go on; gives 0, or the
// error number that stops it. A hang-up or an error shows in the next call.
int AwaitReady(int fd, short events) {
  pollfd wanted{fd, events, 0};
  for (;;) {
    const int n = ::poll(&wanted, 1, -1);
    if (n > 0) return (wanted.revents & POLLNVAL) != 0 ? EBADF : 0;
    if (n < 0 && errno != EINTR) return errno;
  }
}

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

// A line of `length` bytes at `start`, without a carriage return before its
// line break, and no more of it than is kept.
Line KeptLine(const char* start, std::size_t length) {
  if (length > 0 && start[length - 1] == '\r') --length;
  if (length > LineReader::kKeptBytes) return {std::string_view(start, LineReader::kKeptBytes), true};
  return {std::string_view(start, length), false};
}

}  // namespace

ReadResult FdSource::Read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n >= 0) return {static_cast<std::size_t>(n), 0};
    const int error = errno;
    if (error == EINTR) continue;
    if (!WouldBlock(error)) return {0, error};
    if (const int stop = AwaitReady(fd_, POLLIN)) return {0, stop};
  }
}

int FdSink::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      if (!WouldBlock(error)) return error;
      if (const int stop = AwaitReady(fd_, POLLOUT)) return stop;
      continue;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

ReadResult StringSource::Read(char* buffer, std::size_t size) {
  const std::size_t n = std::min(size, text_.size() - at_);
  std::memcpy(buffer, text_.data() + at_, n);
  at_ += n;
  return {n, 0};
}

Writer::Writer(ByteSink& sink) : sink_(sink), buffer_(kChunk) {}

void Writer::Put(std::string_view bytes) {
  if (bytes.size() > buffer_.size() - used_) {
    Flush();
    if (bytes.size() > buffer_.size()) {
      if (error_ == 0) error_ = sink_.Write(bytes);
      return;
    }
  }
  std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void Writer::Flush() {
  if (used_ == 0) return;
  if (error_ == 0) error_ = sink_.Write(std::string_view(buffer_.data(), used_));
  used_ = 0;
}

LineReader::LineReader(ByteSource& source, Writer& out, Writer& err)
    : source_(source), out_(out), err_(err), buffer_(kChunk) {}

bool LineReader::Fill() {
  if (atEnd_) return false;
  // The unfinished line moves to the front; it is never longer than what is
  // kept, so there is always room after it.
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  out_.Flush();
  err_.Flush();
  const ReadResult got = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
  error_ = got.error;
  if (got.size == 0) atEnd_ = true;
  end_ += got.size;
  return got.size > 0;
}

bool LineReader::Next(Line& line) {
  std::size_t searched = begin_;
  for (;;) {
    const char* data = buffer_.data();
    const void* found = std::memchr(data + searched, '\n', end_ - searched);
    if (found != nullptr) {
      const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - data);
      line = KeptLine(data + begin_, at - begin_);
      begin_ = at + 1;
      return true;
    }
    if (end_ - begin_ > kKeptBytes) return SkipRestOfLine(line);
    searched = end_ - begin_;  // what Fill keeps has been searched already
    if (!Fill()) {
      if (begin_ == end_ || error_ != 0) return false;
      line = KeptLine(data + begin_, end_ - begin_);  // a last line without its line break
      begin_ = end_;
      return true;
    }
  }
}

bool LineReader::SkipRestOfLine(Line& line) {
  std::memmove(buffer_.data(), buffer_.data() + begin_, kKeptBytes);
  begin_ = 0;
  const char* data = buffer_.data();
  for (;;) {
    end_ = kKeptBytes;  // what was read past the kept part holds no line break
    if (!Fill()) {
      if (error_ != 0) return false;
      begin_ = end_;
      line = {std::string_view(data, kKeptBytes), true};
      return true;
    }
    const void* found = std::memchr(data + kKeptBytes, '\n', end_ - kKeptBytes);
    if (found != nullptr) {
      begin_ = static_cast<std::size_t>(static_cast<const char*>(found) - data) + 1;
      line = {std::string_view(data, kKeptBytes), true};
      return true;
    }
  }
}

}  // namespace stirps
