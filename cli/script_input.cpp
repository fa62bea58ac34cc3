/*
 * Reads the script straight from a file descriptor into a 64 KiB buffer, or from standard input
 * when the path is empty. A failed open or read keeps the system's error text, and from then on
 * underflow reports end of input.
 */
#include "cli/script_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace di1::cli {

ScriptInput::ScriptInput(const std::string& path) {
  if (path.empty()) {
    fd_ = STDIN_FILENO;
  } else {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ownsFd_ = fd_ >= 0;
    if (fd_ < 0) failure_ = std::strerror(errno);
  }
  setg(buffer_, buffer_, buffer_);
}

ScriptInput::~ScriptInput() {
  if (ownsFd_) ::close(fd_);
}

ScriptInput::int_type ScriptInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (fd_ < 0 || !failure_.empty()) return traits_type::eof();
  ssize_t n = 0;
  do {
    n = ::read(fd_, buffer_, sizeof buffer_);
  } while (n < 0 && errno == EINTR);
  if (n < 0) failure_ = std::strerror(errno);
  if (n <= 0) return traits_type::eof();
  setg(buffer_, buffer_, buffer_ + n);
  return traits_type::to_int_type(*gptr());
}

}  // namespace di1::cli
