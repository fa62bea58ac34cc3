#include "core/device/data_location.h"

#include <system_error>

#include "core/device/data_files.h"
#include "core/package_info.h"

namespace di1 {
namespace {

bool HoldsFirstDataFile(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_regular_file(dir / kDataFile1, ec);
}

}  // namespace

std::filesystem::path FindDataDir(const std::filesystem::path& workingDir,
                                  const std::filesystem::path& programDir) {
  if (HoldsFirstDataFile(workingDir) || programDir.empty()) return workingDir;
  const std::filesystem::path installed = (programDir / kInstalledDataDir).lexically_normal();
  return HoldsFirstDataFile(installed) ? installed : workingDir;
}

std::filesystem::path ProgramDir(const char* argv0) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec && argv0 && *argv0) {
    // Without /proc only a path with a folder in it says where the program is;
    // a bare name was found through PATH and tells nothing.
    const std::filesystem::path given(argv0);
    if (given.has_parent_path()) self = std::filesystem::absolute(given, ec);
  }
  if (ec || self.empty()) return {};
  return self.parent_path();
}

}  // namespace di1
