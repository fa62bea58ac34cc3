#pragma once
// Reading an input file without surprises: a path that cannot be examined (a
// link that loops, a name longer than the system allows, a folder that
// cannot be searched), a folder in place of the file, a read error or a file
// far larger than any real input is a result with its reason, never an
// exception and never an empty read that looks like an empty file.

#include <cstddef>
#include <cstdint>
#include <string>

namespace di1 {

enum class FileProblem {
  kNone,
  kMissing,     // no such file (a dangling link included)
  kNotAFile,    // a folder, device or pipe stands at the name
  kTooLarge,    // larger than the caller's limit
  kCannotRead,  // opening or reading failed; `reason` says why
};

struct FileRead {
  FileProblem problem = FileProblem::kNone;
  std::string reason;  // the system's text for kCannotRead ("Permission denied")
  std::string bytes;   // what was read when problem is kNone
  uint64_t fileSize = 0;
  uint64_t readCount = 0;  // ReadFileRangeInto: the bytes it placed
  bool ok() const { return problem == FileProblem::kNone; }
};

// The whole file, refused as kTooLarge before any read when it holds more
// than `limit` bytes.
FileRead ReadFileUpTo(const std::string& path, uint64_t limit);

// `count` bytes from `offset`, or as many as the file holds there; fileSize
// tells the whole size. Reads nothing else of the file.
FileRead ReadFileRange(const std::string& path, uint64_t offset, uint64_t count);

// ReadFileRange into `out` (room for `count` bytes), leaving `bytes` empty:
// `readCount` tells how many bytes came. Nothing is cleared beforehand, so a
// large range costs only its reading.
FileRead ReadFileRangeInto(const std::string& path, uint64_t offset, uint64_t count, uint8_t* out);

// "Permission denied" and friends for an errno value.
std::string SystemReason(int error);

}  // namespace di1
