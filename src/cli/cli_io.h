// Where the command line reads and writes: the standard file descriptors in
// the program, strings in the tests. Output is gathered and written in large
// pieces, and input is handed out a line at a time as views into one buffer,
// so a long list costs no allocation per line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stirps {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `size` bytes into `buffer`; 0 at the end of the input.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(std::string_view bytes) = 0;
};

class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  std::size_t Read(char* buffer, std::size_t size) override;

 private:
  int fd_;
};

// A failed write (the reader has gone) drops the rest of the output.
class FdSink : public ByteSink {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  void Write(std::string_view bytes) override;

 private:
  int fd_;
  bool failed_ = false;
};

class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string text) : text_(std::move(text)) {}
  std::size_t Read(char* buffer, std::size_t size) override;

 private:
  std::string text_;
  std::size_t at_ = 0;
};

class StringSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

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

 private:
  ByteSink& sink_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
};

class LineReader {
 public:
  // What has been written is flushed before the reader waits for more
  // input, so a person typing names sees each answer at once.
  LineReader(ByteSource& source, Writer& out, Writer& err);

  // The next line, without its line break or a carriage return before it;
  // valid until the next call. False at the end of the input.
  bool Next(std::string_view& line);

 private:
  bool Fill();

  ByteSource& source_;
  Writer& out_;
  Writer& err_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;
  bool atEnd_ = false;
};

}  // namespace stirps
