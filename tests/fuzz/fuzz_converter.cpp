// The converter's two writers on random input files.
//
// Input: byte 0 chooses the writer. Even: the rest is a symbol file for
// WriteSymbolDataFile. Odd: a program image for WriteProgramDataFile, whose
// size is 0x50001 (the least the copy needs) plus the signed 16-bit word in
// bytes 1 and 2, filled by repeating the rest of the input.
//
// Checks what the writers promise: a run that reports success leaves a
// complete data file in the format the loader reads; a run that fails
// leaves the data file that was there before; no temporary file stays behind.

#include <filesystem>
#include <string>

#include "core/device/converter.h"
#include "core/device/data_files.h"
#include "tests/fuzz/fuzz_support.h"

namespace di1::fuzz {
namespace {
namespace fs = std::filesystem;

void CheckNoLeftovers(const std::string& outDir) {
  for (const auto& entry : fs::directory_iterator(outDir)) {
    const std::string name = entry.path().filename().string();
    if (name != kDataFile1 && name != kDataFile2) Finding("the converter left " + name + " behind");
  }
}

void CheckSymbolDataFile(const std::string& text, const std::string& message) {
  if (text.rfind("01\r\n", 0) != 0) Finding("data file 2 does not start with the version line");
  int labels = 0;
  for (size_t at = 4; at < text.size(); ++labels) {
    const size_t end = text.find("\r\n", at);
    if (end == std::string::npos) Finding("a label line of data file 2 does not end in CR LF");
    if (end - at < 4) Finding("a label line of data file 2 has no address");
    std::string address = text.substr(at, 4);
    for (char& c : address) c = static_cast<char>(c - kDa2CharShift);
    if (address < "C000") Finding("data file 2 holds a label outside RAM");
    at = end + 2;
  }
  if (message.rfind(" " + std::to_string(labels) + " Marken gefunden\n", 0) != 0)
    Finding("the message does not count the labels written: " + message);
}

void CheckProgramDataFile(const std::string& written, const std::string& image) {
  if (written.size() != static_cast<size_t>(kDa1Size)) Finding("data file 1 has the wrong size");
  if (written[0] != 1) Finding("data file 1 does not start with the version byte");
  if (written.compare(1, std::string::npos, image, kProgramImageOffset, kProgramImageCopy) != 0)
    Finding("data file 1 is not the program image's blocks");
}

std::string RepeatTo(std::string_view pattern, size_t size) {
  std::string out;
  out.reserve(size);
  if (pattern.empty()) pattern = "\xff";
  while (out.size() < size) out.append(pattern.substr(0, size - out.size()));
  return out;
}

}  // namespace
}  // namespace di1::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace di1;
  using namespace di1::fuzz;
  static const std::string inDir = ScratchDir("converter-in");
  static const std::string outDir = ScratchDir("converter-out");

  InputReader in(data, size);
  const bool program = in.Byte() & 1;
  const char* dataFile = program ? kDataFile1 : kDataFile2;
  const std::string target = outDir + "/" + dataFile;
  const std::string before = fs::exists(target) ? ReadFile(target) : std::string();

  ConverterResult result;
  std::string input;
  if (program) {
    const int32_t size16 = static_cast<int16_t>(in.Word());
    input = RepeatTo(in.Rest(), static_cast<size_t>(kProgramImageOffset + kProgramImageCopy + size16));
    WriteFile(inDir + "/KV3028DE.PRG", input);
    result = WriteProgramDataFile(inDir + "/KV3028DE.PRG", outDir);
  } else {
    input = std::string(in.Rest());
    WriteFile(inDir + "/SR_B1.SYM", input);
    result = WriteSymbolDataFile(inDir + "/SR_B1.SYM", outDir);
  }

  CheckNoLeftovers(outDir);
  const std::string after = fs::exists(target) ? ReadFile(target) : std::string();
  if (!result.ok) {
    if (after != before) Finding("a failed run changed " + std::string(dataFile));
  } else if (program) {
    CheckProgramDataFile(after, input);
  } else {
    CheckSymbolDataFile(after, result.message);
  }
  return 0;
}
