// The assembler's help parser and help code generator (CheckHelpSource
// builds both languages) on random help sources, with the demonstration RAM
// map and shared help files for @include.
//
// Input: split at each byte 0x01; the first piece is the help source
// "fuzz.help", each further piece a shared file "i0.inc", "i1.inc", ... that
// the source and the other shared files may include (and may include many
// times over: the expansion limit must hold).
//
// Checks that every error names the source or shared file.

#include "firmware/romasm/assembler.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace di1;
  using namespace di1::fuzz;
  static const romasm::RamMap ram =
      romasm::ParseRamMap(romasm::ReadSource(SourceDir() + "/firmware/ram_map.txt").value).value;
  constexpr const char* kFileName = "fuzz.help";

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  romasm::SourceText source{kFileName, ""};
  romasm::HelpContext context;
  size_t start = 0;
  for (int piece = -1; start <= input.size(); ++piece) {
    size_t end = input.find('\x01', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string text(input.substr(start, end - start));
    if (piece < 0)
      source.text = text;
    else
      context.includes.push_back({"i" + std::to_string(piece) + ".inc", text});
    start = end + 1;
  }
  const auto help = romasm::CheckHelpSource(source, ram, context);
  for (const std::string& e : help.errors) {
    const bool namesInclude = e.size() > 1 && e[0] == 'i' && e.find(".inc:") != std::string::npos;
    if (e.rfind(std::string(kFileName) + ":", 0) != 0 && !namesInclude && e.rfind("help bank", 0) != 0 &&
        e.rfind("the help texts of bank", 0) != 0)
      Finding("error without the file name: " + e);
  }
  return 0;
}
