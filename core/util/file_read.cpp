#include "core/util/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace di1 {
namespace {

class OpenFile {
 public:
  explicit OpenFile(const std::string& path)
      // O_NONBLOCK: a pipe at the name must not hold the program up; it is
      // refused below as not a file.
      : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)), error_(fd_ < 0 ? errno : 0) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }
  int error() const { return error_; }

 private:
  int fd_;
  int error_;
};

FileRead Problem(FileProblem problem, int error = 0) {
  FileRead r;
  r.problem = problem;
  if (error != 0) r.reason = SystemReason(error);
  return r;
}

// Opens `path` and checks that it is a regular file; fills `size`.
FileRead Examine(const OpenFile& file, uint64_t& size) {
  if (file.fd() < 0)
    return file.error() == ENOENT ? Problem(FileProblem::kMissing)
                                  : Problem(FileProblem::kCannotRead, file.error());
  struct stat st {};
  if (::fstat(file.fd(), &st) != 0) return Problem(FileProblem::kCannotRead, errno);
  if (!S_ISREG(st.st_mode)) return Problem(FileProblem::kNotAFile);
  size = static_cast<uint64_t>(st.st_size);
  return {};
}

// Reads up to `count` bytes from `offset` into `out`; `done` tells how many
// came. Returns 0, or the error that stopped the read.
int ReadInto(int fd, uint64_t offset, size_t count, char* out, size_t& done) {
  done = 0;
  while (done < count) {
    const ssize_t n = ::pread(fd, out + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return 0;
}

// Reads up to `count` bytes from `offset` into r.bytes.
void ReadAt(int fd, uint64_t offset, uint64_t count, FileRead& r) {
  r.bytes.resize(static_cast<size_t>(count));
  size_t done = 0;
  if (const int error = ReadInto(fd, offset, r.bytes.size(), r.bytes.data(), done)) {
    r = Problem(FileProblem::kCannotRead, error);
    return;
  }
  r.bytes.resize(done);
}

}  // namespace

std::string SystemReason(int error) { return std::strerror(error); }

FileRead ReadFileUpTo(const std::string& path, uint64_t limit) {
  const OpenFile file(path);
  uint64_t size = 0;
  FileRead r = Examine(file, size);
  if (!r.ok()) return r;
  if (size > limit) {
    r.problem = FileProblem::kTooLarge;
    r.fileSize = size;
    return r;
  }
  ReadAt(file.fd(), 0, size, r);  // a file that grows meanwhile is read as far as its size said
  r.fileSize = r.bytes.size();
  return r;
}

FileRead ReadFileRangeInto(const std::string& path, uint64_t offset, uint64_t count, uint8_t* out) {
  const OpenFile file(path);
  uint64_t size = 0;
  FileRead r = Examine(file, size);
  if (!r.ok()) return r;
  r.fileSize = size;
  if (offset >= size) return r;
  size_t done = 0;
  if (const int error = ReadInto(file.fd(), offset, static_cast<size_t>(std::min(count, size - offset)),
                                 reinterpret_cast<char*>(out), done))
    return Problem(FileProblem::kCannotRead, error);
  r.readCount = done;
  return r;
}

FileRead ReadFileRange(const std::string& path, uint64_t offset, uint64_t count) {
  const OpenFile file(path);
  uint64_t size = 0;
  FileRead r = Examine(file, size);
  if (!r.ok()) return r;
  r.fileSize = size;
  if (offset < size) ReadAt(file.fd(), offset, std::min(count, size - offset), r);
  if (r.ok()) r.fileSize = size;
  return r;
}

}  // namespace di1
