#include "cli/cli_io.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace stirps {

namespace {

constexpr std::size_t kChunk = 1 << 16;

}  // namespace

std::size_t FdSource::Read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return 0;  // an input that cannot be read has ended
  }
}

void FdSink::Write(std::string_view bytes) {
  while (!failed_ && !bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      failed_ = true;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::size_t StringSource::Read(char* buffer, std::size_t size) {
  const std::size_t n = std::min(size, text_.size() - at_);
  std::memcpy(buffer, text_.data() + at_, n);
  at_ += n;
  return n;
}

Writer::Writer(ByteSink& sink) : sink_(sink), buffer_(kChunk) {}

void Writer::Put(std::string_view bytes) {
  if (bytes.size() > buffer_.size() - used_) {
    Flush();
    if (bytes.size() > buffer_.size()) {
      sink_.Write(bytes);
      return;
    }
  }
  std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void Writer::Flush() {
  if (used_ == 0) return;
  sink_.Write(std::string_view(buffer_.data(), used_));
  used_ = 0;
}

LineReader::LineReader(ByteSource& source, Writer& out, Writer& err)
    : source_(source), out_(out), err_(err), buffer_(kChunk) {}

bool LineReader::Fill() {
  if (atEnd_) return false;
  // Keep the unfinished line at the front, and make room when it fills the
  // whole buffer.
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  out_.Flush();
  err_.Flush();
  const std::size_t n = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
  if (n == 0) atEnd_ = true;
  end_ += n;
  return n > 0;
}

bool LineReader::Next(std::string_view& line) {
  std::size_t searched = begin_;
  for (;;) {
    const void* found = std::memchr(buffer_.data() + searched, '\n', end_ - searched);
    if (found != nullptr) {
      const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data());
      std::size_t stop = at;
      if (stop > begin_ && buffer_[stop - 1] == '\r') --stop;
      line = std::string_view(buffer_.data() + begin_, stop - begin_);
      begin_ = at + 1;
      return true;
    }
    searched = end_ - begin_;  // what Fill keeps has been searched already
    if (!Fill()) {
      if (begin_ == end_) return false;
      std::size_t stop = end_;  // a last line without its line break
      if (buffer_[stop - 1] == '\r') --stop;
      line = std::string_view(buffer_.data() + begin_, stop - begin_);
      begin_ = end_;
      return true;
    }
    searched += begin_;  // Fill moved the line to the front: begin_ is 0
  }
}

}  // namespace stirps
