// The assembler's help parser and help code generator (CheckHelpSource
// builds both languages) on random help sources, with the demonstration RAM
// map. Checks that every error names the source file.

#include "firmware/romasm/assembler.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace di1;
  using namespace di1::fuzz;
  static const romasm::RamMap ram =
      romasm::ParseRamMap(romasm::ReadSource(SourceDir() + "/firmware/ram_map.txt").value).value;
  constexpr const char* kFileName = "fuzz.help";

  const romasm::SourceText source{kFileName, std::string(reinterpret_cast<const char*>(data), size)};
  const auto help = romasm::CheckHelpSource(source, ram);
  for (const std::string& e : help.errors)
    if (e.rfind(std::string(kFileName) + ":", 0) != 0 && e.rfind("help bank", 0) != 0 &&
        e.rfind("the help texts of bank", 0) != 0)
      Finding("error without the file name: " + e);
  return 0;
}
