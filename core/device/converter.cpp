#include "core/device/converter.h"

#include <filesystem>
#include <fstream>

#include "core/device/data_files.h"
#include "core/device/device_memory.h"
#include "core/device/file_replace.h"
#include "core/util/numbers.h"
#include "core/util/whole_file.h"

namespace di1 {
namespace fs = std::filesystem;
namespace {

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

ConvertedFile Failure(std::string text) { return {{false, std::move(text)}, "", {}}; }

std::string LineOf(int lineNo, const std::string& file) {
  return "Zeile" + NumText(lineNo) + " in " + FileName(file);
}

// Characters the +10 shift would turn into a line end, or carry past 255.
bool ShiftsBadly(unsigned char c) {
  const int shifted = c + kDa2CharShift;
  return shifted == '\n' || shifted == '\r' || shifted > 255;
}

}  // namespace

ConvertedFile ConvertProgramImage(const std::string& programImage, const std::string& versionText) {
  if (!fs::is_regular_file(programImage)) return Failure(FileName(programImage) + " fehlt!");
  const std::string image = ReadWholeFile(programImage);
  if (static_cast<int64_t>(image.size()) < kProgramImageOffset + kProgramImageCopy)
    return Failure(FileName(programImage) + " ist zu kurz:" + NumText(static_cast<long long>(image.size())) +
                   " Bytes statt" + NumText(kProgramImageOffset + kProgramImageCopy) + "!");

  ConvertedFile out;
  out.name = kDataFile1;
  out.bytes.reserve(1 + kProgramImageCopy);
  out.bytes.push_back(static_cast<char>(std::stoi(versionText)));
  out.bytes.append(image.begin() + kProgramImageOffset, image.begin() + kProgramImageOffset + kProgramImageCopy);
  // The count is the copy loop's one past its last step: the file's size.
  out.result = {true, NumText(kProgramImageCopy + 1) + " Bytes geschrieben\n" + kDataFile1 + " fertig!"};
  return out;
}

ConvertedFile ConvertSymbolFile(const std::string& symbolFile, const std::string& versionText) {
  if (!fs::is_regular_file(symbolFile)) return Failure(FileName(symbolFile) + " fehlt!");
  std::ifstream in(symbolFile, std::ios::binary);
  ConvertedFile out;
  out.name = kDataFile2;
  out.bytes = versionText + "\r\n";
  std::string line;
  int lineNo = 0;
  int count = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (HasLoneCarriageReturn(line)) return Failure(LineOf(lineNo, symbolFile) + " endet mit CR ohne LF!");
    if (lineNo <= 2) continue;  // the header
    // The address is the last four characters; a symbol below C000 is not
    // in RAM and is skipped before anything else is asked of its line.
    const std::string address = line.size() < 4 ? line : line.substr(line.size() - 4);
    if (address < "C000") continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) return Failure(LineOf(lineNo, symbolFile) + " ohne Tabulator!");
    const std::string label = address + line.substr(0, tab);
    switch (CheckLabelLine(label)) {
      case LabelLineFault::kTooShort: return Failure(LineOf(lineNo, symbolFile) + " ohne Adresse!");
      case LabelLineFault::kOutsideRam:
        return Failure(LineOf(lineNo, symbolFile) + ": Adresse " + address + " liegt nicht im RAM!");
      case LabelLineFault::kNone: break;
    }
    if (++count > kMaxLabels)
      return Failure(FileName(symbolFile) + " hat mehr als" + NumText(kMaxLabels) + " RAM-Marken!");
    for (char c : label)
      if (ShiftsBadly(static_cast<unsigned char>(c)))
        return Failure(LineOf(lineNo, symbolFile) + ": unzulässiges Zeichen im Namen!");
    for (char c : label) out.bytes.push_back(static_cast<char>(static_cast<unsigned char>(c) + kDa2CharShift));
    out.bytes += "\r\n";
  }
  out.result = {true, NumText(count) + " Marken gefunden\n" + kDataFile2 + " fertig!"};
  return out;
}

ConverterResult WriteConverted(const ConvertedFile& file, const std::string& outDir) {
  if (!file.result.ok) return file.result;
  switch (ReplaceFileContents(outDir, file.name, file.bytes)) {
    case ReplaceOutcome::kDone: return file.result;
    case ReplaceOutcome::kCannotWrite: return {false, std::string(file.name) + " kann nicht geschrieben werden!"};
    case ReplaceOutcome::kCannotReplace: return {false, std::string(file.name) + " kann nicht ersetzt werden!"};
  }
  return {false, std::string(file.name) + " kann nicht geschrieben werden!"};
}

ConverterResult WriteProgramDataFile(const std::string& programImage, const std::string& outDir,
                                     const std::string& versionText) {
  return WriteConverted(ConvertProgramImage(programImage, versionText), outDir);
}

ConverterResult WriteSymbolDataFile(const std::string& symbolFile, const std::string& outDir,
                                    const std::string& versionText) {
  return WriteConverted(ConvertSymbolFile(symbolFile, versionText), outDir);
}

}  // namespace di1
