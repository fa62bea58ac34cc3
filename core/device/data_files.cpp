#include "core/device/data_files.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "core/device/scramble_key.h"
#include "core/device/symbol_table.h"
#include "core/util/file_read.h"
#include "core/util/numbers.h"
#include "core/util/text_lines.h"

namespace di1 {
namespace {

std::string PathOf(const DataFileContext& files, const char* name) {
  return (std::filesystem::path(files.dataDir) / name).string();
}

// Ends the program with what kept a data file from being read.
[[noreturn]] void Unreadable(const DataFileContext& files, const char* name, const FileRead& read) {
  switch (read.problem) {
    case FileProblem::kMissing:
      Fatal(files.host, std::string(name) + " missing!");
    case FileProblem::kNotAFile:
      Fatal(files.host, std::string(name) + " is not a file!");
    case FileProblem::kTooLarge:
      Fatal(files.host, std::string(name) + " too large: over" +
                            NumText(static_cast<long long>(kMaxDa2Bytes)) + " bytes!");
    case FileProblem::kCannotRead:
    case FileProblem::kNone:
      break;
  }
  Fatal(files.host, std::string(name) + " cannot be read (" + read.reason + ")!");
}

void LoadFirstFile(const DataFileContext& files) {
  const bool english = files.language != 0;
  const int32_t romA = english ? kDa1RomAEnglish : kDa1RomAGerman;
  const int32_t romB = english ? kDa1RomBEnglish : kDa1RomBGerman;
  // Only the version byte and this language's blocks are read, whatever
  // the file's size (the other language's blocks, which may lie before
  // these, are not).
  const std::string path = PathOf(files, kDataFile1);
  const FileRead head = ReadFileRange(path, 0, 1);
  if (!head.ok()) Unreadable(files, kDataFile1, head);
  if (head.bytes.empty()) Fatal(files.host, std::string(kDataFile1) + " too short!");

  if (static_cast<uint8_t>(head.bytes[0]) != static_cast<uint8_t>(std::stoi(files.versionText)))
    Warn(files.host, std::string("wrong version: ") + kDataFile1);

  // A file cut short cannot fill the blocks of this language: stop before
  // reading past its end rather than loading half a firmware.
  // The blocks are read into a buffer that is not cleared first (it is
  // filled, or the load fails), and descrambled from there.
  const int64_t blocksEnd = static_cast<int64_t>(romB) + kRomBSize;
  const auto blocksSize = static_cast<uint64_t>(blocksEnd - romA);
  const std::unique_ptr<uint8_t[]> blocks(new uint8_t[blocksSize]);
  const FileRead read = ReadFileRangeInto(path, static_cast<uint64_t>(romA), blocksSize, blocks.get());
  if (!read.ok()) Unreadable(files, kDataFile1, read);
  if (read.readCount < blocksSize) Fatal(files.host, std::string(kDataFile1) + " too short!");
  ScrambleBlock(blocks.get(), files.mem.romA.data(),
                files.mem.romA.size());  // key index from 0 for each block
  ScrambleBlock(blocks.get() + (romB - romA), files.mem.romB.data(), files.mem.romB.size());
  ++files.mem.loadGeneration;
}

void LoadSecondFile(const DataFileContext& files) {
  const FileRead read = ReadFileUpTo(PathOf(files, kDataFile2), kMaxDa2Bytes);
  if (!read.ok()) Unreadable(files, kDataFile2, read);
  if (read.bytes.empty()) Fatal(files.host, std::string(kDataFile2) + " is empty!");
  const std::vector<std::string_view> lines = GetlineLines(read.bytes);
  const bool lastUnterminated = read.bytes.back() != '\n';

  std::string line(lines.empty() ? std::string_view() : lines[0]);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // A file whose lines end in CR alone reads as one long line; say so rather
  // than warn about the version and then miss every label.
  if (HasLoneCarriageReturn(line))
    Fatal(files.host, std::string(kDataFile2) + ": lines end in CR alone, CR LF expected!");
  if (line != files.versionText) Warn(files.host, std::string("wrong version: ") + kDataFile2);

  // Read and check every line before touching the tables, so a broken file
  // never leaves a half-replaced symbol table behind.
  std::vector<SymbolEntry> entries;
  entries.reserve(lines.size());
  for (size_t i = 1; i < lines.size(); ++i) {
    const int lineNo = static_cast<int>(i) + 1;
    line.assign(lines[i]);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (i + 1 == lines.size() && lastUnterminated && line.empty()) break;  // no label after the last line end
    // Made only for a message: most loads have none.
    const auto where = [lineNo] { return std::string(kDataFile2) + " line" + NumText(lineNo); };
    if (HasLoneCarriageReturn(line)) Fatal(files.host, where() + ": CR without LF, CR LF expected!");
    for (char& c : line) c = static_cast<char>(static_cast<unsigned char>(c) - kDa2CharShift);
    if (static_cast<int>(entries.size()) >= kMaxLabels)
      Fatal(files.host, std::string(kDataFile2) + ": more than" + NumText(kMaxLabels) + " labels!");
    switch (CheckLabelLine(line)) {
      case LabelLineFault::kTooShort:
        Fatal(files.host, where() + ": label line too short!");
      case LabelLineFault::kOutsideRam:
        Fatal(files.host, where() + ": address outside RAM!");
      case LabelLineFault::kNone:
        break;
    }
    entries.push_back({line.substr(4), HexValue(line.substr(0, 4)) - kRamBase});
  }

  InstallSymbolTable(files.mem, entries);
}

}  // namespace

LabelLineFault CheckLabelLine(const std::string& decoded) {
  if (decoded.size() < 4) return LabelLineFault::kTooShort;
  const int32_t address = HexValue(decoded.substr(0, 4));
  if (address < kRamBase || address > 0xFFFF) return LabelLineFault::kOutsideRam;
  return LabelLineFault::kNone;
}

bool HasLoneCarriageReturn(const std::string& lineWithoutEnd) {
  return lineWithoutEnd.find('\r') != std::string::npos;
}

int32_t HexValue(const std::string& text) {
  int32_t value = 0;
  for (char ch : text) {
    int c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') c -= 32;
    int digit = c - 48;
    if (digit > 10) digit -= 7;
    value = value * 16 + digit;
  }
  return value;
}

void LoadFirstDataFile(const DataFileContext& files) { LoadFirstFile(files); }
void LoadSecondDataFile(const DataFileContext& files) { LoadSecondFile(files); }

void LoadDataFiles(const DataFileContext& files) {
  LoadFirstDataFile(files);
  LoadSecondDataFile(files);
}

}  // namespace di1
