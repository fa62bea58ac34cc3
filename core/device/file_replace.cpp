#include "core/device/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace di1 {
namespace {

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The permissions an ordinary new file gets (mkstemp makes it private).
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

ReplaceOutcome ReplaceFileContents(const std::string& dir, const std::string& name, const std::string& bytes) {
  const std::string target = (std::filesystem::path(dir) / name).string();
  std::string pattern = target + ".XXXXXX";
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  // mkostemp opens with O_CREAT | O_EXCL: an existing name, a link among
  // them, is never opened.
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return ReplaceOutcome::kCannotWrite;
  bool written = WriteAll(fd, bytes) && ::fchmod(fd, NewFileMode()) == 0 && ::fsync(fd) == 0;
  if (::close(fd) != 0) written = false;
  if (!written) {
    ::unlink(temp.data());
    return ReplaceOutcome::kCannotWrite;
  }
  if (std::rename(temp.data(), target.c_str()) != 0) {
    ::unlink(temp.data());
    return ReplaceOutcome::kCannotReplace;
  }
  return ReplaceOutcome::kDone;
}

}  // namespace di1
