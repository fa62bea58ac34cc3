#pragma once
// Replacing a file as a whole: the new contents go to a fresh temporary file
// in the target's folder (created exclusively under an unpredictable name, so
// a link or file planted there is never followed or overwritten) and are
// renamed over the target only when complete. A failed step leaves the old
// target as it was and removes the temporary file.

#include <string>

namespace di1 {

enum class ReplaceOutcome {
  kDone,
  kCannotWrite,    // the temporary file could not be created, written or closed
  kCannotReplace,  // the rename over the target failed (a folder there, no right)
};

ReplaceOutcome ReplaceFileContents(const std::string& dir, const std::string& name, const std::string& bytes);

}  // namespace di1
