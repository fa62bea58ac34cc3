#include "core/device/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace di1 {
namespace {

constexpr size_t kSuffixLength = 6;  // mkstemp's XXXXXX

int Injected(const WriteFault* fault, WriteStep step, const std::string& name) {
  return fault && fault->step == step && fault->name == name ? fault->error : 0;
}

ReplaceResult Failed(ReplaceOutcome outcome, const std::string& name, int error) {
  return {outcome, name, std::strerror(error)};
}

// A folder, device, pipe or socket at a target's name is never replaced: the
// rename would put a file in the place of /dev/full or a pipe.
bool ReplaceableTarget(const std::string& target, std::string& reason) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return true;
  reason = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not an ordinary file";
  return false;
}

// Sets errno to `injected` and returns false when a fault is injected.
bool Inject(int injected) {
  if (injected == 0) return true;
  errno = injected;
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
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

// A fresh, empty file "target.XXXXXX"; its name goes to `path`.
int CreateUnique(const std::string& target, std::string& path) {
  std::string pattern = target + ".XXXXXX";
  // mkostemp opens with O_CREAT | O_EXCL: an existing name, a link among
  // them, is never opened.
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  path = pattern;
  return fd;
}

bool IsOwnTemporary(const std::string& entry, const std::string& name) {
  if (entry.size() != name.size() + 1 + kSuffixLength || entry.compare(0, name.size(), name) != 0 ||
      entry[name.size()] != '.')
    return false;
  for (size_t i = name.size() + 1; i < entry.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
  return true;
}

// Removes what a run killed before its end left of `name` in `dir`.
void RemoveStaleTemporaries(const std::string& dir, const std::string& name) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;  // the write that follows reports the folder
  std::vector<std::string> stale;
  while (const dirent* e = ::readdir(d))
    if (IsOwnTemporary(e->d_name, name)) stale.push_back(dir + "/" + e->d_name);
  ::closedir(d);
  for (const std::string& path : stale) ::unlink(path.c_str());
}

// Writes one temporary file completely: created, written, made an ordinary
// file's permissions, synced and closed.
bool WriteTemporary(const std::string& target, const FileContents& file, const WriteFault* fault,
                    std::string& tempPath) {
  tempPath.clear();
  if (!Inject(Injected(fault, WriteStep::kCreate, file.name))) return false;
  const int fd = CreateUnique(target, tempPath);
  if (fd < 0) {
    tempPath.clear();
    return false;
  }
  bool ok = Inject(Injected(fault, WriteStep::kWrite, file.name)) && WriteAll(fd, file.bytes) &&
            ::fchmod(fd, NewFileMode()) == 0 && Inject(Injected(fault, WriteStep::kSync, file.name)) &&
            ::fsync(fd) == 0;
  const int error = errno;
  if (::close(fd) != 0 || !Inject(Injected(fault, WriteStep::kClose, file.name))) return false;
  errno = error;
  return ok;
}

// A second name for the target's old contents, so that a later failed
// rename can put them back; empty when the folder does not take links (then
// nothing can be put back).
std::string KeepOldContents(const std::string& target) {
  std::string keep;
  const int fd = CreateUnique(target, keep);
  if (fd < 0) return {};
  ::close(fd);
  ::unlink(keep.c_str());
  return ::link(target.c_str(), keep.c_str()) == 0 ? keep : std::string();
}

void SyncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the renames are done; a folder that cannot sync changes nothing
  ::close(fd);
}

}  // namespace

ReplaceResult ReplaceFiles(const std::string& dir, const std::vector<FileContents>& files,
                           const WriteFault* fault) {
  const size_t n = files.size();
  std::vector<std::string> targets(n), temps(n), kept(n);
  auto removeAll = [](const std::vector<std::string>& paths) {
    for (const std::string& p : paths)
      if (!p.empty()) ::unlink(p.c_str());
  };

  const std::string folder = dir.empty() ? "." : dir;
  for (size_t i = 0; i < n; ++i) {
    targets[i] = folder + "/" + files[i].name;
    if (std::string reason; !ReplaceableTarget(targets[i], reason))
      return {ReplaceOutcome::kCannotReplace, files[i].name, reason};
  }
  for (size_t i = 0; i < n; ++i) RemoveStaleTemporaries(folder, files[i].name);
  for (size_t i = 0; i < n; ++i) {
    if (!WriteTemporary(targets[i], files[i], fault, temps[i])) {
      const int error = errno;
      removeAll(temps);
      return Failed(ReplaceOutcome::kCannotWrite, files[i].name, error);
    }
  }

  // Every file but the last may have to be put back (or taken away again
  // when it is new).
  std::vector<bool> hadOld(n);
  for (size_t i = 0; i + 1 < n; ++i) {
    struct stat st {};
    hadOld[i] = ::lstat(targets[i].c_str(), &st) == 0;
    if (hadOld[i]) kept[i] = KeepOldContents(targets[i]);
  }
  for (size_t i = 0; i < n; ++i) {
    if (Inject(Injected(fault, WriteStep::kRename, files[i].name)) &&
        std::rename(temps[i].c_str(), targets[i].c_str()) == 0) {
      temps[i].clear();
      continue;
    }
    const int error = errno;
    for (size_t j = 0; j < i; ++j) {
      if (!hadOld[j])
        ::unlink(targets[j].c_str());
      else if (!kept[j].empty() && std::rename(kept[j].c_str(), targets[j].c_str()) == 0)
        kept[j].clear();
    }
    removeAll(temps);
    removeAll(kept);
    return Failed(ReplaceOutcome::kCannotReplace, files[i].name, error);
  }
  removeAll(kept);
  SyncFolder(folder);
  return {};
}

}  // namespace di1
