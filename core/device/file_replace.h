#pragma once
// Replacing files as a whole, one or several that belong together. The new
// contents go to fresh temporary files in the target's folder (created
// exclusively under an unpredictable name "NAME.XXXXXX", so a link or file
// planted there is never followed or overwritten), are written, synced and
// closed; only when every one of them is complete are they renamed over
// their targets, in order. A failed write leaves every old target as it
// was. A failed rename puts the targets already renamed back from links to
// their old contents, so a failure leaves the old set too. A target that is
// a folder, device, pipe or socket is refused before anything is written (a
// link at the target's name is replaced, not followed).
//
// The one window left: a crash (power loss, SIGKILL) between two renames
// leaves the new first file beside the old second one. The temporary files
// and old-content links of such a run, and of a run killed while writing,
// carry the target's name and a six-character suffix; the next replace of
// that target removes them.

#include <string>
#include <string_view>
#include <vector>

namespace di1 {

enum class ReplaceOutcome {
  kDone,
  kCannotWrite,    // a temporary file could not be created, written, synced or closed
  kCannotReplace,  // a rename over a target failed (a folder there, no right)
};

struct ReplaceResult {
  ReplaceOutcome outcome = ReplaceOutcome::kDone;
  std::string name;    // the file that failed
  std::string reason;  // the system's text for the failure
};

struct FileContents {
  std::string name;  // in the target folder
  std::string_view bytes;
};

// The steps of writing one file, for injecting faults in tests.
enum class WriteStep { kCreate, kWrite, kSync, kClose, kRename };
struct WriteFault {
  WriteStep step = WriteStep::kWrite;
  std::string name;  // the file whose step fails
  int error = 0;     // the errno the step fails with
};

// Replaces dir/NAME for every file, as a set. `fault`, when given, makes one
// step fail as if the system had refused it.
ReplaceResult ReplaceFiles(const std::string& dir, const std::vector<FileContents>& files,
                           const WriteFault* fault = nullptr);

}  // namespace di1
