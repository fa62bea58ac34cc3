#pragma once
// Where a program finds its two data files. The working directory comes
// first, as it always has; an installed program also finds the copies that
// were installed beside it (kInstalledDataDir of package_info.h, relative to
// the folder that holds the program, so a relocated install still works).

#include <filesystem>

namespace di1 {

// The folder to read the data files from: `workingDir` when it holds
// ZEraza.da1; else the installed data folder next to `programDir` when that
// holds ZEraza.da1; else `workingDir`, so the missing-file message is the one
// a user of the working directory expects. An empty `programDir` (unknown)
// skips the installed folder.
std::filesystem::path FindDataDir(const std::filesystem::path& workingDir,
                                  const std::filesystem::path& programDir);

// The folder of the running program: the target of /proc/self/exe where the
// system offers it, else the folder of `argv0` made absolute; empty when
// neither is known.
std::filesystem::path ProgramDir(const char* argv0);

}  // namespace di1
