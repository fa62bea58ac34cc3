/*
 * Implements the helpers the harnesses share: folder lookup with environment overrides,
 * per-process scratch folders, whole-file reading and writing, a host that swallows messages, and
 * one reference simulator started on the demonstration data. Every failure goes through Finding,
 * which prints a line and aborts so libFuzzer keeps the input that caused it.
 */
#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/shell/startup.h"
#include "core/util/whole_file.h"

namespace di1::fuzz {
namespace fs = std::filesystem;
namespace {

// An unset variable and an empty one both fall back, so setting DI1_FUZZ_BUILD_DIR to "" keeps the
// built-in folder.
std::string FromEnv(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

}  // namespace

std::string BuildDir() { return FromEnv("DI1_FUZZ_BUILD_DIR", DI1_BUILD_DIR); }
std::string SourceDir() { return FromEnv("DI1_FUZZ_SOURCE_DIR", DI1_SOURCE_DIR); }

std::string ScratchDir(const std::string& name) {
  const fs::path root = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  // The process id in the name keeps parallel fuzz processes apart; removing first empties a
  // folder left by an earlier process with the same id.
  const fs::path dir = root / ("di1-fuzz-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

std::string ReadFile(const std::string& path) { return ReadWholeFile(path); }

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Finding("cannot write the scratch file " + path);
}

Host QuietHost() {
  Host host;
  host.fatal = [](const std::string&) {};
  host.warn = [](const std::string&) {};
  return host;
}

std::unique_ptr<Simulator> StartedSimulator() {
  auto sim = MakeSimulator(QuietHost());
  sim->dataDir = BuildDir();
  try {
    StartSimulator(*sim);
  } catch (const FatalError& e) {
    Finding(std::string("the demonstration data files do not load: ") + e.what() +
            " (build the data files, or set DI1_FUZZ_BUILD_DIR)");
  }
  return sim;
}

const Simulator& ReferenceSimulator() {
  // Started on the first call only and kept for the life of the process.
  static const std::unique_ptr<Simulator> reference = StartedSimulator();
  return *reference;
}

void Finding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::abort();
}

}  // namespace di1::fuzz
