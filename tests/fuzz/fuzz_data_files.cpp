// The data-file loader (LoadDataFiles) on random data files, followed by a
// lookup of every label it loaded.
//
// Input: byte 0, bit 0 chooses the file: clear, the rest is ZEraza.da2 and
// ZEraza.da1 is the demonstration one; set, ZEraza.da1 is as long as the
// 24-bit number in bytes 1..3 says (the rest of the input repeated) and
// ZEraza.da2 is the demonstration one. Bit 1 chooses English.
//
// Checks: a load either ends with the fatal message or leaves a symbol table
// whose slots and addresses lie inside the tables.

#include <filesystem>
#include <string>

#include "core/device/data_files.h"
#include "tests/fuzz/fuzz_support.h"

namespace di1::fuzz {
namespace {

std::string RepeatTo(std::string_view pattern, size_t size) {
  std::string out;
  out.reserve(size);
  if (pattern.empty()) pattern = std::string_view("\0", 1);
  while (out.size() < size) out.append(pattern.substr(0, size - out.size()));
  return out;
}

void CheckSymbolTable(Simulator& sim) {
  DeviceMemory& mem = sim.mem;
  if (mem.labelMaxIndex < -1 || mem.labelMaxIndex >= kMaxLabels) Finding("label count outside the table");
  for (int32_t s = 0; s <= mem.labelMaxIndex; ++s) {
    if (mem.addresses[s] < 0 || mem.addresses[s] >= kRamSize) Finding("label address outside RAM");
    try {
      const int32_t index = FindLabel(mem, sim.host, mem.labels[s]);
      if (index < 0 || index >= kRamSize) Finding("label lookup gave an index outside RAM");
    } catch (const FatalError&) {
      // An unsorted table hides labels from the bounded lookup: the
      // instrument's own fatal message, not a fault of the loader.
    }
  }
}

}  // namespace
}  // namespace di1::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace di1;
  using namespace di1::fuzz;
  static const std::string dir = ScratchDir("data-files");
  static const std::string demoFirst = ReadFile(BuildDir() + "/" + kDataFile1);
  static const std::string demoSecond = ReadFile(BuildDir() + "/" + kDataFile2);
  static const std::unique_ptr<Simulator> sim = MakeSimulator(QuietHost());
  static const std::unique_ptr<DeviceMemory> emptyMemory = std::make_unique<DeviceMemory>();
  // Which file holds the demonstration contents now: rewriting the 256 KiB
  // file only when needed keeps the harness fast.
  static bool demoFirstInPlace = false, demoSecondInPlace = false;

  InputReader in(data, size);
  const uint8_t mode = in.Byte();
  if (mode & 1) {
    const uint32_t length = in.Byte() | (in.Byte() << 8) | (in.Byte() << 16);
    WriteFile(dir + "/" + kDataFile1, RepeatTo(in.Rest(), length));
    demoFirstInPlace = false;
    if (!demoSecondInPlace) WriteFile(dir + "/" + kDataFile2, demoSecond);
    demoSecondInPlace = true;
  } else {
    if (!demoFirstInPlace) WriteFile(dir + "/" + kDataFile1, demoFirst);
    demoFirstInPlace = true;
    WriteFile(dir + "/" + kDataFile2, in.Rest());
    demoSecondInPlace = false;
  }

  Simulator& s = *sim;
  s.dataDir = dir;
  s.language = (mode & 2) ? -1 : 0;
  s.mem = *emptyMemory;
  try {
    LoadDataFiles(s);
  } catch (const FatalError&) {
    return 0;  // refused with the loader's message
  }
  CheckSymbolTable(s);
  return 0;
}
