#pragma once
// The data-file converter: writes ZEraza.da1 from the firmware's program
// image and ZEraza.da2 from its symbol file. The messages are the
// converter's own (German). Each file is first converted in memory and
// checked by the loader's rules; it is then written to a fresh temporary
// file in the same folder and renamed only when complete, so a failed run
// never leaves a partial file over a good one, and reports no success. An
// input that cannot be read is a failure that names the file and the reason.

#include <cstdint>
#include <string>
#include <vector>

#include "core/device/file_replace.h"

namespace di1 {

constexpr int32_t kProgramImageOffset = 0x10001;
constexpr int32_t kProgramImageCopy = 0x40000;
constexpr const char* kDefaultProgramImage = "KV3028DE.PRG";
constexpr const char* kDefaultSymbolFile = "SR_B1.SYM";
// The largest symbol file read: a real one of a few thousand symbols is well
// under 1 MiB; a larger file is refused rather than read.
constexpr uint64_t kMaxSymbolFileBytes = 4 << 20;

struct ConverterResult {
  bool ok = false;
  std::string message;  // what the converter window shows
};

// A data file converted in memory: its name and contents, or the failure.
struct ConvertedFile {
  ConverterResult result;  // on success the message to show once written
  const char* name = "";
  std::string bytes;
};

ConvertedFile ConvertProgramImage(const std::string& programImage, const std::string& versionText = "01");
ConvertedFile ConvertSymbolFile(const std::string& symbolFile, const std::string& versionText = "01");

// Writes a converted file into outDir; a failed conversion is passed on.
// `fault` injects a failed step for tests (see file_replace.h).
ConverterResult WriteConverted(const ConvertedFile& file, const std::string& outDir,
                               const WriteFault* fault = nullptr);

// Writes files that belong together (ZEraza.da1 and ZEraza.da2) as one set:
// all are written and synced before any replaces its old file, and a
// failure leaves the old set. The message on success is the files' own, one
// after the other.
ConverterResult WriteConvertedSet(const std::vector<const ConvertedFile*>& files, const std::string& outDir,
                                  const WriteFault* fault = nullptr);

// Copies the 262144 bytes from offset 0x10001 of the program image, behind
// the version byte, into outDir/ZEraza.da1.
ConverterResult WriteProgramDataFile(const std::string& programImage, const std::string& outDir,
                                     const std::string& versionText = "01");

// Writes the RAM symbols (address C000 or above) of the symbol file, shifted
// by +10, behind the version line, into outDir/ZEraza.da2.
ConverterResult WriteSymbolDataFile(const std::string& symbolFile, const std::string& outDir,
                                    const std::string& versionText = "01");

}  // namespace di1
