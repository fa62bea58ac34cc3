// The converter's two writers on random input files.
//
// Input: bit 0 of byte 0 chooses the writer. Even: the rest is a symbol file
// for WriteSymbolDataFile. Odd: a program image for WriteProgramDataFile,
// whose size is 0x50001 (the least the copy needs) plus the signed 16-bit
// word in bytes 1 and 2, filled by repeating the rest of the input.
// Bits 1..3 of byte 0 put a broken path in the input's place (5: a link to
// itself, 6: a folder, 7: a link to nowhere; else the file). Bits 4..7 make a
// step of the write fail (10..14: create, write, sync, close, rename, with
// EIO or ENOSPC; 0..9 and 15: no fault).
//
// Checks what the writers promise: a run that reports success leaves a
// complete data file in the format the loader reads; a run that fails
// leaves the data file that was there before, says nothing of "fertig!" and
// names the file that failed; no temporary file stays behind.

#include <cerrno>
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

  static const bool brokenPathsMade = [] {
    fs::create_symlink("LOOP", inDir + "/LOOP");
    fs::create_directory(inDir + "/FOLDER");
    fs::create_symlink("nowhere", inDir + "/DANGLING");
    return true;
  }();
  (void)brokenPathsMade;

  InputReader in(data, size);
  const uint8_t choice = in.Byte();
  const bool program = choice & 1;
  const int pathFault = (choice >> 1) & 7;
  const int stepFault = choice >> 4;
  const bool faulty = stepFault >= 10 && stepFault <= 14;
  static const char* const kBrokenPaths[] = {"LOOP", "FOLDER", "DANGLING"};
  const char* inputName = pathFault >= 5 ? kBrokenPaths[pathFault - 5]
                          : program      ? "KV3028DE.PRG"
                                         : "SR_B1.SYM";
  WriteFault fault;
  if (faulty)
    fault = {static_cast<WriteStep>(stepFault - 10), program ? kDataFile1 : kDataFile2,
             stepFault & 1 ? EIO : ENOSPC};
  const char* dataFile = program ? kDataFile1 : kDataFile2;
  const std::string target = outDir + "/" + dataFile;
  const std::string before = fs::exists(target) ? ReadFile(target) : std::string();

  ConverterResult result;
  std::string input;
  if (program) {
    const int32_t size16 = static_cast<int16_t>(in.Word());
    input = RepeatTo(in.Rest(), static_cast<size_t>(kProgramImageOffset + kProgramImageCopy + size16));
    WriteFile(inDir + "/KV3028DE.PRG", input);
    result = WriteConverted(ConvertProgramImage(inDir + "/" + inputName), outDir, faulty ? &fault : nullptr);
  } else {
    input = std::string(in.Rest());
    WriteFile(inDir + "/SR_B1.SYM", input);
    result = WriteConverted(ConvertSymbolFile(inDir + "/" + inputName), outDir, faulty ? &fault : nullptr);
  }
  if (pathFault >= 5 && result.ok) Finding(std::string("the converter read ") + inputName);
  if (faulty && result.ok) Finding("the converter ignored a failed write");

  CheckNoLeftovers(outDir);
  const std::string after = fs::exists(target) ? ReadFile(target) : std::string();
  if (!result.ok) {
    if (after != before) Finding("a failed run changed " + std::string(dataFile));
    if (result.message.find("fertig") != std::string::npos) Finding("a failed run said: " + result.message);
    if (result.message.rfind(inputName, 0) != 0 && result.message.rfind(dataFile, 0) != 0 &&
        result.message.rfind("Zeile", 0) != 0)
      Finding("a failure without the file's name: " + result.message);
  } else if (program) {
    CheckProgramDataFile(after, input);
  } else {
    CheckSymbolDataFile(after, result.message);
  }
  return 0;
}
