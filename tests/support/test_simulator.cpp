#include "tests/support/test_simulator.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/device/symbol_table.h"

namespace di1::test {

std::unique_ptr<Simulator> MakeTestSimulator(Recorded& rec) {
  Host host;
  host.fatal = [&rec](const std::string& t) { rec.fatals.push_back(t); };
  host.warn = [&rec](const std::string& t) { rec.warnings.push_back(t); };
  return MakeSimulator(host);
}

void SetSymbols(Simulator& sim, const std::vector<std::pair<std::string, int>>& symbols) {
  std::vector<SymbolEntry> entries;
  for (const auto& [name, index] : symbols) entries.push_back({name, index});
  InstallSymbolTable(sim.mem, entries);
}

void SetSymbolNames(Simulator& sim, std::vector<std::string> names, int firstIndex) {
  for (std::string& name : names)
    for (char& c : name)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<std::pair<std::string, int>> symbols;
  for (size_t i = 0; i < names.size(); ++i)
    symbols.push_back({names[i], firstIndex + 2 * static_cast<int>(i)});
  SetSymbols(sim, symbols);
}

std::vector<std::string> CatalogueLabels() {
  return std::vector<std::string>(kVarLabels.begin(), kVarLabels.end());
}

namespace {

// The process's scratch folders, removed when it ends (a failed test's
// folder included: its messages name what went wrong, not the files).
struct ScratchFolders {
  std::vector<std::filesystem::path> made;
  ~ScratchFolders() {
    for (const auto& dir : made) {
      std::error_code ignored;
      // A test may have taken away the owner's permissions.
      std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   ignored);
      std::filesystem::remove_all(dir, ignored);
    }
  }
};

}  // namespace

std::string ScratchDir(const std::string& name) {
  static ScratchFolders folders;
  // Tests run as parallel processes: each process gets folders of its own.
  auto dir = std::filesystem::temp_directory_path() / ("di1-test-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  if (std::find(folders.made.begin(), folders.made.end(), dir) == folders.made.end())
    folders.made.push_back(dir);
  return dir.string();
}

}  // namespace di1::test
