// Where the command line reads and writes: the standard file descriptors in
// the program, strings in the tests. Output is gathered and written in large
// pieces, and input is handed out a line at a time as views into one buffer
// of fixed size, so a long list costs no allocation per line and no input,
// however long its lines, makes memory grow.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stirps {

// What one read gives: some bytes; none and no error at the end of the
// input; or the error number of a read that failed.
struct ReadResult {
  std::size_t size = 0;
  int error = 0;
};

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `size` bytes into `buffer`.
  virtual ReadResult Read(char* buffer, std::size_t size) = 0;
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all of `bytes`; gives 0, or the error number that stopped it.
  virtual int Write(std::string_view bytes) = 0;
};

// A descriptor left non-blocking by whoever started the program is waited
// for, so that a slow pipe loses no byte.
class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  ReadResult Read(char* buffer, std::size_t size) override;

 private:
  int fd_;
};

class FdSink : public ByteSink {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  int Write(std::string_view bytes) override;

 private:
  int fd_;
};

class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string text) : text_(std::move(text)) {}
  ReadResult Read(char* buffer, std::size_t size) override;

 private:
  std::string text_;
  std::size_t at_ = 0;
};

class StringSink : public ByteSink {
 public:
  int Write(std::string_view bytes) override {
    text.append(bytes);
    return 0;
  }
  std::string text;
};

// After the first failed write everything else put is dropped, and Error()
// tells what stopped it.
class Writer {
 public:
  explicit Writer(ByteSink& sink);
  ~Writer() { Flush(); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void Put(std::string_view bytes);
  void Put(char byte) {
    if (used_ == buffer_.size()) Flush();
    buffer_[used_++] = byte;
  }
  void Flush();
  // The error number of the first failed write, or 0.
  int Error() const { return error_; }

 private:
  ByteSink& sink_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  int error_ = 0;
};

// One line of the input: as much of it as is kept, and whether bytes past
// that were dropped.
struct Line {
  std::string_view text;
  bool cut = false;
};

class LineReader {
 public:
  // The most of one line that is kept: room for a name of 255 characters
  // (what the screen's entry holds) in any script, with blanks before it.
  static constexpr std::size_t kKeptBytes = 1024;

  // What has been written is flushed before the reader waits for more
  // input, so a person typing names sees each answer at once.
  LineReader(ByteSource& source, Writer& out, Writer& err);

  // The next line, without its line break or a carriage return before it;
  // valid until the next call. False at the end of the input, or when a
  // read failed: then Error() tells why, and a line whose end was never
  // read is not given.
  bool Next(Line& line);
  int Error() const { return error_; }

 private:
  // Reads more into the buffer after `end_`; false at the end or an error.
  bool Fill();
  // The line from `begin_` runs past what is kept and has no line break in
  // the buffer: keeps its start and reads past the rest.
  bool SkipRestOfLine(Line& line);

  ByteSource& source_;
  Writer& out_;
  Writer& err_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;
  bool atEnd_ = false;
  int error_ = 0;
};

}  // namespace stirps
